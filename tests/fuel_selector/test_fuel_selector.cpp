// cvt64fuel.gau loaded into the stand-in host: load-time mapping of the host's tokens, clicks
// and wheel on both handles, the key events, outside "_pos" changes, tooltips, the art.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "sim_host.h"

namespace {

using simhost::Host;
using simhost::Instance;
using simhost::Module;

// Points inside the two 240 x 240 handle areas, and one outside both.
const int kLeftX = 135, kLeftY = 239, kRightX = 397, kRightY = 239;

enum class Act { kFrame, kClearLog, kLeft, kRight, kSetNamed, kOutside };
struct Step {
  Act act;
  uint32_t flags = 0;  // mouse flag for kLeft / kRight / kOutside
  const char* name = nullptr;
  double value = 0;  // kSetNamed
};
Step Frame() { return {Act::kFrame}; }
Step Clear() { return {Act::kClearLog}; }
Step Left(uint32_t f) { return {Act::kLeft, f}; }
Step Right(uint32_t f) { return {Act::kRight, f}; }
Step Outside(uint32_t f) { return {Act::kOutside, f}; }
Step SetNamed(const char* n, double v) { return {Act::kSetNamed, 0, n, v}; }

struct Case {
  const char* name;
  int32_t tank307, tank906, crossFeed308;  // host tokens before the panel loads
  std::vector<Step> steps;
  std::vector<uint32_t> keys;  // key events after the steps (all value 0)
  int left, right;             // handle positions at the end (named variables)
  const char* leftTip;         // tooltip texts at the end
  const char* rightTip;
};

const uint32_t L = MOUSE_LEFTSINGLE, R = MOUSE_RIGHTSINGLE, WU = MOUSE_WHEEL_UP,
               WD = MOUSE_WHEEL_DOWN;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

const Case kCases[] = {
    // Load: tokens 307/906 say which tank selectors are on, 308 which side cross-feeds. The
    // first post-update tells the host about every handle not at off.
    {"load: all off sends nothing", 0, 0, 0, {Frame()}, {}, 0, 0, "Off", "Off"},
    {"load: both on", 1, 1, 0, {Frame()}, {65957, 66519, 65887}, 1, 1, "Left", "Right"},
    {"load: cross feed 1 is the left handle's",
     1,
     1,
     1,
     {Frame()},
     {65957, 66519, 65889},
     2,
     1,
     "Left + Cross Feed",
     "Right"},
    {"load: cross feed 2 is the right handle's",
     1,
     1,
     2,
     {Frame()},
     {65957, 66519, 65888},
     1,
     2,
     "Left",
     "Right + Cross Feed"},
    {"load: cross feed 1 with the left tank off",
     0,
     1,
     1,
     {Frame()},
     {66519, 65887},
     0,
     1,
     "Off",
     "Right"},
    {"load: cross feed 2 with the right tank off",
     1,
     0,
     2,
     {Frame()},
     {65957, 65887},
     1,
     0,
     "Left",
     "Off"},
    {"load: any non-zero int32 is on",
     256,
     0x10000,
     0,
     {Frame()},
     {65957, 66519, 65887},
     1,
     1,
     "Left",
     "Right"},
    {"left at cross feed reads plain Left once the right is off",
     1,
     1,
     1,
     {Frame(), Clear(), Right(R)},
     {66516, 65887},
     2,
     0,
     "Left",
     "Off"},

    // Clicks and wheel: left click / wheel down turn the left handle down, the right handle up.
    {"left 1 -> 2 with right at 1",
     1,
     1,
     0,
     {Frame(), Clear(), Left(R)},
     {65957, 65889},
     2,
     1,
     "Left + Cross Feed",
     "Right"},
    {"right 1 -> 2 with left at 1",
     1,
     1,
     0,
     {Frame(), Clear(), Right(L)},
     {66519, 65888},
     1,
     2,
     "Left",
     "Right + Cross Feed"},
    {"both to 0",
     1,
     1,
     0,
     {Frame(), Clear(), Left(L), Right(R)},
     {65955, 65887, 66516, 65887},
     0,
     0,
     "Off",
     "Off"},
    {"left at 0 stays on a left click and sends nothing",
     0,
     0,
     0,
     {Frame(), Clear(), Left(L)},
     {},
     0,
     0,
     "Off",
     "Off"},
    {"left wheel up to the cross-feed limit",
     0,
     0,
     0,
     {Frame(), Clear(), Left(WU), Left(WU), Left(WU)},
     {65957, 65887, 65957, 65887},
     2,
     0,
     "Left",
     "Off"},
    {"left wheel down to the off limit",
     1,
     1,
     1,
     {Frame(), Clear(), Left(WD), Left(WD), Left(WD)},
     {65957, 65887, 65955, 65887},
     0,
     1,
     "Off",
     "Right"},
    {"right wheel down to the cross-feed limit",
     1,
     1,
     0,
     {Frame(), Clear(), Right(WD), Right(WD)},
     {66519, 65888},
     1,
     2,
     "Left",
     "Right + Cross Feed"},
    {"right wheel up to the off limit",
     1,
     1,
     0,
     {Frame(), Clear(), Right(WU), Right(WU)},
     {66516, 65887},
     1,
     0,
     "Left",
     "Off"},
    {"a click outside both handles does nothing",
     1,
     1,
     0,
     {Frame(), Clear(), Outside(L)},
     {},
     1,
     1,
     "Left",
     "Right"},
    {"no change sends nothing",
     1,
     1,
     0,
     {Frame(), Clear(), Frame(), Frame()},
     {},
     1,
     1,
     "Left",
     "Right"},

    // Outside "_pos" writes (3D cockpit, other add-ons) reach handle, mirror and host at the
    // next post-update.
    {"outside right _pos 2 while mirror is 1",
     1,
     1,
     0,
     {Frame(), Clear(), SetNamed("T64_FUELSLCT_R_pos", 2), Frame()},
     {66519, 65888},
     1,
     2,
     "Left",
     "Right + Cross Feed"},
    {"outside left _pos 0",
     1,
     1,
     0,
     {Frame(), Clear(), SetNamed("T64_FUELSLCT_L_pos", 0), Frame()},
     {65955, 65887},
     0,
     1,
     "Off",
     "Right"},
    {"outside out-of-range value: no selector event, still a change",
     1,
     1,
     0,
     {Frame(), Clear(), SetNamed("T64_FUELSLCT_L_pos", 7), Frame()},
     {65887},
     7,
     1,
     "Invalid",
     "Right"},
    {"outside fractional value truncates",
     1,
     1,
     0,
     {Frame(), Clear(), SetNamed("T64_FUELSLCT_L_pos", 1.9), Frame()},
     {},
     1,
     1,
     "Left",
     "Right"},
    {"outside NaN reads as 0",
     1,
     1,
     0,
     {Frame(), Clear(), SetNamed("T64_FUELSLCT_L_pos", kNaN), Frame()},
     {65955, 65887},
     0,
     1,
     "Off",
     "Right"},
    {"outside huge value clamps, not wraps",
     1,
     1,
     0,
     {Frame(), Clear(), SetNamed("T64_FUELSLCT_R_pos", 1e12), Frame()},
     {65887},
     1,
     2147483647,
     "Left",
     "Invalid"},
};

class FuelSelector : public ::testing::Test {
 protected:
  void Load(int32_t t307, int32_t t906, int32_t t308) {
    host_.SetIntToken(307, t307);
    host_.SetIntToken(906, t906);
    host_.SetIntToken(308, t308);
    module_ = host_.LoadModule("cvt64fuel.gau");
    ASSERT_NE(module_, nullptr) << host_.LastError();
    sys_ = host_.Place(module_, "FUELSYS", 0, 0, 0, 2, 2);
    slct_ = host_.Place(module_, "FUELSLCT", 0, 0, 0, 535, 380);
    ASSERT_NE(sys_, nullptr);
    ASSERT_NE(slct_, nullptr);
    host_.Start(sys_);
    host_.Start(slct_);
  }
  void TearDown() override {
    if (module_) host_.Unload(module_);
    EXPECT_TRUE(host_.Faults().empty())
        << host_.Faults()[0].where << ": " << host_.Faults()[0].what;
  }
  std::vector<uint32_t> Keys() const {
    std::vector<uint32_t> ids;
    for (const simhost::KeyEvent& k : host_.KeyLog()) {
      EXPECT_EQ(k.value, 0u) << k.id;
      ids.push_back(k.id);
    }
    return ids;
  }

  Host host_;
  Module* module_ = nullptr;
  Instance* sys_ = nullptr;
  Instance* slct_ = nullptr;
};

TEST_F(FuelSelector, CasesTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The library's state lives for its life: each case loads it afresh.
    Load(c.tank307, c.tank906, c.crossFeed308);
    for (const Step& s : c.steps) {
      switch (s.act) {
        case Act::kFrame:
          host_.Frame();
          break;
        case Act::kClearLog:
          host_.ClearKeyLog();
          break;
        case Act::kLeft:
          EXPECT_TRUE(host_.Mouse(slct_, kLeftX, kLeftY, s.flags));
          break;
        case Act::kRight:
          EXPECT_TRUE(host_.Mouse(slct_, kRightX, kRightY, s.flags));
          break;
        case Act::kOutside:
          EXPECT_FALSE(host_.Mouse(slct_, 267, 20, s.flags));
          break;
        case Act::kSetNamed:
          host_.SetNamed(s.name, s.value);
          break;
      }
    }
    EXPECT_EQ(Keys(), c.keys);
    // Both names of each pair agree with the handle, and the handles keep it across updates.
    // A "_pos" written from outside keeps its raw value; the library only reads it.
    host_.Frame();
    for (const auto& [pos, mirror, value] :
         {std::make_tuple("T64_FUELSLCT_L_pos", "T64_FUELSLCT_L", c.left),
          std::make_tuple("T64_FUELSLCT_R_pos", "T64_FUELSLCT_R", c.right)}) {
      EXPECT_EQ(host_.Named(mirror), value) << mirror;
      double written = value;
      for (const Step& s : c.steps)
        if (s.act == Act::kSetNamed && std::string(s.name) == pos) written = s.value;
      if (std::isnan(written))
        EXPECT_TRUE(std::isnan(host_.Named(pos))) << pos;
      else
        EXPECT_EQ(host_.Named(pos), written) << pos;
    }
    EXPECT_EQ(host_.Tooltip(slct_, kLeftX, kLeftY),
              std::string("Left Fuel Selector (") + c.leftTip + ")");
    EXPECT_EQ(host_.Tooltip(slct_, kRightX, kRightY),
              std::string("Right Fuel Selector (") + c.rightTip + ")");
    host_.Unload(module_);
    module_ = nullptr;
    host_.ClearKeyLog();
    for (const char* n :
         {"T64_FUELSLCT_L_pos", "T64_FUELSLCT_L", "T64_FUELSLCT_R_pos", "T64_FUELSLCT_R"})
      host_.SetNamed(n, 0);
  }
}

TEST_F(FuelSelector, NamedVariablesAreWrittenOnlyWhenTheyChange) {
  Load(1, 1, 0);
  const int before = host_.NamedWrites("T64_FUELSLCT_L");
  EXPECT_GE(before, 1);  // the load wrote the position
  host_.Frames(3);
  EXPECT_TRUE(host_.Mouse(slct_, kLeftX, kLeftY, MOUSE_RIGHTSINGLE));  // 1 -> 2
  EXPECT_EQ(host_.NamedWrites("T64_FUELSLCT_L"), before + 1);
  EXPECT_TRUE(host_.Mouse(slct_, kLeftX, kLeftY, MOUSE_RIGHTSINGLE));  // at the limit
  host_.Frames(3);
  EXPECT_EQ(host_.NamedWrites("T64_FUELSLCT_L"), before + 1);
}

TEST_F(FuelSelector, ExportsBothGaugesInOrder) {
  Load(0, 0, 0);
  HMODULE dll = GetModuleHandleA("cvt64fuel.gau");
  ASSERT_NE(dll, nullptr);
  auto* linkage = reinterpret_cast<GAUGE_LINKAGE<2>*>(GetProcAddress(dll, "Linkage"));
  ASSERT_NE(linkage, nullptr);
  EXPECT_EQ(linkage->ModuleID, 0x13);
  EXPECT_EQ(linkage->ModuleFlags, 0u);
  EXPECT_EQ(linkage->ModuleVersion, 0x900u);
  ASSERT_NE(linkage->gauge_header_ptr[0], nullptr);
  ASSERT_NE(linkage->gauge_header_ptr[1], nullptr);
  EXPECT_STREQ(linkage->gauge_header_ptr[0]->gauge_name, "FUELSYS");
  EXPECT_STREQ(linkage->gauge_header_ptr[1]->gauge_name, "FUELSLCT");
  EXPECT_EQ(linkage->gauge_header_ptr[2], nullptr);
  const GAUGEHDR& sys = *linkage->gauge_header_ptr[0];
  const GAUGEHDR& slct = *linkage->gauge_header_ptr[1];
  EXPECT_EQ(sys.size_x_mm, 2u);
  EXPECT_EQ(sys.mouse_rect, nullptr);
  EXPECT_EQ(slct.size_x_mm, 535u);
  // Both headers share the element routines; the handles' areas use the hand cursor and
  // left, right, repeat and both wheel directions.
  EXPECT_EQ(sys.update_routine, slct.update_routine);
  EXPECT_EQ(sys.install_routine, slct.install_routine);
  int children = 0;
  for (const MOUSERECT* r = slct.mouse_rect; r->rect_type != MOUSE_RECT_EOL; ++r) {
    if (r->rect_type != MOUSE_RECT_CHILD) continue;
    ++children;
    EXPECT_EQ(r->cursor, CURSOR_HAND);
    EXPECT_EQ(static_cast<uint32_t>(r->mouse_flags), 0xA0206000u);
    EXPECT_EQ(r->relative_box.size_x, 240);
    EXPECT_EQ(r->relative_box.size_y, 240);
  }
  EXPECT_EQ(children, 2);
  // Every bitmap the elements name is in the library, at its drawn size.
  struct Bmp {
    int id, w, h;
  };
  for (const Bmp& b :
       {Bmp{1000, 535, 380}, Bmp{1010, 170, 170}, Bmp{1020, 170, 170}, Bmp{1100, 2, 2}}) {
    HBITMAP h = static_cast<HBITMAP>(
        LoadImageA(dll, MAKEINTRESOURCEA(b.id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(h, nullptr) << b.id;
    BITMAP info = {};
    GetObjectA(h, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, b.w) << b.id;
    EXPECT_EQ(info.bmHeight, b.h) << b.id;
    EXPECT_EQ(info.bmBitsPixel, 24) << b.id;
    DeleteObject(h);
  }
}

// The handles are drawn where their positions say: a handle's red paint lies along the
// direction of its position (60 px out, just beside the white stripe on its axis).
TEST_F(FuelSelector, HandlesPointWhereTheirPositionsSay) {
  Load(0, 1, 0);  // left at 0 (points left), right at 1 (points up)
  host_.Frame();
  std::vector<uint8_t> rgb;
  int w = 0, h = 0;
  auto render = [&] {
    ASSERT_TRUE(host_.RenderInstancePixels(slct_, &rgb, &w, &h));
    ASSERT_EQ(w, 535);
    ASSERT_EQ(h, 380);
  };
  auto red = [&](int x, int y) {
    const uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
    return p[0] > 120 && p[1] < 80 && p[2] < 80;
  };
  // Is there handle paint 60 px from (px, py) towards dx, dy (unit steps)?
  auto points = [&](int px, int py, int dx, int dy) {
    return red(px + 60 * dx + 9 * dy, py + 60 * dy + 9 * dx);
  };
  render();
  EXPECT_TRUE(points(128, 243, -1, 0));  // left handle at off: points left
  EXPECT_FALSE(points(128, 243, 0, -1));
  EXPECT_FALSE(points(128, 243, 1, 0));
  EXPECT_TRUE(points(404, 243, 0, -1));  // right handle at 1: points up
  EXPECT_FALSE(points(404, 243, 1, 0));
  EXPECT_TRUE(host_.Mouse(slct_, kRightX, kRightY, MOUSE_WHEEL_UP));  // right handle to off
  EXPECT_TRUE(host_.Mouse(slct_, kLeftX, kLeftY, MOUSE_WHEEL_UP));
  EXPECT_TRUE(host_.Mouse(slct_, kLeftX, kLeftY, MOUSE_WHEEL_UP));  // left to cross feed
  host_.Frame();
  render();
  EXPECT_TRUE(points(404, 243, 1, 0));  // off is to the right on the right handle
  EXPECT_FALSE(points(404, 243, 0, -1));
  EXPECT_TRUE(points(128, 243, 1, 0));  // cross feed is to the right on the left handle
  EXPECT_FALSE(points(128, 243, -1, 0));
}

// The real 5000 ms window timer on the host's main window, once: it steps "laptop_screen", and
// pre-kill removes exactly that timer. (The cycle itself is driven through the seam in
// test_laptop_timer.cpp.)
TEST_F(FuelSelector, LaptopTimerRunsOnTheMainWindowUntilPreKill) {
  Load(0, 0, 0);
  HWND main = static_cast<HWND>(host_.MainWindow());
  if (!main) GTEST_SKIP() << "no display: the host has no main window";
  EXPECT_EQ(host_.Named("laptop_screen"), 0);
  host_.PumpMessages(5300);
  EXPECT_EQ(host_.Named("laptop_screen"), 2);
  host_.Kill(sys_);
  EXPECT_FALSE(KillTimer(main, 0x45969356)) << "pre-kill left the timer running";
}

}  // namespace
