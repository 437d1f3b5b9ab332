/*
 * Checks program startup by pointing the application at registry keys made for the test and
 * reading back the message boxes and folders that result. Startup reads the simulator's value
 * first and the manager's second, and a failure in either shows one box and skips the dialog.
 * InitInstance returns false on success too, so the tests tell the outcomes apart by the recorded
 * boxes and by dialogRuns. ReportError's text format and length limit are checked as well.
 */
#include <functional>
#include <string>

#include "ManagerTestFixture.h"
#include "ReportError.h"

namespace {

// Uses the returned length, so a code without text gives an empty string instead of reading the
// unset buffer; FORMAT_MESSAGE_IGNORE_INSERTS leaves placeholders such as %1 as they are.
std::string SystemText(DWORD code) {
  char text[1000];
  DWORD n =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                     MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof text, nullptr);
  return std::string(text, n);
}

// Test keys of their own, so runs sharing one Wine prefix do not meet.
class StartupTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    base_.Format("SOFTWARE\\VelmaroTest\\%lu", GetCurrentProcessId());
    simKey_ = base_ + "\\Sim";
    progKey_ = base_ + "\\Prog";
    app.simulatorKey = {simKey_, "EXE Path"};
    app.programKey = {progKey_, "AppPath"};
    // A lambda without captures can still count here because dialogRuns is static.
    app.runMainDialog = [](ManagerApp&) { ++dialogRuns; };
    dialogRuns = 0;
  }
  void TearDown() override {
    // Subkeys go first: RegDeleteKey refuses a key that still has subkeys.
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, simKey_);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, progKey_);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, base_);
    ManagerTest::TearDown();
  }
  void SetValue(const CString& key, const char* name, const void* data, DWORD size,
                DWORD type = REG_SZ) {
    HKEY h;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h,
                              nullptr),
              ERROR_SUCCESS);
    // A null name makes the key without a value, which is how the missing-value cases are set up.
    if (name) {
      ASSERT_EQ(RegSetValueExA(h, name, 0, type, static_cast<const BYTE*>(data), size),
                ERROR_SUCCESS);
    }
    RegCloseKey(h);
  }
  void SetText(const CString& key, const char* name, const std::string& text) {
    // The size counts the terminating zero, as REG_SZ data should.
    SetValue(key, name, text.c_str(), static_cast<DWORD>(text.size() + 1));
  }

  static int dialogRuns;
  CString base_, simKey_, progKey_;
};
int StartupTest::dialogRuns = 0;

}  // namespace

TEST_F(StartupTest, EachRegistryFailureIsReportedWithTheSystemsTextAndEndsTheProgram) {
  const std::string tooLong(1500, 'p');
  struct Case {
    const char* what;
    std::function<void()> prepare;
    const char* context;
    DWORD code;
  } cases[] = {
      {"no simulator key", [] {}, "GetFSPath::RegOpenKeyEx", ERROR_FILE_NOT_FOUND},
      {"no EXE Path", [&] { SetValue(simKey_, nullptr, nullptr, 0); }, "GetFSPath::RegQueryValueEx",
       ERROR_FILE_NOT_FOUND},
      {"EXE Path too long", [&] { SetText(simKey_, "EXE Path", tooLong); },
       "GetFSPath::RegQueryValueEx", ERROR_MORE_DATA},
      {"no manager key", [&] { SetText(simKey_, "EXE Path", "C:\\FS9"); },
       "GetProgramPath::RegOpenKeyEx", ERROR_FILE_NOT_FOUND},
      {"no AppPath",
       [&] {
         SetText(simKey_, "EXE Path", "C:\\FS9");
         SetValue(progKey_, nullptr, nullptr, 0);
       },
       "GetProgramPath::RegQueryValueEx", ERROR_FILE_NOT_FOUND},
  };
  for (const Case& c : cases) {
    // Both keys go before each case so that values from the previous one cannot hide the failure
    // being tested.
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, simKey_);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, progKey_);
    c.prepare();
    boxes.clear();
    EXPECT_FALSE(app.InitInstance()) << c.what;
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes[0].text, std::string("Error at ") + c.context + ": " + SystemText(c.code))
        << c.what;
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(dialogRuns, 0) << c.what;
  }
}

TEST_F(StartupTest, FoldersComeFromBothValues) {
  SetText(simKey_, "EXE Path", "D:\\Games\\FS9\\");
  SetText(progKey_, "AppPath", "D:\\Velmaro");
  EXPECT_FALSE(app.InitInstance());  // the program ends after its dialog
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(dialogRuns, 1);
  EXPECT_EQ(app.simulatorFolder, "D:\\Games\\FS9\\");
  EXPECT_EQ(app.aircraftFolder,
            "D:\\Games\\FS9\\\\Aircraft");  // a doubled separator, as Windows accepts
  EXPECT_EQ(app.programFolder, "D:\\Velmaro");
}

TEST_F(StartupTest, AValueFillingTheWholeBufferStillEnds) {
  const std::string full(1000, 'q');  // no terminator stored
  // REG_BINARY stores the 1000 bytes as given, whereas the ANSI calls convert string types. The
  // folder has to come back as exactly 1000 characters although no zero ends the data.
  SetValue(simKey_, "EXE Path", full.data(), 1000, REG_BINARY);
  SetText(progKey_, "AppPath", "P");
  EXPECT_TRUE(app.ReadFolders());
  EXPECT_EQ(app.simulatorFolder.str(), full);
}

TEST_F(ManagerTest, ReportErrorHasTwoFormsAndNeverOverflows) {
  ReportError(__FILE__, __LINE__, "No device", "Draw::Present");
  ReportError(__FILE__, __LINE__, nullptr, "Are you sure this is a Template?");
  const std::string systemSized(1000, 's');
  ReportError(__FILE__, __LINE__, systemSized.c_str(), "GetFSPath::RegQueryValueEx");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "Error at Draw::Present: No device");
  EXPECT_EQ(boxes[1].text, "Error at Are you sure this is a Template?: No description");
  // The prefix is 37 characters, so the whole text would need 1037; it stops at 511, made of 508
  // characters and three dots.
  EXPECT_EQ(boxes[2].text.size(), 511u);
  EXPECT_EQ(boxes[2].text.rfind("Error at GetFSPath::RegQueryValueEx: sss", 0), 0u);
  EXPECT_EQ(boxes[2].text.substr(508), "...");
}
