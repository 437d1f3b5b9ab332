// The stand-in host against its own small test gauge library (simhost_test.gau).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "scenario_runner.h"
#include "service_module.h"
#include "sim_host.h"
#include "temp_folder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include "stb_image.h"

using simhost::Host;
using simhost::Instance;
using simhost::KeyEffect;
using simhost::Module;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Drives a Host against the test gauge library and checks what comes back: logs of calls, keys and
// windows, named variables, element readings, rendered pixels and scenario output. Most tests use
// this fixture, which loads the library into a fresh host; they then place an instance, start it,
// set tokens or variables and run a frame before looking at the result. Values set between frames
// show in elements and pixels only after the next frame. Tests of loading, the registry, files and
// scenarios make their own Host, often in an inner block, because part of what they check is the
// state left once it is destroyed.
class SimHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module = host.LoadModule("simhost_test.gau");
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a null
    // module.
    ASSERT_NE(module, nullptr) << host.LastError();
  }
  // The default size equals the 64 x 64 background, so gauge coordinates and bitmap pixels
  // coincide in the tests that use it.
  Instance* Dial(uint32_t window = 0, const std::string& params = "") {
    Instance* inst = host.Place(module, "testdial", window, 10, 20, 64, 64, params);
    // A non-fatal check, since the ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_NE(inst, nullptr);
    host.Start(inst);
    return inst;
  }
  // Renders the whole instance anew on each call and packs one pixel as 0xRRGGBB. In a 64 wide
  // picture, (50,32) starts at byte (32 * 64 + 50) * 3 = 6294. The point must lie inside the
  // instance, as nothing checks it.
  uint32_t Pixel(Instance* inst, int x, int y) {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    EXPECT_TRUE(host.RenderInstancePixels(inst, &rgb, &w, &h));
    const size_t i = (size_t(y) * w + x) * 3;
    return (uint32_t(rgb[i]) << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
  }
  Host host;
  Module* module = nullptr;
};

TEST(SimHostLoad, RejectsLibrariesThatAreNotGaugeModules) {
  Host host;
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"no_such_library.gau", "cannot load"},
      {"simhost_test_badversion.gau", "version is not 0x900"},
      {"kernel32.dll", "no ImportTable"},
  };
  // One host takes all the refusals in turn, so a failed load must leave it usable and LastError
  // must describe the latest attempt.
  for (const auto& c : cases) {
    EXPECT_EQ(host.LoadModule(c.file), nullptr) << c.file;
    EXPECT_THAT(host.LastError(), HasSubstr(c.reason)) << c.file;
  }
}

TEST(SimHostLoad, ServiceModuleIsLoadedForTheGaugesToFind) {
  {
    // The inner block ends the host before the last check, which needs the library to be gone from
    // the process.
    Host host;
    EXPECT_FALSE(host.LoadServiceModule("NoSuchService.dll"));
    EXPECT_THAT(host.LastError(), HasSubstr("NoSuchService.dll"));
    ASSERT_TRUE(host.LoadServiceModule("QvxSrv.dll")) << host.LastError();
    EXPECT_NE(GetModuleHandleA("QvxSrv.dll"), nullptr);
  }
  EXPECT_EQ(GetModuleHandleA("QvxSrv.dll"), nullptr);  // released with the host
}

TEST_F(SimHostTest, FillsImportTableAndPlacesByNameIgnoringCase) {
  // Reads the table through the library's own export, so the check sees what the host wrote into
  // the gauge's memory.
  auto* table = reinterpret_cast<GAUGE_IMPORT_TABLE*>(
      GetProcAddress(GetModuleHandleA("simhost_test.gau"), "ImportTable"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->PANELSentry.fnptr, host.Panels());
  // An unknown name gives null and does not disturb the placing that follows.
  EXPECT_EQ(host.Place(module, "NOSUCH", 0, 0, 0, 10, 10), nullptr);
  // Placed but not started: the header fields checked below are filled by Place alone.
  Instance* inst = host.Place(module, "testdial", 3, 10, 20, 128, 96, "a b");
  ASSERT_NE(inst, nullptr);
  PGAUGEHDR h = host.Header(inst);
  EXPECT_STREQ(h->gauge_name, "TESTDIAL");
  EXPECT_EQ(h->position.x, 10);
  EXPECT_EQ(h->position.y, 20);
  EXPECT_EQ(h->size.x, 128);
  EXPECT_EQ(h->size.y, 96);
  EXPECT_STREQ(h->parameters, "a b");
  // Placed size over bitmap size: 128 / 64 is 2, and 96 / 64 is 1.5.
  EXPECT_FLOAT_EQ(h->x_adjust, 2.0f);  // the background bitmap is 64 x 64
  EXPECT_FLOAT_EQ(h->y_adjust, 1.5f);
}

TEST_F(SimHostTest, CallsTheGaugeInTheHostsOrder) {
  Instance* inst = Dial();
  host.Frame();
  host.Kill(inst);
  host.Disconnect(inst);
  // Entries are gauge name, colon and service number. ElementsAre compares the whole sequence, so
  // an extra, missing or swapped call fails.
  EXPECT_THAT(host.CallLog(),
              ElementsAre("TESTDIAL:14", "TESTDIAL:2", "TESTDIAL:3", "TESTDIAL:6", "TESTDIAL:7",
                          "TESTDIAL:10", "TESTDIAL:11", "TESTDIAL:12", "TESTDIAL:15"));
  // Pre-install's extra value is the library's module handle.
  EXPECT_EQ(uintptr_t(host.Named("install_extra")),
            uintptr_t(GetModuleHandleA("simhost_test.gau")));
}

TEST_F(SimHostTest, FurtherInstanceGetsItsOwnHeaderWithSharedElements) {
  Instance* a = Dial();
  Instance* b = Dial(1);
  EXPECT_NE(host.Header(a), host.Header(b));
  EXPECT_EQ(host.Header(a)->elements_list, host.Header(b)->elements_list);
  // The index counts copies of one name from 0, so the second one placed is 1. Scenarios write the
  // same copy as TESTDIAL#2.
  EXPECT_EQ(host.Find("TESTDIAL", 1), b);
  host.Kill(a);  // the shared elements stay installed for b
  host.SetToken(5, 1);
  host.Frame();
  // With token 5 at 1 the needle points right from (32,32), so it must cover this point 18 pixels
  // along. Plain background here would mean b had lost its elements with a.
  EXPECT_NE(Pixel(b, 50, 32), 0x204060u);
}

TEST_F(SimHostTest, TokenServicesFillAndRefreshTheRecord) {
  PANELS* p = host.Panels();
  host.SetToken(74, 1234.5);
  host.SetIntToken(308, 2);
  // Only the ids are given; the host fills in type and value. The type follows how the token was
  // set, floating for 74 and integer for 308.
  MODULE_VAR alt{74}, feed{308};
  p->initialize_var(&alt);
  p->initialize_var(&feed);
  EXPECT_DOUBLE_EQ(alt.var_value.n, 1234.5);
  EXPECT_EQ(alt.var_type, TYPE_FLOAT64);
  EXPECT_EQ(feed.var_value.e, 2);
  EXPECT_EQ(feed.var_type, TYPE_SINT32);
  ASSERT_NE(alt.var_ptr, nullptr);
  host.SetToken(74, 99);
  // A lookup refreshes the value and moves the previous one to var_old, so 1234.5 is still
  // readable beside 99.
  p->lookup_var(&alt);
  EXPECT_DOUBLE_EQ(alt.var_value.n, 99);
  EXPECT_DOUBLE_EQ(alt.var_old.n, 1234.5);
  host.SetToken(308, 1.9);  // integer tokens stay integers
  EXPECT_EQ(host.Token(308), 1);
}

// Reads of variables in a registered event range go to the service module; others, and reads
// nobody answers, come from the host's own tokens.
int FSAPI AnswerAnnunciator(MODULE_VAR* record) {
  // Returning 0 says the variable is not answered, and the host then falls back on its own token.
  if (record->id != 0x103E9) return 0;
  // The top bit is set, so the signed member var_value.e would read as negative; the test compares
  // the unsigned var_value.d.
  record->var_value.d = 0x80000300u;  // the low 32 bits only
  return 1;
}

TEST_F(SimHostTest, ServiceModuleAnswersItsEventRangesAndTheGpsRecordIsAFixture) {
  ASSERT_TRUE(host.LoadServiceModule("QvxSrv.dll")) << host.LastError();
  auto* srv = reinterpret_cast<const ServiceModuleObject*>(
      GetProcAddress(GetModuleHandleA("QvxSrv.dll"), "QvxSrv"));
  ASSERT_NE(srv, nullptr);
  PANELS* p = host.Panels();
  // Gives the host a token of its own under the same id, the fallback to be seen before and after
  // the range exists.
  host.SetIntToken(0x103E9, 7);
  MODULE_VAR word{0x103E9}, other{0x103EA};
  p->lookup_var(&word);
  EXPECT_EQ(7, word.var_value.e);  // no range yet: the token
  void* range = srv->table->srvRegisterEventRange(AnswerAnnunciator, 0x103E8, 0x103EA);
  ASSERT_NE(range, nullptr);
  p->lookup_var(&word);
  p->lookup_var(&other);
  EXPECT_EQ(0x80000300u, word.var_value.d);
  EXPECT_EQ(0, other.var_value.e);  // in the range, not answered
  // The token still holds 7 afterwards: the range answered in its place and did not overwrite it.
  srv->table->srvUnregisterEventRange(range);
  p->lookup_var(&word);
  EXPECT_EQ(7, word.var_value.e);

  MODULE_VAR gps{Host::kGpsNavRecordVariable};
  // While the record is not shown, its variable reads 0. Once shown, the variable carries the
  // record's address as a 32-bit number.
  p->lookup_var(&gps);
  EXPECT_EQ(0, gps.var_value.e);
  host.ShowGpsNavRecord(true);
  p->lookup_var(&gps);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(host.GpsNavRecord()), uint32_t(gps.var_value.d));
  EXPECT_NE(0u, reinterpret_cast<uintptr_t>(host.GpsNavRecord()) % 8);  // doubles unaligned
  host.ShowGpsNavRecord(false);
  p->lookup_var(&gps);
  EXPECT_EQ(0, gps.var_value.e);
}

TEST_F(SimHostTest, NamedVariablesCountWritesByGauges) {
  PANELS* p = host.Panels();
  // Checking does not create the variable: an unknown name gives -1, and registering it twice
  // gives the same id.
  EXPECT_EQ(p->check_named_variable("T64_FUELSLCT_L"), -1);
  const ID id = p->register_named_variable("T64_FUELSLCT_L");
  EXPECT_EQ(p->check_named_variable("T64_FUELSLCT_L"), id);
  EXPECT_EQ(p->register_named_variable("T64_FUELSLCT_L"), id);
  p->set_named_variable_value(id, 2);
  // Repeats the value already stored, yet the write count reaches 2, so writes are counted and not
  // changes.
  p->set_named_variable_typed_value(id, 2, 0);
  EXPECT_DOUBLE_EQ(p->get_named_variable_value(id), 2);
  EXPECT_STREQ(p->get_name_of_named_variable(id), "T64_FUELSLCT_L");
  EXPECT_EQ(host.NamedWrites("T64_FUELSLCT_L"), 2);
  host.SetNamed("T64_FUELSLCT_L", 1);  // the test's own write is not counted
  EXPECT_EQ(host.NamedWrites("T64_FUELSLCT_L"), 2);
  // Ids that were not handed out are tolerated, reading as 0 and having no name.
  EXPECT_DOUBLE_EQ(p->get_named_variable_value(12345), 0);
  EXPECT_EQ(p->get_name_of_named_variable(-1), nullptr);
}

TEST_F(SimHostTest, RecordRegisteredByNameIsFoundUntilUnregistered) {
  Instance* inst = Dial();
  // The gauge registers its block while connecting to the window, which Dial has already brought
  // about through Start.
  void* block = host.Registered("dial_block");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(host.RegisteredType("dial_block"), TYPE_PVOID);
  MODULE_VAR var{};
  host.Panels()->initialize_var_by_name(&var, const_cast<char*>("dial_block"));
  EXPECT_EQ(var.var_ptr, block);
  EXPECT_DOUBLE_EQ(static_cast<double*>(var.var_ptr)[1], 2.5);
  // Kill sends pre-kill, in which the gauge itself withdraws the name.
  host.Kill(inst);
  EXPECT_EQ(host.Registered("dial_block"), nullptr);
  // The record still holds the old pointer from the earlier lookup, so null here shows that a
  // failed lookup clears it.
  host.Panels()->initialize_var_by_name(&var, const_cast<char*>("dial_block"));
  EXPECT_EQ(var.var_ptr, nullptr);
}

TEST_F(SimHostTest, OpeningAWindowIsLoggedAndTellsItsGauges) {
  Dial(37);
  PANELS* p = host.Panels();
  EXPECT_FALSE(p->is_panel_window_visible_ident(37));
  p->panel_window_open_ident(37);
  EXPECT_TRUE(p->is_panel_window_visible_ident(37));
  EXPECT_EQ(host.Named("panel_open"), 1);
  p->panel_window_open_ident(37);  // already open: no second PANEL_OPEN
  EXPECT_EQ(host.Named("panel_open"), 1);
  p->panel_window_toggle(37);
  // No gauge is placed on window 38, but the request is logged all the same.
  p->panel_window_close_ident(38);
  EXPECT_FALSE(host.WindowVisible(37));
  // Open, open again, toggle and close: the second open changed nothing and told no gauge, yet it
  // has its own entry.
  ASSERT_EQ(host.WindowLog().size(), 4u);
  EXPECT_EQ(host.WindowLog()[2].kind, simhost::WindowChange::kToggle);
  EXPECT_FALSE(host.WindowLog()[2].visible_after);
  EXPECT_EQ(host.WindowLog()[3].ident, 38u);
}

TEST_F(SimHostTest, MouseEventRowsSendTheirKeyEvent) {
  Instance* inst = Dial();
  // Gives one key event an effect: it toggles token 10, here from 0 to 1. The other event,
  // 0x10023, has no effect set and is only logged.
  host.OnKey(0x10022, KeyEffect{KeyEffect::kToggle, 10, 0});
  EXPECT_TRUE(host.Mouse(inst, 5, 5, MOUSE_LEFTSINGLE));
  EXPECT_FALSE(host.Mouse(inst, 5, 5, MOUSE_RIGHTSINGLE));  // the row does not take right clicks
  // The point (60,60) lies in the bottom strip, which starts at y 56 and takes right clicks only.
  EXPECT_TRUE(host.Mouse(inst, 60, 60, MOUSE_RIGHTSINGLE));
  // Two entries for three clicks: the refused one sends nothing.
  ASSERT_EQ(host.KeyLog().size(), 2u);
  EXPECT_EQ(host.KeyLog()[0].id, 0x10022u);
  EXPECT_EQ(host.KeyLog()[1].id, 0x10023u);
  EXPECT_EQ(host.Token(10), 1);
}

TEST_F(SimHostTest, MouseFunctionRowsGetTheHostsCallbackRecord) {
  Instance* inst = Dial();
  // The point lies in the right half, whose row accepts the wheel and calls DialClick, which
  // leaves its arguments in named variables.
  EXPECT_TRUE(host.Mouse(inst, 40, 7, MOUSE_WHEEL_UP));
  EXPECT_EQ(host.Named("mouse_calls"), 1);
  EXPECT_EQ(host.Named("mouse_x"), 8);  // relative to the child's box at (32, 0)
  EXPECT_EQ(host.Named("mouse_y"), 7);
  EXPECT_EQ(uint32_t(host.Named("mouse_flags")), uint32_t(MOUSE_WHEEL_UP));
  EXPECT_EQ(uintptr_t(host.Named("mouse_user")), uintptr_t(host.Header(inst)));
  EXPECT_EQ(host.Named("mouse_row_x"), 0);  // the row itself, as the gauge wrote it
  // The point (63,57) is one row below the right half, in the bottom strip, which does not take
  // the wheel.
  EXPECT_FALSE(host.Mouse(inst, 63, 57, MOUSE_WHEEL_UP));
  // A row with a function calls it and sends no key event.
  EXPECT_TRUE(host.KeyLog().empty());
}

TEST_F(SimHostTest, TooltipsFormatTheirArguments) {
  Instance* inst = Dial();
  host.SetToken(5, 1.25);
  host.SetToken(6, 1);
  // Token 5 at 1.25 times 10 is 12.5, printed as 12; being above zero it reads "on"; token 6 at 1
  // selects "busy"; and the doubled percent sign prints as one.
  EXPECT_EQ(host.Tooltip(inst, 5, 5), "Dial 12 is on (busy) %");
  host.SetToken(5, 0);
  host.SetToken(6, 7);  // no table entry: the number itself
  EXPECT_EQ(host.Tooltip(inst, 5, 5), "Dial 0 is off (7) %");
  // The nested parent carries its own text, which takes the place of the outer one over the right
  // half.
  EXPECT_EQ(host.Tooltip(inst, 40, 5), "Right half");
  EXPECT_EQ(host.Tooltip(inst, 5, 60), "Dial 0 is off (7) %");  // after the nested parent
}

TEST_F(SimHostTest, RendersBackgroundNeedleAndOnlyVisibleElements) {
  Instance* inst = Dial();
  host.SetToken(5, 1);  // the needle points right
  host.Frame();
  // The colour 0x204060 is the bare background, so equality means nothing was drawn here and
  // inequality means something was.
  EXPECT_EQ(Pixel(inst, 2, 2), 0x204060u);  // the square is hidden
  // This point lies above the centre and (52,32) to its right, so the pair tells which way the
  // needle points. Both checks are reversed further down, when the token is 0.
  EXPECT_EQ(Pixel(inst, 32, 14), 0x204060u);
  EXPECT_NE(Pixel(inst, 52, 32), 0x204060u);
  host.SetToken(5, 0);  // up
  host.SetNamed("show_square", 1);
  host.Frame();
  EXPECT_EQ(Pixel(inst, 2, 2), 0xFFFFFFu);
  EXPECT_NE(Pixel(inst, 32, 14), 0x204060u);
  EXPECT_EQ(Pixel(inst, 52, 32), 0x204060u);
  host.SetToken(5, 1.5);  // half-way between right and down
  host.Frame();
  // Equal steps right and down from the centre are the 45 degree direction that 1.5 gives between
  // 1 and 2.
  EXPECT_NE(Pixel(inst, 32 + 13, 32 + 13), 0x204060u);
  // The string element's text is drawn in its colour at (40, 50).
  bool yellow = false;
  // Searches the whole box of the string element and accepts a single pixel of pure yellow, so the
  // check does not hang on the shapes of the letters.
  for (int y = 50; y < 64; ++y)
    for (int x = 40; x < 64; ++x) yellow = yellow || Pixel(inst, x, y) == 0xFFFF00u;
  EXPECT_TRUE(yellow);
}

TEST_F(SimHostTest, WritesPngOfAWindow) {
  Dial(0);
  host.Start(host.Place(module, "TESTDIB", 0, 100, 0, 32, 16));
  host.Frame();
  const std::string file = "simhost_test_window.png";
  // Removes any file left by an earlier run, which could otherwise pass for this one's output.
  std::remove(file.c_str());
  ASSERT_TRUE(host.RenderWindow(0, file)) << host.LastError();
  FILE* f = std::fopen(file.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  // A PNG starts with 8 signature bytes, then the first chunk's length and name of 4 bytes each.
  // Width and height follow at 16 and 20, highest byte first, so 24 bytes are enough.
  unsigned char head[24];
  ASSERT_EQ(std::fread(head, 1, 24, f), 24u);
  std::fclose(f);
  EXPECT_EQ(head[1], 'P');
  EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), 132);  // 100 + 32
  EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), 84);   // 20 + 64
  // No gauge is placed on window 99, so there is nothing to render and the call fails.
  EXPECT_FALSE(host.RenderWindow(99, file));
}

// On a window, a gauge covers what lies below only where its elements draw: TESTKEYS has none
// (as a click-spot's transparent bitmap draws nothing), TESTDIB paints its image opaque black.
TEST_F(SimHostTest, WindowShowsWhatLiesBelowWhereAGaugeDrawsNothing) {
  Instance* dial = Dial(7);  // at 10,20, 64 x 64
  host.Start(host.Place(module, "TESTKEYS", 7, 10, 20, 20, 20));
  // At (50,60) with 16 x 16 pixels, it covers the dial's own points from 40 to 55 in both
  // directions, so (45,45) is under it.
  host.Start(host.Place(module, "TESTDIB", 7, 50, 60, 16, 16));
  host.SetNamed("dib_colour", 0);
  host.Frame();
  const std::string file = "simhost_test_layers.png";
  ASSERT_TRUE(host.RenderWindow(7, file)) << host.LastError();
  int w = 0, h = 0, n = 0;
  // The last argument asks for three channels whatever the file holds, which the three-byte steps
  // in `at` depend on.
  unsigned char* rgb = stbi_load(file.c_str(), &w, &h, &n, 3);
  ASSERT_NE(rgb, nullptr);
  auto at = [&](int x, int y) {
    const unsigned char* p = rgb + (size_t(y) * w + x) * 3;
    return uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
  };
  // Shows that the dial is not black here, so the match below cannot come from an empty picture.
  // The same holds for the check at (45,45), where black must come from the upper gauge.
  EXPECT_NE(Pixel(dial, 5, 5), 0u);
  EXPECT_EQ(at(10 + 5, 20 + 5), Pixel(dial, 5, 5));  // through TESTKEYS
  EXPECT_NE(Pixel(dial, 45, 45), 0u);
  EXPECT_EQ(at(10 + 45, 20 + 45), 0u);  // TESTDIB's own black
  // The pixels were allocated by the image library and have to be released through it.
  stbi_image_free(rgb);
  std::remove(file.c_str());
}

TEST_F(SimHostTest, DibImageIsShownAsPlottedUntilTheGaugeClearsOnScreen) {
  Instance* inst = host.Place(module, "TESTDIB", 0, 0, 0, 16, 8);
  host.Start(inst);
  // Five bits a colour with red on top: 0x7C00 is red 31 of 31, shown as 0xFF.
  host.SetNamed("dib_colour", 0x7C00);  // RGB1555 red
  host.Frame();
  EXPECT_EQ(Pixel(inst, 3, 3), 0xFF0000u);
  host.SetNamed("dib_colour", 0x03E0);  // green, but the element is still on screen
  host.Frame();
  EXPECT_EQ(Pixel(inst, 3, 3), 0xFF0000u);
  // The gauge now clears its on-screen flag in pre-draw, before the host draws, so the green shows
  // in this same frame.
  host.SetNamed("dib_rearm", 1);
  host.Frame();
  EXPECT_EQ(Pixel(inst, 3, 3), 0x00FF00u);
}

TEST_F(SimHostTest, GaugeFaultIsReportedAndTheHostGoesOn) {
  std::vector<std::string> events;
  host.SetEventSink([&](const std::string& e) { events.push_back(e); });
  Dial(0, "crash");
  host.Frames(2);
  // One fault for each of the two frames: a gauge that faulted is still called in the next frame.
  ASSERT_EQ(host.Faults().size(), 2u);
  EXPECT_THAT(host.Faults()[0].where, HasSubstr("TESTDIAL callback POST_UPDATE"));
  EXPECT_THAT(host.Faults()[0].what, HasSubstr("access violation writing 0x00000000"));
  EXPECT_THAT(host.Faults()[0].what, HasSubstr("simhost_test.gau+"));
  EXPECT_THAT(host.CallLog().back(), "TESTDIAL:11");  // the frame went on to draw
  bool logged = false;
  // Other events may reach the sink too, so it is enough that one of them mentions the fault.
  for (const auto& e : events) logged = logged || e.find("FAULT") != std::string::npos;
  EXPECT_TRUE(logged);
  host.SetEventSink(nullptr);  // `events` ends here, the host lives on until tear-down
}

TEST_F(SimHostTest, WindowTimersRunWhileMessagesArePumped) {
  Instance* inst = Dial();
  // The timer's period is 20 ms, but timer messages are low in priority and merge when late, so
  // the check asks for one tick and not for seven.
  host.PumpMessages(150);
  EXPECT_GE(host.Named("timer_ticks"), 1);
  host.Kill(inst);  // kills the timer
  // Read after the kill, so ticks that came before it do not count. The 80 ms that follow would
  // have room for about four more.
  const double ticks = host.Named("timer_ticks");
  host.PumpMessages(80);
  EXPECT_EQ(host.Named("timer_ticks"), ticks);
}

TEST_F(SimHostTest, HostWindowsCarryTheClassesGaugesLookFor) {
  if (!host.MainWindow()) GTEST_SKIP() << "no display: the host makes no windows";
  EXPECT_EQ(FindWindowA("FS98MAIN", nullptr), host.MainWindow());
  // The last argument chooses between a window of its own, class FS98FLOAT, and a child of the
  // main window, class FS98CHILD.
  HWND floating = static_cast<HWND>(host.CreatePanelWindow(50, "Radio Stack", false));
  HWND child = static_cast<HWND>(host.CreatePanelWindow(225, "GPS", true));
  ASSERT_NE(floating, nullptr);
  EXPECT_EQ(FindWindowA("FS98FLOAT", "Radio Stack"), floating);
  // FindWindowA sees top-level windows only, so the child has to be looked up through its parent.
  EXPECT_EQ(FindWindowExA(static_cast<HWND>(host.MainWindow()), nullptr, "FS98CHILD", "GPS"),
            child);
}

TEST_F(SimHostTest, CalculatorAnswersAsSet) {
  PANELS* p = host.Panels();
  // Both outputs start with values that a failed call must not leave behind; the first check after
  // it wants the pointer set to null.
  PCSTRINGZ compiled = "x";
  UINT32 size = 7;
  host.SetCalculator(false, "");
  EXPECT_FALSE(p->gauge_calculator_code_precompile(&compiled, &size, "(A:ATC ID, string)"));
  EXPECT_EQ(compiled, nullptr);
  host.SetCalculator(true, "N64CV");
  ASSERT_TRUE(p->gauge_calculator_code_precompile(&compiled, &size, "(A:ATC ID, string)"));
  // The expression has 18 characters, and the size counts the closing null as well.
  EXPECT_EQ(size, 19u);
  PCSTRINGZ text = nullptr;
  EXPECT_TRUE(p->execute_calculator_code(compiled, nullptr, nullptr, &text));
  EXPECT_STREQ(text, "N64CV");
  // The log shows the expression's text although the call was given the compiled form.
  EXPECT_EQ(host.CalculatorLog().back(), "execute (A:ATC ID, string)");
}

TEST_F(SimHostTest, ElementsReadAsLastUpdated) {
  Instance* inst = Dial();
  host.SetToken(5, 1.5);
  host.Frame();
  simhost::ElementReading e;
  // Tree order: background, needle, hidden square, string.
  ASSERT_TRUE(host.ReadElement(inst, 1, &e));
  EXPECT_EQ(e.type, ELEMENT_TYPE_NEEDLE);
  EXPECT_TRUE(e.installed);
  // The reading is the token's value, not the needle's angle or its place on the scale.
  EXPECT_EQ(e.value, 1.5);
  ASSERT_TRUE(host.ReadElement(inst, 2, &e));
  EXPECT_TRUE(e.hidden);
  ASSERT_TRUE(host.ReadElement(inst, 3, &e));
  EXPECT_EQ(e.type, ELEMENT_TYPE_STRING);
  EXPECT_EQ(e.text, "AB");
  EXPECT_FALSE(e.hidden);
  host.SetNamed("show_square", 1);
  host.Frame();
  ASSERT_TRUE(host.ReadElement(inst, 2, &e));
  EXPECT_FALSE(e.hidden);
  // The dial has four elements, numbered 0 to 3, so 4 and -1 lie just outside at either end and
  // must be refused.
  EXPECT_FALSE(host.ReadElement(inst, 4, &e));
  EXPECT_FALSE(host.ReadElement(inst, -1, &e));
}

TEST_F(SimHostTest, MessageBoxesAreAnsweredWithTheirDefaultButtonAndLogged) {
  std::vector<std::string> events;
  host.SetEventSink([&](const std::string& e) { events.push_back(e); });
  Instance* inst = host.Place(module, "TESTKEYS", 0, 0, 0, 20, 20);
  host.Start(inst);
  host.SetNamed("show_box", 1);
  host.Frame();  // returns: nobody has to press a button
  ASSERT_EQ(host.Boxes().size(), 1u);
  const simhost::BoxShown& box = host.Boxes()[0];
  EXPECT_EQ(box.caption, "Test box");
  EXPECT_EQ(box.text, "Two\nlines");
  EXPECT_EQ(box.type, UINT(MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING));
  // MB_DEFBUTTON2 makes No the default of a Yes/No box, so the answer is the second button and not
  // simply the first.
  EXPECT_EQ(box.answer, IDNO);
  EXPECT_EQ(box.owner, host.MainWindow());  // FindWindow of FS98MAIN: null without a display
  EXPECT_EQ(host.Named("box_answer"), IDNO);
  bool logged = false;
  for (const auto& e : events)
    logged = logged || e.find("message box \"Test box\"") != std::string::npos;
  EXPECT_TRUE(logged);
  host.SetEventSink(nullptr);
}

TEST_F(SimHostTest, ATooltipWithoutAreasCoversTheWholeGauge) {
  Instance* inst = host.Place(module, "TESTKEYS", 0, 0, 0, 20, 20);
  host.Start(inst);
  EXPECT_EQ(host.Tooltip(inst, 1, 1), "Keys\nand boxes");
  // The last pixel of a 20 x 20 gauge, opposite the corner region tested above.
  EXPECT_EQ(host.Tooltip(inst, 19, 19), "Keys\nand boxes");
  EXPECT_FALSE(host.Mouse(inst, 1, 1, MOUSE_LEFTSINGLE)) << "still no area to click";
}

TEST(SimHostKeys, KeyPressesReachTheCommandsBoundThroughTheServiceModule) {
  {
    Host host;
    Module* module = host.LoadModule("simhost_test.gau");
    ASSERT_NE(module, nullptr) << host.LastError();
    // The results differ in meaning: -1 when there is no service module, 0 when nothing is bound
    // to the key, and otherwise the number of commands reached.
    EXPECT_EQ(host.PressKey("Ctrl+P"), -1) << "no service module";
  }
  Host host;
  // Has to come before Start: the gauge looks for the service module when it connects to its
  // window, and binds its key then.
  ASSERT_TRUE(host.LoadServiceModule("QvxSrv.dll")) << host.LastError();
  Module* module = host.LoadModule("simhost_test.gau");
  ASSERT_NE(module, nullptr) << host.LastError();
  host.Start(host.Place(module, "TESTKEYS", 0, 0, 0, 20, 20));
  EXPECT_EQ(host.PressKey("Ctrl+P"), 1);
  EXPECT_EQ(host.PressKey("Ctrl+P"), 1);
  EXPECT_EQ(host.Named("key_pings"), 2);
  EXPECT_EQ(host.PressKey("Ctrl+Q"), 0);
  EXPECT_EQ(host.Named("key_pings"), 2);
  EXPECT_TRUE(host.Faults().empty());
}

// The registry value the simulator's installer leaves, "" when absent.
std::string ExePath() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                    "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0", 0, KEY_READ,
                    &key) != ERROR_SUCCESS)
    return "";
  char value[1024] = {};
  // One byte less than the buffer, so the zeroed last byte ends the string even when the registry
  // data has no null of its own.
  DWORD size = sizeof value - 1;
  const LONG rc =
      RegQueryValueExA(key, "EXE Path", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS ? value : "";
}

TEST(SimHostEnvironment, SimulatorFolderIsSetForTheRunAndPutBackAfterIt) {
  const std::string before = ExePath();
  char cwd[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, cwd);
  // The process id keeps test runs going on at the same time apart, and the two levels mean the
  // host has to create a parent folder too.
  const std::string folder =
      "simhost_fs_" + std::to_string(GetCurrentProcessId()) + "\\Flight Simulator 9";
  {
    Host host;
    ASSERT_TRUE(host.SetSimulatorFolder(folder)) << host.LastError();
    // A relative folder is taken from the current directory and written to the registry as a full
    // path.
    const std::string full = std::string(cwd) + "\\" + folder;
    EXPECT_EQ(ExePath(), full);
    const DWORD attributes = GetFileAttributesA(full.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(host.SetSimulatorFolder(""));
  }
  // The host is gone by now. An absent value reads as "" in both calls, so the comparison holds on
  // machines without the simulator as well.
  EXPECT_EQ(ExePath(), before);
  // RemoveDirectoryA removes empty folders only, so the inner one goes first and then its parent,
  // the part before the backslash.
  RemoveDirectoryA(folder.c_str());
  RemoveDirectoryA(folder.substr(0, folder.find('\\')).c_str());
}

// The aircraft's files a scenario lays out below the host's folder are as they were after it.
TEST(SimHostEnvironment, FilesBelowTheHostFolderArePutBackAfterTheRun) {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string root(exe);
  // Cuts the program's path at its last backslash, leaving the folder that the host's file names
  // are relative to.
  root.resize(root.find_last_of('\\'));
  const std::string folder = "simhost_files_" + std::to_string(GetCurrentProcessId());
  const std::string kept = folder + "\\kept.ini", made = folder + "\\Sub\\made.ini";
  CreateDirectoryA((root + "\\" + folder).c_str(), nullptr);
  const std::string before = "[s]\r\nk=old\r\n";
  // The stream is a temporary, closed at the end of the statement, so the contents are on disk
  // before the host touches the file.
  std::ofstream(root + "\\" + kept, std::ios::binary) << before;
  {
    Host host;
    ASSERT_TRUE(host.WriteHostFile(kept, "[s]\r\nk=new\r\n")) << host.LastError();
    // A second write to the same file: putting it back must restore the contents from before the
    // first write, not those the first one left.
    ASSERT_TRUE(host.WriteHostFile(kept, "[s]\r\nk=newer\r\n"));
    ASSERT_TRUE(host.WriteHostFile(made, "[t]\r\nj=1\r\n")) << host.LastError();
    EXPECT_EQ(host.HostIniText(kept, "s", "k"), "newer");
    EXPECT_EQ(host.HostIniText(made, "t", "j"), "1");
    EXPECT_EQ(host.HostIniText(made, "t", "missing"), "<none>");
    // Paths that climb out, start at the root, name a drive or are empty must all be refused.
    for (const char* outside : {"..\\escape.ini", "\\rooted.ini", "C:\\drive.ini", ""})
      EXPECT_FALSE(host.WriteHostFile(outside, "x")) << outside;
  }
  std::ifstream in(root + "\\" + kept, std::ios::binary);
  const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(after, before);
  // This file did not exist before the run, so putting things back means deleting it.
  EXPECT_EQ(GetFileAttributesA((root + "\\" + made).c_str()), INVALID_FILE_ATTRIBUTES);
  // Windows does not delete a file that this stream still holds open.
  in.close();
  DeleteFileA((root + "\\" + kept).c_str());
  RemoveDirectoryA((root + "\\" + folder + "\\Sub").c_str());
  RemoveDirectoryA((root + "\\" + folder).c_str());
}

// The scenario language's watch over what gauges show, run on the test library.
TEST(SimHostScenario, ExpectationsOnElementsBoxesKeysAndTooltips) {
  const char* text =
      "service QvxSrv.dll\n"
      "load simhost_test.gau\n"
      "place TESTDIAL window 0 at 0 0 size 64 64\n"
      "place TESTDIAL window 1 at 0 0 size 64 64  # a second copy\n"
      "place TESTKEYS window 0 at 70 0\n"
      "token 5 1.5\n"
      "frames 1\n"
      "expect element TESTDIAL 1 value 1.5\n"
      "expect element TESTDIAL#2 1 value 1.5\n"
      "expect element TESTDIAL 3 text AB\n"
      "expect element TESTDIAL 2 hidden\n"
      "expect element TESTDIAL 3 shown\n"
      "expect tooltip TESTKEYS 2 2 \"Keys\\nand boxes\"\n"
      "tooltip TESTDIAL#2 40 5\n"
      "press Ctrl+P\n"
      "expect named key_pings 1\n"
      "named show_box 1\n"
      "frames 1\n"
      "expect boxes 1\n"
      "expect named box_answer 7\n"  // IDNO
      // Each of these fails:
      "expect element TESTDIAL 1 value 2\n"
      "expect element TESTDIAL 3 text \"A\\\"B\"\n"
      "expect element TESTDIAL 2 shown\n"
      "expect element TESTDIAL 9 hidden\n"
      "expect element TESTDIAL 1 text AB\n"
      "expect boxes 0\n"
      "kill\n";
  std::vector<simhost::ScenarioLine> lines;
  std::string error;
  ASSERT_TRUE(simhost::ParseScenario(text, &lines, &error)) << error;
  std::vector<std::string> out;
  int failures = 0;
  {
    Host host;
    failures = simhost::RunScenario(host, lines, [&](const std::string& l) { out.push_back(l); });
    // Checked inside the block, while the host still exists.
    EXPECT_TRUE(host.Faults().empty());
  }
  std::vector<std::string> failed;
  for (const std::string& l : out)
    if (l.rfind("FAILED", 0) == 0) failed.push_back(l);
  // All six are counted, so a failed expectation does not stop the lines after it.
  EXPECT_EQ(failures, 6);
  ASSERT_EQ(failed.size(), 6u);
  EXPECT_THAT(failed[0], HasSubstr("line 21: TESTDIAL element 1 value is 1.5, expected 2"));
  EXPECT_THAT(failed[1], HasSubstr("text is \"AB\", expected \"A\"B\""));
  EXPECT_THAT(failed[2], HasSubstr("is not shown"));
  EXPECT_THAT(failed[3], HasSubstr("has no element 9"));
  EXPECT_THAT(failed[4], HasSubstr("not a string element"));
  EXPECT_THAT(failed[5], HasSubstr("1 message boxes, expected 0"));
}

// Frame timing charges each gauge its own code, by phase and by library: TESTBUSY spends its
// parameters' microseconds in pre-update and pre-draw, and busy_element_us more in its string
// element's callback (update); the host renders that string's new text every frame, which is
// the host's time; the third parameter the stand-in service module spends in pre-draw, the
// module's time. Spin times are wall time, so a loaded machine only adds to them.
TEST(SimHostTiming, ChargesEachGaugeItsOwnCodeByPhaseAndLibrary) {
  Host host;
  ASSERT_TRUE(host.LoadServiceModule("QvxSrv.dll")) << host.LastError();
  Module* lib = host.LoadModule("simhost_test.gau");
  // A second file is a second library to the system, with its own static data, so times can be
  // told apart by library.
  Module* copy = host.LoadModule("simhost_test_copy.gau");
  ASSERT_TRUE(lib && copy) << host.LastError();
  host.Place(copy, "TESTBUSY", 0, 0, 0, 40, 14, "300 100");
  host.Place(copy, "TESTBUSY", 0, 0, 20, 40, 14, "0 200");
  host.Place(lib, "TESTBUSY", 1, 0, 0, 40, 14, "0 0 250");
  host.Place(lib, "TESTDIAL", 1, 50, 0, 64, 64);
  host.StartAll();
  // Adds 150 microseconds to the update of each TESTBUSY. The first one, with "300 100", spends
  // 300 + 150 in update, the 0.45 ms in the table, and 100 in draw, the 0.1 ms.
  host.SetNamed("busy_element_us", 150);
  host.Frames(2);
  const size_t calls = host.CallLog().size();
  const simhost::FrameTimes t = host.TimeFrames(50);
  // The timed frames leave the call log as it was, although the gauges' callbacks run in them.
  EXPECT_EQ(host.CallLog().size(), calls);
  const struct {
    const char* library;
    const char* gauge;
    double update_ms, draw_ms, platform_ms;
  } cases[] = {
      {"simhost_test_copy.gau", "TESTBUSY", 0.45, 0.1, 0},
      {"simhost_test_copy.gau", "TESTBUSY#2", 0.15, 0.2, 0},
      {"simhost_test.gau", "TESTBUSY", 0.15, 0, 0.25},
      {"simhost_test.gau", "TESTDIAL", 0, 0, 0},
  };
  EXPECT_EQ(t.frames, 50);
  ASSERT_EQ(t.gauges.size(), 4u);
  // For 0.45 ms wanted it accepts 0.4365 to 0.975; for 0 wanted, up to 0.15. The room is nearly
  // all above, since a busy machine makes spins longer and not shorter.
  auto close_to = [](double got, double want) {
    return got >= want * 0.97 && got <= want * 1.5 + (want > 0 ? 0.3 : 0.15);
  };
  for (size_t i = 0; i < 4; ++i) {
    const simhost::GaugeTime& g = t.gauges[i];
    EXPECT_EQ(g.library, cases[i].library) << i;
    EXPECT_EQ(g.gauge, cases[i].gauge) << i;
    EXPECT_PRED2(close_to, g.update_ms, cases[i].update_ms) << g.gauge;
    EXPECT_PRED2(close_to, g.draw_ms, cases[i].draw_ms) << g.gauge;
    EXPECT_PRED2(close_to, g.platform_ms, cases[i].platform_ms) << g.gauge;
  }
  EXPECT_GT(t.gauges[2].host_ms, 0.0);  // the text it shows, rendered by the host
  // Strictly greater, because the total also holds the host's time for TESTDIAL, which the right
  // side leaves out.
  EXPECT_GT(t.host_ms(), t.gauges[0].host_ms + t.gauges[1].host_ms + t.gauges[2].host_ms);
  EXPECT_GE(t.frame_ms, t.gauge_ms() + t.platform_ms() + t.gauges[0].host_ms);
  const std::vector<std::string> report = simhost::FormatFrameTimes(t, 2);
  // One line for the totals, two for the libraries and two for the gauges asked for. The two
  // listed spend about 0.55 and 0.35 ms in their own code, against 0.15 for the third.
  ASSERT_EQ(report.size(), 5u);
  EXPECT_THAT(report[1], ::testing::StartsWith("time library simhost_test_copy.gau: "));
  EXPECT_THAT(report[1], HasSubstr(", 2 gauges"));
  EXPECT_THAT(report[2], ::testing::StartsWith("time library simhost_test.gau: "));
  EXPECT_THAT(report[3], ::testing::StartsWith("time gauge simhost_test_copy.gau!TESTBUSY: "));
  EXPECT_THAT(report[4], ::testing::StartsWith("time gauge simhost_test_copy.gau!TESTBUSY#2: "));
}

// "draw open-windows" draws only the gauges of open windows, as the real host does, and still
// updates the others; "expect windows-furnished" names every window opened or toggled with
// nothing placed on it, excepted idents aside.
TEST(SimHostScenario, DrawsOpenWindowsOnlyAndFindsEmptyOpenedWindows) {
  // Window 1 is opened and has a dial, 2 and 3 are toggled with nothing on them, and 4 is only
  // closed. Leaving out 3 therefore names 2, and without the exception both 2 and 3 are named.
  const char* text =
      "load simhost_test.gau\n"
      "place TESTDIAL window 0 at 0 0\n"
      "place TESTDIAL window 1 at 0 0\n"
      "window show 0\n"
      "draw open-windows\n"
      "frames 1\n"
      "window open 1\n"
      "window toggle 2\n"
      "window toggle 3\n"
      "window close 4\n"
      "expect windows-furnished except 3\n"
      "expect windows-furnished\n"
      "draw sideways\n";
  std::vector<simhost::ScenarioLine> lines;
  std::string error;
  // The wrong word after "draw" still parses; it fails when the line is run, which gives the third
  // failure.
  ASSERT_TRUE(simhost::ParseScenario(text, &lines, &error)) << error;
  std::vector<std::string> out, calls;
  int failures = 0;
  {
    Host host;
    failures = simhost::RunScenario(host, lines, [&](const std::string& l) { out.push_back(l); });
    // Copied out because the log belongs to the host, which ends with the block.
    calls = host.CallLog();
  }
  auto count = [&](const char* call) { return std::count(calls.begin(), calls.end(), call); };
  EXPECT_EQ(count("TESTDIAL:6"), 2);   // both updated
  EXPECT_EQ(count("TESTDIAL:10"), 1);  // only the open window's gauge drawn
  std::vector<std::string> failed;
  for (const std::string& l : out)
    if (l.rfind("FAILED", 0) == 0) failed.push_back(l);
  EXPECT_EQ(failures, 3);
  ASSERT_EQ(failed.size(), 3u);
  EXPECT_THAT(failed[0], HasSubstr("line 11: windows opened by gauges with nothing on them: 2"));
  EXPECT_THAT(failed[1], HasSubstr("line 12: windows opened by gauges with nothing on them: 2 3"));
  EXPECT_THAT(failed[2], HasSubstr("line 13: draw open-windows|all-windows"));
}

// A scenario takes its panel from an included file and reports the timing; bad uses fail.
TEST(SimHostScenario, IncludedPanelTimedFrames) {
  TempFolder folder("simhost_include");
  // The inner include names more.panel without a folder, so it is looked up beside the file that
  // includes it and not beside main.scn.
  folder.Write("panels\\busy.panel",
               "load simhost_test.gau\n"
               "place TESTBUSY window 0 at 0 0 params 50 0\n"
               "place TESTDIAL window 0 at 50 0\n"
               "include more.panel\n");
  folder.Write("panels\\more.panel", "place TESTDIAL window 1 at 0 0\n");
  const std::string main = folder.Write("main.scn",
                                        "include panels/busy.panel\n"
                                        "time-frames 5 top 1\n"
                                        "time-frames 0\n"
                                        "time-frames 5 top\n"
                                        "kill\n");
  std::vector<simhost::ScenarioLine> lines;
  std::string error;
  ASSERT_TRUE(simhost::LoadScenario(main, &lines, &error)) << error;
  // Three lines from busy.panel, one from more.panel and four from main.scn; the include lines are
  // replaced by what they bring in.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[3].file, "more.panel");
  EXPECT_EQ(lines[3].number, 1);
  // Lines of the main file carry an empty file name and keep their own numbers, so the line after
  // the include is still number 2.
  EXPECT_EQ(lines[4].file, "");
  EXPECT_EQ(lines[4].number, 2);
  std::vector<std::string> out;
  int failures = 0;
  {
    Host host;
    failures = simhost::RunScenario(host, lines, [&](const std::string& l) { out.push_back(l); });
  }
  std::vector<std::string> timed, failed;
  for (const std::string& l : out) {
    if (l.rfind("time", 0) == 0) timed.push_back(l);
    if (l.rfind("FAILED", 0) == 0) failed.push_back(l);
  }
  // From the one valid time-frames line: the totals, the single library and, with top 1, a single
  // gauge.
  ASSERT_EQ(timed.size(), 3u);
  EXPECT_THAT(timed[0],
              ::testing::MatchesRegex("time: 5 frames, 3 gauges: gauge \\d+\\.\\d+ ms/frame "
                                      "\\(update \\d+\\.\\d+ \\+ draw \\d+\\.\\d+\\), stand-in "
                                      "modules \\d+\\.\\d+ ms/frame, host \\d+\\.\\d+ ms/frame, "
                                      "frame \\d+\\.\\d+ ms"));
  EXPECT_THAT(timed[1], ::testing::StartsWith("time library simhost_test.gau: "));
  EXPECT_THAT(timed[1], HasSubstr(", 3 gauges"));
  EXPECT_THAT(timed[2], ::testing::StartsWith("time gauge simhost_test.gau!TESTBUSY: "));
  // Zero frames and "top" without a number fail when run, and the scenario goes on past both.
  EXPECT_EQ(failures, 2);
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_THAT(failed[0], HasSubstr("line 3: time-frames needs at least one frame"));
  EXPECT_THAT(failed[1], HasSubstr("line 4: time-frames <n> [top <k>]"));

  const struct {
    const char* text;
    const char* error;
  } broken[] = {
      {"include nowhere.panel\n", "line 1: nowhere.panel: cannot read"},
      {"echo a\ninclude\n", "line 2: include <file>"},
      {"include self.scn\n", "includes nest too deep"},
      {"include bad.panel\n", "line 1: bad.panel: line 2: unterminated quote"},
  };
  // Includes itself, so loading can end only at the limit on depth.
  folder.Write("self.scn", "include self.scn\n");
  folder.Write("bad.panel", "echo fine\necho \"open\n");
  for (const auto& c : broken) {
    // Overwrites the same file for each case. The other two files have to be in the folder
    // already, since they are read during the load.
    const std::string path = folder.Write("broken.scn", c.text);
    EXPECT_FALSE(simhost::LoadScenario(path, &lines, &error)) << c.text;
    EXPECT_THAT(error, HasSubstr(c.error)) << c.text;
  }
}

}  // namespace
