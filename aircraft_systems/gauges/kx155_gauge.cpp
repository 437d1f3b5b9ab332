// KX155_1, KX155_2: the COM/NAV radios. The host keeps the frequencies; the gauges keep the
// power knob (with squelch test), the ident switch and the frequencies saved while a radio is
// off (kx155_model).
#include <cstring>

#include "gauges/radio_gauge_common.h"
#include "radios/kma26_model.h"
#include "radios/kx155_model.h"
#include "systems/cockpit_sounds.h"

namespace {

enum : ID {
  kRadio1Face = 6208,
  kRadio2Face = 6224,
  kIdentPulled = 6240,
  kComBacklight = 6272,
  kNavBacklight = 6288,
  kPowerKnob = 6256,  // three frames: off, on, squelch test
};

// Element positions (0 = the face).
enum : unsigned {
  // The four windows must stay consecutive, because Kx155Update shows or hides them in one loop
  // from the first to the last. The power knob, at position 8, has no name here as it is never
  // hidden.
  kComStandbyText = 1,
  kComActiveText = 2,
  kNavStandbyText = 3,
  kNavActiveText = 4,
  kIdentSwitch = 5,
  kNavBacklightIcon = 6,
  kComBacklightIcon = 7,
};

constexpr UINT32 kCentredLine = 0x25;  // DT_CENTER | DT_VCENTER | DT_SINGLELINE
const TextLook kWindowLook = {0x0B7AC0, kGlass, 0x00FFFF, "QUARTZ", 400, 22, kCentredLine};
constexpr FLAGS32 kKnobFlags =
    MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_DOWN_REPEAT | MOUSE_WHEEL_FLIP;
constexpr FLAGS32 kButtonFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;

// The host's tokens of one radio set.
struct RadioTokens {
  TokenVar comActive, comStandby, navActive, navStandby, comSelect, ident;
};
// Indexed by Index(U), radio 1 first, and filled by position, so each row must keep the field
// order of RadioTokens. The host's names for the first COM radio carry no number.
RadioTokens g_tokens[2] = {
    {TOKEN_VAR(Token::COM_FREQUENCY), TOKEN_VAR(Token::COM_STBY_FREQUENCY),
     TOKEN_VAR(Token::NAV1_FREQUENCY), TOKEN_VAR(Token::NAV1_STBY_FREQUENCY),
     TOKEN_VAR(Token::COM1_TRANSMIT_SELECT), TOKEN_VAR(Token::NAV1_SOUND_TOGGLE)},
    {TOKEN_VAR(Token::COM2_FREQUENCY), TOKEN_VAR(Token::COM2_STBY_FREQUENCY),
     TOKEN_VAR(Token::NAV2_FREQUENCY), TOKEN_VAR(Token::NAV2_STBY_FREQUENCY),
     TOKEN_VAR(Token::COM2_TRANSMIT_SELECT), TOKEN_VAR(Token::NAV2_SOUND_TOGGLE)},
};
TokenVar g_comBoth = TOKEN_VAR(Token::COM_BOTH_RECEIVE);
TokenVar g_avionicsMaster = TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH);

// The knob and button events of one radio, in the mouse table's order.
struct KnobEvents {
  ID32 comWholeDown, comWholeUp, comFractDown, comFractUp;
  ID32 navWholeDown, navWholeUp, navFractDown, navFractUp;
  ID32 comTransfer, navTransfer;
};
// Also filled by position: in every pair the decreasing event comes before the increasing one, and
// swapping two entries would make a knob turn backwards without any compiler error.
constexpr KnobEvents kKnobEvents[2] = {
    {KeyEvent::KEY_COM_RADIO_WHOLE_DEC, KeyEvent::KEY_COM_RADIO_WHOLE_INC,
     KeyEvent::KEY_COM_RADIO_FRACT_DEC, KeyEvent::KEY_COM_RADIO_FRACT_INC,
     KeyEvent::KEY_NAV1_RADIO_WHOLE_DEC, KeyEvent::KEY_NAV1_RADIO_WHOLE_INC,
     KeyEvent::KEY_NAV1_RADIO_FRACT_DEC, KeyEvent::KEY_NAV1_RADIO_FRACT_INC,
     KeyEvent::KEY_COM_RADIO_SWAP, KeyEvent::KEY_NAV1_RADIO_SWAP},
    {KeyEvent::KEY_COM2_RADIO_WHOLE_DEC, KeyEvent::KEY_COM2_RADIO_WHOLE_INC,
     KeyEvent::KEY_COM2_RADIO_FRACT_DEC, KeyEvent::KEY_COM2_RADIO_FRACT_INC,
     KeyEvent::KEY_NAV2_RADIO_WHOLE_DEC, KeyEvent::KEY_NAV2_RADIO_WHOLE_INC,
     KeyEvent::KEY_NAV2_RADIO_FRACT_DEC, KeyEvent::KEY_NAV2_RADIO_FRACT_INC,
     KeyEvent::KEY_COM2_RADIO_SWAP, KeyEvent::KEY_NAV2_RADIO_SWAP},
};

// Maps a radio to its row in the two-element tables. Anything but radio 1 gives 1, so the result
// cannot leave their range.
constexpr int Index(Kx155Unit u) { return u == Kx155Unit::kRadio1 ? 0 : 1; }

// A frequency window: the text while powered, the raw token value as the element's value.
template <Kx155Unit U, TokenVar RadioTokens::*Which>
double WindowText(ELEMENT_STRING* e) {
  // The member pointer picks the token at compile time, so this one template serves all eight
  // windows, four on each radio.
  TokenVar* token = &(g_tokens[Index(U)].*Which);
  const double raw = ReadToken(token);
  // The text is written straight into the element's own buffer, which may be absent; the value is
  // returned either way. The extra 1 makes room for the terminator: a length of 7 gives a size of
  // 8.
  if (e && e->string)
    Kx155WindowText(Kx155(U), ReadBcdToken(token), e->string, e->max_string_length + 1u);
  return raw;
}

template <Kx155Unit U>
double PowerKnobFrame() {
  // The power state is used directly as the frame, so its values must keep the order of the knob's
  // images: off, on, squelch test.
  return Kx155(U).power;
}

double Lit() { return 0.0; }

template <Kx155Unit U>
void KnobMouse(FLAGS32 flags, ID32 down, ID32 up) {
  // A radio that is off ignores its knobs, so the frequencies held by the host cannot be changed
  // from a dark panel.
  if (Kx155(U).power == kKx155Off) return;
  PanelSendKeyEvent(flags & MOUSE_RIGHTSINGLE ? up : down, 0);
}

// Makes two callbacks for each knob. NAME goes by the button pressed, while NAMESecond passes
// MOUSE_RIGHTSINGLE whatever was pressed and so sends the increasing event: on radio 1,
// ComWholeMouseSecond sends KEY_COM_RADIO_WHOLE_INC. Both go through KnobMouse and so keep its
// power check.
#define KX155_KNOB(NAME, DOWN, UP)                                                         \
  template <Kx155Unit U>                                                                   \
  void NAME(PPIXPOINT, FLAGS32 flags) {                                                    \
    KnobMouse<U>(flags, kKnobEvents[Index(U)].DOWN, kKnobEvents[Index(U)].UP);             \
  }                                                                                        \
  template <Kx155Unit U>                                                                   \
  void NAME##Second(PPIXPOINT, FLAGS32) {                                                  \
    KnobMouse<U>(MOUSE_RIGHTSINGLE, kKnobEvents[Index(U)].DOWN, kKnobEvents[Index(U)].UP); \
  }
KX155_KNOB(ComWholeMouse, comWholeDown, comWholeUp)
KX155_KNOB(ComFractMouse, comFractDown, comFractUp)
KX155_KNOB(NavWholeMouse, navWholeDown, navWholeUp)
KX155_KNOB(NavFractMouse, navFractDown, navFractUp)
#undef KX155_KNOB

template <Kx155Unit U>
void PowerMouse(PPIXPOINT, FLAGS32 flags) {
  // The right button works the squelch test and returns at once, so it neither plays the switch
  // sound nor touches the power events.
  if (flags & MOUSE_RIGHTSINGLE) {
    Kx155SquelchClick(&Kx155(U));
    return;
  }
  // The two radios use different sounds for the same action: the radio click on the first, the
  // switch click on the second.
  PlayOnce(U == Kx155Unit::kRadio1 ? RadioClick() : SwitchClick());
  RadioEventList events{};
  // The model changes the power state and lists what the host must be told; nothing reaches the
  // host until SendRadioEvents.
  Kx155PowerClick(&Kx155(U), U, &events);
  SendRadioEvents(events);
}

template <Kx155Unit U>
void PowerSecondMouse(PPIXPOINT, FLAGS32) {
  // Squelch test whichever button was used; power can be switched only from the knob's main area.
  Kx155SquelchClick(&Kx155(U));
}

template <Kx155Unit U>
void IdentMouse(PPIXPOINT, FLAGS32) {
  RadioEventList events{};
  // The ident switch and the audio panel's NAV button govern the same host sound, so the model is
  // given both the host's current state and the panel's selection for this radio. navAudio must be
  // indexed in the same order as the radios.
  Kx155IdentClick(&Kx155(U), U, ReadToken(&g_tokens[Index(U)].ident), g_kma26.navAudio[Index(U)],
                  &events);
  SendRadioEvents(events);
}

template <Kx155Unit U>
void ComTransferMouse(PPIXPOINT, FLAGS32) {
  // The host holds both frequencies and does the swap itself, so one event is enough. A radio that
  // is off ignores the button, as does the NAV transfer below.
  if (Kx155(U).power != kKx155Off) PanelSendKeyEvent(kKnobEvents[Index(U)].comTransfer, 0);
}

template <Kx155Unit U>
void NavTransferMouse(PPIXPOINT, FLAGS32) {
  if (Kx155(U).power != kKx155Off) PanelSendKeyEvent(kKnobEvents[Index(U)].navTransfer, 0);
}

// Declared ahead because the update needs the element chains, while the chains can only be defined
// after the callbacks their elements use.
PELEMENT_HEADER Kx155First(Kx155Unit u);

// One pass for one radio: read the host's tokens, step the model, then apply its sound, images and
// events. The template argument selects tokens, model state, sound and chain together, so the two
// radios never mix.
template <Kx155Unit U>
void Kx155Update() {
  RadioTokens& t = g_tokens[Index(U)];
  // Filled by position. The two active frequencies are read as BCD and the switches as plain
  // numbers, so changing the order would pass values of the wrong kind.
  const Kx155Inputs in{ReadToken(&g_comBoth),        ReadToken(&t.comSelect),
                       ReadToken(&g_avionicsMaster), ReadBcdToken(&t.comActive),
                       ReadBcdToken(&t.navActive),   AvionicsLightOn()};
  const Kx155Outputs out = Kx155Step(&Kx155(U), U, in);
  // Each radio has its own static sound, so both can be in different states at the same time.
  ApplySound(g_cockpitSounds.comStaticSound[Index(U)], out.staticSound);
  PELEMENT_HEADER first = Kx155First(U);
  // Runs over positions 1 to 4 inclusive: the standby and active windows of COM and NAV appear and
  // vanish together.
  for (unsigned n = kComStandbyText; n <= kNavActiveText; ++n)
    ShowElementIf(first, n, out.windowsShown);
  // One flag drives both backlights, so the COM and NAV halves are lit or dark together.
  ShowElementIf(first, kNavBacklightIcon, out.overlaysShown);
  ShowElementIf(first, kComBacklightIcon, out.overlaysShown);
  SendRadioEvents(out.events);
  // The icon is the switch in its pulled position; hiding it leaves the switch as drawn on the
  // face.
  ShowElementIf(first, kIdentSwitch, out.identShown);
}

template <Kx155Unit U>
void Kx155GaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      // If the host already has the ident sound on when the gauge is installed, the switch starts
      // pulled to agree with it. Otherwise the model's value is left alone.
      if (ReadToken(&g_tokens[Index(U)].ident) == 1.0) Kx155(U).identSwitch = 1;
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      Kx155Update<U>();
      break;
    // Frequencies saved while the radio was off go back to the host before the gauge disappears,
    // as there is no later update to send them. The braces confine the initialised local to this
    // case.
    case PANEL_SERVICE_PRE_KILL: {
      RadioEventList events{};
      Kx155RestoreSaved(&Kx155(U), U, &events);
      SendRadioEvents(events);
      break;
    }
    default:
      break;
  }
}

// One radio's face and mouse table (the two differ in face, values and tooltips).
#define KX155_FACE(N, U, FACE, COM, NAV, COM_TRANSFER, NAV_TRANSFER)                        \
  ELEMENT_STATIC_IMAGE g_face##N = StaticImage(FACE);                                       \
  ELEMENT_STRING g_comStandby##N =                                                          \
      String<WindowText<U, &RadioTokens::comStandby>>({145, 21}, {96, 31}, 7, kWindowLook); \
  ELEMENT_STRING g_comActive##N =                                                           \
      String<WindowText<U, &RadioTokens::comActive>>({38, 21}, {96, 31}, 7, kWindowLook);   \
  ELEMENT_STRING g_navStandby##N =                                                          \
      String<WindowText<U, &RadioTokens::navStandby>>({406, 21}, {96, 31}, 7, kWindowLook); \
  ELEMENT_STRING g_navActive##N =                                                           \
      String<WindowText<U, &RadioTokens::navActive>>({292, 21}, {96, 31}, 7, kWindowLook);  \
  ELEMENT_ICON g_ident##N = Icon<Lit>(kIdentPulled, {313, 127}, 1);                         \
  ELEMENT_ICON g_navLight##N = Icon<Lit>(kNavBacklight, {358, 84}, 1);                      \
  ELEMENT_ICON g_comLight##N = Icon<Lit>(kComBacklight, {96, 84}, 1);                       \
  ELEMENT_ICON g_power##N = Icon<PowerKnobFrame<U>>(kPowerKnob, {45, 127}, 3);              \
  ElementChain g_elements##N(g_face##N, g_comStandby##N, g_comActive##N, g_navStandby##N,   \
                             g_navActive##N, g_ident##N, g_navLight##N, g_comLight##N,      \
                             g_power##N);                                                   \
  MOUSERECT g_mouse##N[] = {                                                                \
      MOUSE_PARENT_ROW(0, 0, 520, 165),                                                     \
      MOUSE_TOOLTIP_ROW("Set " COM " Whole Frequency", 0, nullptr),                         \
      MOUSE_FUNCTION_ROW(162, 84, 27, 65, CURSOR_HAND, kKnobFlags, ComWholeMouse<U>),       \
      MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kKnobFlags, ComWholeMouseSecond<U>), \
      MOUSE_TOOLTIP_ROW("Set " COM " Fractional Frequency", 0, nullptr),                    \
      MOUSE_FUNCTION_ROW(195, 84, 27, 65, CURSOR_HAND, kKnobFlags, ComFractMouse<U>),       \
      MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kKnobFlags, ComFractMouseSecond<U>), \
      MOUSE_TOOLTIP_ROW("Set " NAV " Whole Frequency", 0, nullptr),                         \
      MOUSE_FUNCTION_ROW(423, 84, 27, 65, CURSOR_HAND, kKnobFlags, NavWholeMouse<U>),       \
      MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kKnobFlags, NavWholeMouseSecond<U>), \
      MOUSE_TOOLTIP_ROW("Set " NAV " Fractional Frequency", 0, nullptr),                    \
      MOUSE_FUNCTION_ROW(460, 84, 27, 65, CURSOR_HAND, kKnobFlags, NavFractMouse<U>),       \
      MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kKnobFlags, NavFractMouseSecond<U>), \
      MOUSE_TOOLTIP_ROW("Power Switch", 0, nullptr),                                        \
      MOUSE_FUNCTION_ROW(29, 112, 50, 50, CURSOR_HAND, kKnobFlags, PowerMouse<U>),          \
      MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kKnobFlags, PowerSecondMouse<U>),    \
      MOUSE_TOOLTIP_ROW("Ident Switch", 0, nullptr),                                        \
      MOUSE_FUNCTION_ROW(298, 112, 50, 50, CURSOR_HAND, kButtonFlags, IdentMouse<U>),       \
      MOUSE_TOOLTIP_ROW(COM_TRANSFER, 0, nullptr),                                          \
      MOUSE_FUNCTION_ROW(87, 69, 50, 50, CURSOR_HAND, kButtonFlags, ComTransferMouse<U>),   \
      MOUSE_TOOLTIP_ROW(NAV_TRANSFER, 0, nullptr),                                          \
      MOUSE_FUNCTION_ROW(348, 69, 50, 50, CURSOR_HAND, kButtonFlags, NavTransferMouse<U>),  \
      MOUSE_LIST_END,                                                                       \
  };

// The number is pasted onto the variable names, giving g_elements1 and g_mouse1 for the first
// radio, while the unit binds every callback to that radio's state and tokens. The chain inside
// the macro must keep the order of the position enum, which holds for both radios.
KX155_FACE(1, Kx155Unit::kRadio1, kRadio1Face, "Com1", "Nav1", "Transfer Com1 Frequency Button",
           "Transfer Nav1 Frequency Button")
KX155_FACE(2, Kx155Unit::kRadio2, kRadio2Face, "Com2", "Nav2", "Transfer Com2 Frequency Switch",
           "Transfer Nav2 Frequency Switch")
#undef KX155_FACE

PELEMENT_HEADER Kx155First(Kx155Unit u) {
  // Follows the same rule as Index: anything but radio 1 means the second chain.
  return u == Kx155Unit::kRadio1 ? g_elements1.first : g_elements2.first;
}

}  // namespace

// Two separate gauges from one callback template: each gets its own chain, mouse table and
// instantiation, so either can be installed, updated or closed without running the other's code.
GAUGE_HEADER(KX155_1, 313, g_elements1, g_mouse1, Kx155GaugeCallback<Kx155Unit::kRadio1>);
GAUGE_HEADER(KX155_2, 313, g_elements2, g_mouse2, Kx155GaugeCallback<Kx155Unit::kRadio2>);
