/*
 * Gives each test its own folder tree and catches its message boxes, then undoes both. SetUp has
 * to run before a test uses the application's paths, and derived fixtures call it first. The
 * recorded boxes and the answer are static, because the message box handler is a plain function
 * without an object. Tests add aircraft types on top of the empty tree and look at the results
 * through the reading and listing helpers.
 */
#include "ManagerTestFixture.h"

#include <algorithm>
#include <string>

#include "FixtureFiles.h"

std::vector<RecordedBox> ManagerTest::boxes;
int ManagerTest::answer = IDOK;

int ManagerTest::RecordBox(HWND, const char* text, const char* caption, UINT type) {
  boxes.push_back(RecordedBox{text, caption, type});
  return answer;
}

void ManagerTest::SetUp() {
  boxes.clear();
  answer = IDOK;
  oldHandler_ = AfxSetMessageBoxHandler(RecordBox);
  // The running number keeps the folders of successive tests in one process apart.
  static int serial = 0;
  folder_ = std::make_unique<TempFolder>("velmaro-test-" + std::to_string(++serial));
  root = folder_->Root().c_str();
  app.simulatorFolder = root + "\\FS9";
  app.aircraftFolder = app.simulatorFolder + "\\Aircraft";
  app.programFolder = root + "\\Velmaro";
  ASSERT_TRUE(MakeFolders(app.aircraftFolder));
  ASSERT_TRUE(MakeFolders(app.programFolder + "\\config"));
  ASSERT_TRUE(MakeFolders(app.programFolder + "\\temp"));
  ASSERT_TRUE(MakeFolders(app.programFolder + "\\paint schemes"));
}

void ManagerTest::TearDown() {
  AfxSetMessageBoxHandler(oldHandler_);
  folder_.reset();
}

void ManagerTest::AddAircraftType(const std::string& name, const std::string& cfg) {
  // 63 and 31 are the last column and row, included in the region, which makes it 64 x 32.
  TextureRegionStruct slot = MakeRegion("body.bmp", 0, 0, 0, 63, 31, 0);
  ASSERT_TRUE(WriteTypeFile(ConfigDir() + name.c_str() + ".ini", name.c_str(), name.c_str(), &slot,
                            1, nullptr));
  ASSERT_TRUE(MakeFolders(AircraftDir(name.c_str())));
  ASSERT_TRUE(WriteTextFile(AircraftDir(name.c_str()) + "\\aircraft.cfg", cfg.c_str()));
}

std::string ManagerTest::ReadText(const CString& path) const {
  std::vector<uint8_t> bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> ManagerTest::List(const CString& folder) const {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(folder + "\\*", &found);
  // A folder that cannot be searched gives an empty list, the same as an empty folder.
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  // The search order depends on the file system, so sorting makes comparisons repeatable.
  std::sort(names.begin(), names.end());
  return names;
}
