// A manager application object over a private folder tree (simulator and program folders in
// the Wine prefix's temp folder), with every message box recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FixtureFiles.h"
#include "ManagerApp.h"
#include "temp_folder.h"

struct RecordedBox {
  std::string text, caption;
  UINT type;
};

class ManagerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  CString AircraftDir(const char* folder) const { return app.aircraftFolder + "\\" + folder; }
  CString ConfigDir() const { return app.programFolder + "\\config\\"; }
  // An aircraft type named like its folder, with one texture cut from the paint template
  // (body.bmp, 64 x 32), and its aircraft.cfg.
  void AddAircraftType(const std::string& name, const std::string& cfg);
  std::string ReadText(const CString& path) const;
  // Names of the files and folders directly in a folder, sorted.
  std::vector<std::string> List(const CString& folder) const;

  static std::vector<RecordedBox> boxes;
  static int answer;  // what every box "returns"
  static int RecordBox(HWND owner, const char* text, const char* caption, UINT type);

  ManagerApp app;
  CString root;

 private:
  AfxMessageBoxHandler oldHandler_ = nullptr;
  std::unique_ptr<TempFolder> folder_;  // root; removed with everything in it at TearDown
};
