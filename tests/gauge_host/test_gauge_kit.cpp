// The gauge kit: what the builders, the chain, the header macro and the guards hand the host.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_panels.h"
#include "gauge_host/gauge_kit.h"

extern GAUGEHDR gauge_KITTEST;
// The shared element routines, such as GaugeQuery and GaugeDraw, take no gauge argument, so they
// find their element list through this header. The extern declaration above is needed because
// GAUGE_HEADER defines the header further down.
PGAUGEHDR LibraryFirstGaugeHeader() { return &gauge_KITTEST; }

namespace {

// Makes the callbacks that check it throw, to exercise the kit's guards; SetUp clears it so that
// one test's failure mode does not leak into the next.
bool g_throw = false;
double g_value = 0.0;
std::vector<std::string> g_calls;

double Value() {
  if (g_throw) throw std::runtime_error("value");
  return g_value;
}
// The result depends on the element passed in, so a wrong or missing pointer would show: with 3
// icons it answers 2.
double IconValue(ELEMENT_ICON* icon) {
  if (g_throw) throw std::runtime_error("icon");
  return icon->num_icons - 1;
}
// Eight characters against the readout's limit of four, so that cutting is visible.
PCSTRINGZ Text() {
  if (g_throw) throw std::runtime_error("text");
  return "ABCDEFGH";
}
PCSTRINGZ NoText() { return nullptr; }
double Number(FLOAT64 source) { return source * 2; }

// The call is recorded before the throw, so the log proves that the gauge was reached even when
// the guard swallows the exception. Callback below does the same.
void Click(PPIXPOINT, FLAGS32 flags) {
  g_calls.push_back("click " + std::to_string(flags));
  if (g_throw) throw std::runtime_error("click");
}

void Callback(PGAUGEHDR, SINT32 service, UINT32 extra) {
  g_calls.push_back("service " + std::to_string(service) + " " + std::to_string(extra));
  if (g_throw) throw std::runtime_error("callback");
}

NONLINEARITY scale[] = {{{0, 0}, 0, 0}, {{10, 0}, 1, 0}};

ELEMENT_STATIC_IMAGE background = StaticImage(100);
ELEMENT_NEEDLE needle = Needle<Value>(101, {32, 40}, {3, 4}, scale, IMAGE_USE_TRANSPARENCY, 90);
ELEMENT_ICON lamp = Icon<IconValue>(102, {5, 6}, 3);
// One axis of each kind: x comes from a function and y from a token, so the test can tell the two
// wirings apart.
ELEMENT_SLIDER slider = Slider<Value, Token::PANEL_LIGHTS>(103, {1, 2}, 40.0, -20.0);
ELEMENT_MOVING_IMAGE tape = MovingImage<Value, nullptr>(104, {0, 0}, {-1, 1}, {0, 0});
ELEMENT_SPRITE ball = Sprite<nullptr, Value, Value>(105, {7, 8}, {9, 10}, 1.0, 2.0, 3.0);
ELEMENT_STRING readout = String<Text>({40, 50}, {24, 14}, 4, {0xFFFF00, 0, 0, "Arial", 700, 12, 0});
// The order of the arguments is the order of the chain, and the tests look elements up by that
// position, from background at 0 to readout at 6.
ElementChain elements(background, needle, lamp, slider, tape, ball, readout);

// The tests use these by index: text, number, token, then the null text at 3. A new entry belongs
// after them, before the end mark.
MOUSE_ARG args[] = {MOUSE_STRING_ARG(Text), MOUSE_NUMBER_ARG(Number),
                    MOUSE_TOKEN_ARG(Token::AIRSPEED, 0.5), MOUSE_STRING_ARG(NoText), MOUSE_ARG_END};
// Rows are also tested by index. MOUSE_LIST_END supplies two rows, the end of the parent at 4 and
// the end of the list at 5.
MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 64, 64),
    MOUSE_TOOLTIP_ROW("Kit %1!s!", 1, args),
    MOUSE_FUNCTION_ROW(0, 0, 32, 32, CURSOR_HAND, MOUSE_LEFTSINGLE, Click),
    MOUSE_EVENT_ROW(32, 0, 32, 32, CURSOR_HAND, MOUSE_RIGHTSINGLE, KeyEvent::KEY_PITOT_HEAT_TOGGLE),
    MOUSE_LIST_END,
};

// The callbacks are plain functions and share file-level state, so SetUp resets it before each
// test. The panels member disconnects itself from ImportTable when the test object is destroyed.
class GaugeKit : public ::testing::Test {
 protected:
  void SetUp() override {
    g_throw = false;
    g_value = 0.0;
    g_calls.clear();
    panels.Install();
  }
  FakePanels panels;
};

}  // namespace

// Must stand outside the unnamed namespace to match the extern declaration that
// LibraryFirstGaugeHeader uses.
GAUGE_HEADER(KITTEST, 64, elements, mouse, Callback);
GAUGE_HEADER(KITQUIET, 2, nullptr, nullptr, nullptr);

TEST_F(GaugeKit, HeaderCarriesNameSizeListsAndTheSharedRoutines) {
  EXPECT_EQ(800u, gauge_KITTEST.gauge_header_version);
  EXPECT_STREQ("KITTEST", gauge_KITTEST.gauge_name);
  EXPECT_EQ(64u, gauge_KITTEST.size_x_mm);
  // The header takes the address of the chain's first pointer, not the element itself, because the
  // host expects a list of pointers.
  EXPECT_EQ(&elements.first, gauge_KITTEST.elements_list);
  EXPECT_EQ(mouse, gauge_KITTEST.mouse_rect);
  EXPECT_EQ(&GaugeQuery, gauge_KITTEST.query_routine);
  EXPECT_EQ(&GaugeDraw, gauge_KITTEST.draw_routine);
  EXPECT_EQ(&GaugeKill, gauge_KITTEST.kill_routine);
  EXPECT_EQ(nullptr, gauge_KITQUIET.gauge_callback) << "no callback: the host calls none";
  ASSERT_NE(nullptr, gauge_KITQUIET.elements_list);
  EXPECT_EQ(nullptr, gauge_KITQUIET.elements_list[0]) << "an empty list, not a null pointer";
}

TEST_F(GaugeKit, ChainLinksInDrawingOrderAndNamesTheOwner) {
  const PELEMENT_HEADER expected[] = {
      reinterpret_cast<PELEMENT_HEADER>(&background), reinterpret_cast<PELEMENT_HEADER>(&needle),
      reinterpret_cast<PELEMENT_HEADER>(&lamp),       reinterpret_cast<PELEMENT_HEADER>(&slider),
      reinterpret_cast<PELEMENT_HEADER>(&tape),       reinterpret_cast<PELEMENT_HEADER>(&ball),
      reinterpret_cast<PELEMENT_HEADER>(&readout)};
  for (unsigned i = 0; i < 7; ++i) {
    EXPECT_EQ(expected[i], FindListElement(elements.first, i)) << i;
    // The elements were built without naming a gauge, so this back pointer shows that handing the
    // chain to GAUGE_HEADER reached the whole chain and not just its head.
    EXPECT_EQ(&gauge_KITTEST, expected[i]->gauge_header) << i;
  }
  EXPECT_EQ(nullptr, readout.next_element) << "the chain ends at its last element";
  EXPECT_EQ(nullptr, FindListElement(elements.first, 7));
}

TEST_F(GaugeKit, BuildersFillWhatTheHostReads) {
  EXPECT_EQ(ELEMENT_TYPE_STATIC_IMAGE, background.element_type);
  EXPECT_EQ(100, background.resource_id);
  EXPECT_EQ(ELEMENT_TYPE_NEEDLE, needle.element_type);
  EXPECT_EQ(32, needle.position.x);
  EXPECT_EQ(4, needle.ofs.y);
  EXPECT_EQ(scale, needle.nonlinearity_table);
  // The builder takes the count from the array itself: scale has two points.
  EXPECT_EQ(2u, needle.nonlinearity_table_size);
  EXPECT_EQ(90, needle.max_degrees_per_tick);
  EXPECT_EQ(IMAGE_USE_TRANSPARENCY, needle.image_flags);
  // The needle is driven by a function, so no token may be left for the host to read.
  EXPECT_EQ(MODULE_VAR_NONE, needle.source_var.id);
  EXPECT_EQ(ICON_SWITCH_TYPE_SET_CUR_ICON, lamp.switch_type);
  EXPECT_EQ(3, lamp.num_icons);
  EXPECT_EQ(1.0, lamp.scale);
  // A token source goes to the host; a function source to the update callback.
  EXPECT_EQ(Token::PANEL_LIGHTS, slider.source_var_y.id);
  EXPECT_EQ(nullptr, slider.update_y_cb);
  EXPECT_NE(nullptr, slider.update_x_cb);
  EXPECT_EQ(-20.0, slider.scale_y);
  EXPECT_EQ(nullptr, tape.update_y_cb);
  EXPECT_EQ(1.0, tape.max_x);
  EXPECT_EQ(nullptr, ball.update_x_cb);
  EXPECT_EQ(10, ball.reference.y);
  EXPECT_EQ(3.0, ball.scale_0);
  EXPECT_EQ(ELEMENT_TYPE_STRING, readout.element_type);
  EXPECT_EQ(4, readout.max_string_length);
  EXPECT_STREQ("Arial", readout.font_name);
  EXPECT_EQ(700, readout.font_weight);
  EXPECT_EQ(0xFFFF00u, readout.fg_color);
}

TEST_F(GaugeKit, ValueCallbacksAnswerAndNeverThrow) {
  g_value = 1.5;
  EXPECT_EQ(1.5, needle.update_cb(&needle));
  EXPECT_EQ(2.0, lamp.update_cb(&lamp)) << "the element is handed on";
  EXPECT_EQ(1.5, ball.update_0_cb(&ball));
  // The catch counter is not reset between tests, so only its growth is compared: one catch for
  // the needle and one for the lamp.
  const unsigned before = GaugeGuardCatches();
  g_throw = true;
  EXPECT_EQ(0.0, needle.update_cb(&needle));
  EXPECT_EQ(-1.0, lamp.update_cb(&lamp)) << "a failing icon shows no image";
  EXPECT_EQ(before + 2, GaugeGuardCatches());
}

TEST_F(GaugeKit, StringTextIsCutToTheHostsBuffer) {
  // Four characters, the readout's limit, plus the terminating null.
  char buffer[5] = "zzzz";
  readout.string = buffer;
  readout.update_cb(&readout);
  EXPECT_STREQ("ABCD", buffer);
  g_throw = true;
  readout.update_cb(&readout);  // the buffer keeps its last text
  EXPECT_STREQ("ABCD", buffer);
  // The readout outlives this test but the buffer does not, so the pointer must not stay behind.
  readout.string = nullptr;
}

TEST_F(GaugeKit, CallbackAndMouseReachTheGaugeAndKeepExceptionsIn) {
  gauge_KITTEST.gauge_callback(&gauge_KITTEST, PANEL_SERVICE_PRE_INSTALL, 7);
  // The mouse function answers 0 here and again below when the click throws, so the host sees no
  // difference.
  EXPECT_EQ(0, mouse[2].mouse_function(nullptr, MOUSE_LEFTSINGLE));
  g_throw = true;
  gauge_KITTEST.gauge_callback(&gauge_KITTEST, PANEL_SERVICE_PRE_KILL, 0);
  EXPECT_EQ(0, mouse[2].mouse_function(nullptr, MOUSE_LEFTSINGLE));
  // Both rounds appear in full, the throwing one included, with the service code, extra value and
  // mouse flags passed on unchanged.
  const std::vector<std::string> expected = {"service 2 7", "click 536870912", "service 12 0",
                                             "click 536870912"};
  EXPECT_EQ(expected, g_calls);
}

TEST_F(GaugeKit, MouseRowsHaveTheHostsShapes) {
  EXPECT_EQ(MOUSE_RECT_USER, mouse[1].rect_type);
  // A tooltip row carries its format text in the function field, so it has to be cast back to be
  // read; the row type tells the two uses apart.
  EXPECT_STREQ("Kit %1!s!", reinterpret_cast<const char*>(mouse[1].mouse_function));
  EXPECT_EQ(1, mouse[1].event_id);
  EXPECT_EQ(args, mouse[1].api_data);
  EXPECT_EQ(MOUSE_RECT_CHILD, mouse[3].rect_type);
  EXPECT_EQ(static_cast<ID>(KeyEvent::KEY_PITOT_HEAT_TOGGLE), mouse[3].event_id);
  // An event row names a key event in place of a function, which is why this field stays null.
  EXPECT_EQ(nullptr, mouse[3].mouse_function);
  EXPECT_EQ(MOUSE_RECT_END_PARENT, mouse[4].rect_type);
  EXPECT_EQ(MOUSE_RECT_EOL, mouse[5].rect_type);

  EXPECT_STREQ("ABCDEFGH", args[0].string_callback(0, 0, nullptr, nullptr, nullptr));
  // Number doubles its source value: 3 gives 6.
  EXPECT_EQ(6.0, args[1].numeric_callback(3, 0, nullptr, nullptr, nullptr));
  EXPECT_EQ(Token::AIRSPEED, args[2].source_var.id);
  EXPECT_EQ(0.5, args[2].scale);
  EXPECT_STREQ("", args[3].string_callback(0, 0, nullptr, nullptr, nullptr)) << "never null";
  g_throw = true;
  // A throwing text function gives the same empty string as one that returns null.
  EXPECT_STREQ("", args[0].string_callback(0, 0, nullptr, nullptr, nullptr));
}

TEST_F(GaugeKit, ElementRoutinesActOnTheFirstGaugesList) {
  GaugeQuery();
  // The 9 is just a recognizable value in place of a resource handle; the fake logs it as
  // "install:9".
  GaugeInstall(reinterpret_cast<PVOID>(9));
  GaugeGenerate(2);
  GaugeDraw();
  const char* const expected[] = {"query", "install:9", "generate:2", "plot"};
  ASSERT_EQ(4u, panels.elementCalls.size());
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(expected[i], panels.elementCalls[i].first) << i;
    EXPECT_EQ(elements.first, panels.elementCalls[i].second) << i;
  }
}

TEST_F(GaugeKit, TokensBindAtTheirMomentAndRefreshOnEveryRead) {
  TokenVar tokens[] = {TOKEN_VAR(Token::PANEL_LIGHTS), TOKEN_VAR(Token::SIM_SPEED)};
  BindTokens(tokens);
  panels.tokens[Token::SIM_SPEED] = 4.0;
  EXPECT_EQ(4.0, ReadToken(&tokens[1]));
  EXPECT_EQ(4.0, ReadToken(&tokens[1]));
  const std::vector<int> bound = {Token::PANEL_LIGHTS, Token::SIM_SPEED};
  // Two reads give two lookups, so nothing is cached. PANEL_LIGHTS was bound but not read, and is
  // absent here.
  const std::vector<int> refreshed = {Token::SIM_SPEED, Token::SIM_SPEED};
  EXPECT_EQ(bound, panels.initialized);
  EXPECT_EQ(refreshed, panels.lookups);
}

// The cases cover both signs, since 2.9 gives 2 and -2.9 gives -2, then NaN as 0 and values on and
// beyond the limits. 2147483647.5 lies above the largest int32 yet must still give it.
TEST(TruncateToInt32, TowardsZeroAndClampedOutsideTheRange) {
  const struct {
    double in;
    SINT32 out;
  } cases[] = {{2.9, 2},
               {-2.9, -2},
               {std::nan(""), 0},
               {1e12, INT32_MAX},
               {-1e12, INT32_MIN},
               {2147483647.5, INT32_MAX},
               {-2147483648.0, INT32_MIN}};
  for (const auto& c : cases) EXPECT_EQ(c.out, TruncateToInt32(c.in)) << c.in;
}

// The example gauge of CONVENTIONS.md (conventions_example.cpp), as the host drives it.
extern GAUGEHDR gauge_LAMPSW;

TEST_F(GaugeKit, TheConventionsExampleWorks) {
  gauge_LAMPSW.gauge_callback(&gauge_LAMPSW, PANEL_SERVICE_PRE_INSTALL, 0);
  PELEMENT_HEADER first = gauge_LAMPSW.elements_list[0];
  // Relies on the lamp being third in the example's chain, at position 2.
  auto* lamp = reinterpret_cast<ELEMENT_ICON*>(FindListElement(first, 2));
  ASSERT_NE(nullptr, lamp);
  // The token has not been set yet, so the fake reads it as 0.0.
  EXPECT_EQ(-1.0, lamp->update_cb(lamp)) << "lights off: no lamp";
  panels.tokens[Token::PANEL_LIGHTS] = 1.0;
  // The same element answers differently without a new binding, because the value function looks
  // the token up again.
  EXPECT_EQ(0.0, lamp->update_cb(lamp));
  MOUSERECT* rows = gauge_LAMPSW.mouse_rect;
  MOUSE_ARG* args = static_cast<MOUSE_ARG*>(rows[1].api_data);
  EXPECT_STREQ("Lights On", args[0].string_callback(0, 0, nullptr, nullptr, nullptr));
  rows[2].mouse_function(nullptr, MOUSE_LEFTSINGLE);
  const FakePanels::SentKey expected[] = {{KeyEvent::KEY_PANEL_LIGHTS_TOGGLE, 0}};
  EXPECT_EQ(std::vector<FakePanels::SentKey>(std::begin(expected), std::end(expected)),
            panels.keyEvents);
  // The lamp and the tooltip share one token variable, so a single binding at pre-install serves
  // both.
  EXPECT_EQ(std::vector<int>{Token::PANEL_LIGHTS}, panels.initialized);
}
