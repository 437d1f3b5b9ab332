// cvt64sys.gau in the stand-in host with its options file below the host's folder: the order
// of the KEYBOARD pre-update steps as the host sees it in a cold-and-dark start, and the
// reselect warning owned by the host's main window.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim_host.h"

namespace {

// The options file the library reads: "\Gauges\cvt64.ini" below the host executable's folder.
std::string OptionsFile() {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string folder(exe);
  folder.resize(folder.find_last_of('\\'));
  return folder + "\\Gauges\\cvt64.ini";
}

class KeyboardStartInHost : public ::testing::Test {
 protected:
  void SetUp() override {
    path = OptionsFile();
    std::ifstream old(path, std::ios::binary);
    hadFile = bool(old);
    if (hadFile) saved << old.rdbuf();
    CreateDirectoryA(path.substr(0, path.find_last_of('\\')).c_str(), nullptr);
    host.SetEventSink([this](const std::string& line) { events.push_back(line); });
    module = host.LoadModule("cvt64sys.gau");
    ASSERT_NE(module, nullptr) << host.LastError();
    keyboard = host.Place(module, "KEYBOARD", 0, 0, 0, 100, 100);
    ASSERT_NE(keyboard, nullptr);
  }
  void TearDown() override {
    EXPECT_TRUE(host.Faults().empty());
    host.SetEventSink(nullptr);
    if (hadFile)
      std::ofstream(path, std::ios::binary | std::ios::trunc) << saved.str();
    else
      DeleteFileA(path.c_str());
  }
  void Options(const char* text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  // The key events and named-variable writes the host logged, in order.
  std::vector<std::string> KeysAndNamedWrites() const {
    std::vector<std::string> out;
    for (const std::string& e : events)
      if (e.rfind("key ", 0) == 0 || e.rfind("named ", 0) == 0) out.push_back(e);
    return out;
  }

  std::string path;
  bool hadFile = false;
  std::stringstream saved;
  std::vector<std::string> events;
  simhost::Host host;
  simhost::Module* module = nullptr;
  simhost::Instance* keyboard = nullptr;
};

TEST_F(KeyboardStartInHost, ColdAndDarkStartRunsThePreUpdateStepsInTheirOrder) {
  Options("[State]\r\ncoldanddark=1\r\n");
  host.SetToken(622, 1.0);   // no load-time air-conditioning event
  host.SetToken(832, 0.0);   // standing
  host.SetToken(614, 2.0);   // on the ground
  host.SetIntToken(132, 1);  // both ignitions on
  host.SetIntToken(167, 1);
  host.SetToken(565, 1.0);            // alternator 1 on, alternator 2 off
  host.SetToken(364, 1.0);            // battery on
  host.SetToken(740, 1.0);            // avionics master on
  host.SetIntToken(323, 0);           // parking brake off
  host.SetToken(395, 0.5);            // cowl flap half open: the lever is due at 8191
  host.SetToken(10, 1.0);             // panel lights on
  host.SetNamed("CVR22ac_pos", 1.0);  // the 3D model's air-conditioning switch turned on
  host.SetWindowVisible(0, true);
  host.Start(keyboard);
  events.clear();
  host.Frame();

  // 1 cold-and-dark start, 2 shared block (not logged), 3 3D model parts, 4 blink pulse (not
  // logged), 5 lever, 6 preflight interlocks (tie-down, then pilot), 7 switch mirrors and
  // position memories, 8 host switch clicks (sounds only).
  const std::vector<std::string> kExpected = {
      "key 65927 (0x10187) value 0",  // 1: ignition 1 off
      "key 65933 (0x1018D) value 0",  //    ignition 2 off
      "key 65697 (0x100A1) value 0",
      "key 65773 (0x100ED) value 0",
      "key 65767 (0x100E7) value 0",
      "key 66363 (0x1033B) value 0",  //    alternator 1 (alternator 2 was off)
      "key 66241 (0x102C1) value 0",  //    battery
      "key 66293 (0x102F5) value 0",  //    avionics master
      "key 65752 (0x100D8) value 0",  //    parking brake
      "named CVR22_tiedown := 1",
      "named CVR22_pilot := 1",
      "named CVR22_VC := 1",  // 3: inside the cockpit views
      "named CVR22_GLASS := 1",
      "named CVR22_CABIN := 1",
      "key 65786 (0x100FA) value 8191",  // 5: lever to the cowl flap
      "key 65927 (0x10187) value 0",     // 6: tied down: ignitions off
      "key 65933 (0x1018D) value 0",
      "key 65927 (0x10187) value 0",  //    pilot item set: again
      "key 65933 (0x1018D) value 0",
      "named CVR22ac := 1",      // 7: the mirror follows its position
      "named gauge_light := 1",  //    follows the panel lights
  };
  EXPECT_EQ(KeysAndNamedWrites(), kExpected);
}

TEST_F(KeyboardStartInHost, ReselectWarningIsOwnedByTheHostsMainWindow) {
  Options("[Reload]\r\nreload=1\r\n");
  host.SetToken(622, 1.0);
  host.Start(keyboard);
  ASSERT_EQ(host.Boxes().size(), 1u);
  const simhost::BoxShown& box = host.Boxes()[0];
  EXPECT_EQ(box.caption, "Corvale Tarvik - Please Reselect Aircraft");
  EXPECT_EQ(box.type, 0x30u);
  // The host's "FS98MAIN" window, which exists under a display; without one, no owner.
  EXPECT_EQ(box.owner, host.MainWindow());
  if (!host.MainWindow()) GTEST_SKIP() << "no display: the host has no main window";
  EXPECT_NE(box.owner, nullptr);
}

}  // namespace
