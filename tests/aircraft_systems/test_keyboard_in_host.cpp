// cvt64sys.gau loaded by the stand-in host: the KEYBOARD gauge's life cycle with the shared
// systems block as an avionics library finds it, the sub-panel closing, and every gauge of the
// library placed and run without a fault.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "sim_host.h"
#include "systems/shared_systems_block.h"

namespace {

// FindBlock copies this array with sizeof, so the terminating zero goes along; a pointer in its
// place would break that size.
const char kBlockName[] = "11B84D96-90E6-45ce-9F1D-9A1C4E41041E";

class KeyboardInHost : public ::testing::Test {
 protected:
  void SetUp() override {
    module = host.LoadModule("cvt64sys.gau");
    ASSERT_NE(module, nullptr) << host.LastError();
    keyboard = host.Place(module, "KEYBOARD", 0, 0, 0, 100, 100);
    ASSERT_NE(keyboard, nullptr);
  }
  // Runs after each test of the fixture, so a fault the host recorded at any point fails a test
  // whose own checks passed.
  void TearDown() override { EXPECT_TRUE(host.Faults().empty()); }

  // The block as the avionics libraries find it: by name, through the host.
  SharedSystemsBlock* FindBlock() {
    // Zeroed first, so a name that is not registered can show up as a null var_ptr, which the
    // tests take as "no block".
    MODULE_VAR record = {};
    char name[sizeof kBlockName];
    std::memcpy(name, kBlockName, sizeof name);
    host.Panels()->initialize_var_by_name(&record, name);
    return static_cast<SharedSystemsBlock*>(record.var_ptr);
  }

  simhost::Host host;
  simhost::Module* module = nullptr;
  simhost::Instance* keyboard = nullptr;
};

TEST_F(KeyboardInHost, BlockLivesFromConnectToPreKill) {
  host.SetToken(773, 1.0);
  host.Install(keyboard);
  EXPECT_EQ(FindBlock(), nullptr);  // not before connect
  host.Connect(keyboard);
  SharedSystemsBlock* block = FindBlock();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(host.RegisteredType(kBlockName), 0x26);
  EXPECT_EQ(block->avionicsPower, 1);
  EXPECT_EQ(block->present, 1);

  // Word 0 follows token 773 only at exactly 1.0: 0.999 and 2.0 both give 0. The last row goes
  // back to 1.0 to show that the word recovers after being off.
  struct Case {
    double token773;
    int word0;
  } cases[] = {{0.999, 0}, {1.0, 1}, {2.0, 0}, {0.0, 0}, {1.0, 1}};
  for (const Case& c : cases) {
    host.SetToken(773, c.token773);
    host.Frame();
    EXPECT_EQ(block->avionicsPower, c.word0) << c.token773;
    EXPECT_EQ(block->avionicsLight, 0);
  }

  // Each row pairs a function-pointer field of the block with the token it must read. The values
  // differ from row to row, so two getters wired to each other's token would fail.
  struct Getter {
    SharedBlockGetter SharedSystemsBlock::*word;
    int token;
    double value;
  } getters[] = {{&SharedSystemsBlock::getIndicatedAltitude, 74, 8500.0},
                 {&SharedSystemsBlock::getAltitudeMeters, 829, 2590.8},
                 {&SharedSystemsBlock::getLongitude, 72, -3.1e13},
                 {&SharedSystemsBlock::getLatitude, 71, 5.2e6},
                 {&SharedSystemsBlock::getBankAngle, 80, 0.2},
                 {&SharedSystemsBlock::getPitchAngle, 78, -0.05},
                 {&SharedSystemsBlock::getHeading, 81, 123.25}};
  for (const Getter& g : getters) {
    host.SetToken(g.token, g.value);
    ASSERT_NE(block->*g.word, nullptr) << g.token;
    // An exact comparison of doubles: the getter has to hand the token through without scaling or
    // rounding.
    EXPECT_EQ((block->*g.word)(), g.value) << g.token;
  }

  host.Kill(keyboard);
  EXPECT_EQ(FindBlock(), nullptr);
  EXPECT_EQ(block->present, 1);  // the storage stays for readers that kept the pointer
  // Row 6 is the heading, last set to 123.25 in the loop above. The call goes through the pointer
  // taken before Kill, so it needs the module to be still loaded.
  EXPECT_EQ((block->*getters[6].word)(), 123.25);
}

TEST_F(KeyboardInHost, ServicesOtherThanItsFiveChangeNothing) {
  host.SetToken(773, 1.0);
  // With windows 0 and 37 both open, a pre-draw step run by mistake would close 37 and show up in
  // the window log.
  host.SetWindowVisible(0, true);
  host.SetWindowVisible(37, true);
  PGAUGEHDR header = host.Header(keyboard);
  ASSERT_NE(header, nullptr);
  ASSERT_NE(header->gauge_callback, nullptr);
  // The numbers 2, 6, 10, 12 and 14 are left out of 0 to 17; those are the five services the gauge
  // acts on.
  for (SINT32 service : {0, 1, 3, 4, 5, 7, 8, 9, 11, 13, 15, 16, 17})
    header->gauge_callback(header, service, 0);
  EXPECT_EQ(FindBlock(), nullptr);
  EXPECT_TRUE(host.WindowVisible(37));
  EXPECT_TRUE(host.WindowLog().empty());
  EXPECT_TRUE(host.KeyLog().empty());
}

TEST_F(KeyboardInHost, PreDrawClosesSubPanelsOverTheMainPanel) {
  host.Start(keyboard);
  // Window 40 is the control: it is opened with the other three but must stay open when 37, 38 and
  // 39 are closed.
  for (uint32_t ident : {37u, 38u, 39u, 40u}) host.SetWindowVisible(ident, true);
  host.Frame();  // main panel hidden: nothing closes
  EXPECT_TRUE(host.WindowLog().empty());

  host.SetWindowVisible(0, true);
  host.Frame();
  ASSERT_EQ(host.WindowLog().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(host.WindowLog()[i].kind, simhost::WindowChange::kClose);
    EXPECT_EQ(host.WindowLog()[i].ident, 37u + i);
  }
  EXPECT_TRUE(host.WindowVisible(40));
  host.ClearWindowLog();
  host.Frame();  // already closed: no more requests
  EXPECT_TRUE(host.WindowLog().empty());
}

TEST_F(KeyboardInHost, EveryGaugeRunsItsLifeWithoutAFault) {
  HMODULE loaded = GetModuleHandleA("cvt64sys.gau");
  ASSERT_NE(loaded, nullptr);
  auto linkage = reinterpret_cast<const GAUGE_LINKAGE_VIEW*>(
      reinterpret_cast<void*>(GetProcAddress(loaded, "Linkage")));
  ASSERT_NE(linkage, nullptr);
  host.Start(keyboard);
  int placed = 0;
  // The list ends at a null header. KEYBOARD is skipped because SetUp has already placed it, which
  // leaves 136 - 1 = 135 gauges to place.
  for (const PGAUGEHDR* h = linkage->gauge_header_ptr; *h; ++h) {
    std::string name = (*h)->gauge_name;
    if (name == "KEYBOARD") continue;
    simhost::Instance* inst = host.Place(module, name, 1, 0, 0, 64, 64);
    ASSERT_NE(inst, nullptr) << name;
    host.Start(inst);
    ++placed;
  }
  EXPECT_EQ(placed, 135);
  // The gauges sit in window 1, shown only once all of them have started, so the three frames run
  // with the complete set in place.
  host.SetWindowVisible(1, true);
  host.Frames(3);
  for (simhost::Instance* inst : host.Instances()) host.Kill(inst);
  // Names the place and text of each fault, which the plain emptiness check in TearDown cannot do.
  for (const simhost::Fault& f : host.Faults()) ADD_FAILURE() << f.where << ": " << f.what;
}

}  // namespace
