// KMA26: the audio panel. COM/marker/DME/ADF buttons send the host's selections; AUX, MON and
// the beacon test are the gauge's own; the NAV buttons are coupled with the KX155 ident
// switches; the volume knob sets the cockpit sounds' volume (kma26_model).
#include <cstdlib>

#include "gauges/radio_gauge_common.h"
#include "radios/kma26_model.h"
#include "systems/cockpit_sounds.h"

namespace {

enum : ID {
  kFace = 6512,
  kBacklight = 8224,
  kInnerMarker = 8192,
  kMiddleMarker = 8208,
  kOuterMarker = 8240,
  kMicCom1 = 6528,
  kMicCom2 = 6544,
  kButtonLamp = 8256,
};

// Positions in g_elements, counted from the face at 0. Reordering the chain without changing these
// numbers makes ShowElementIf switch the wrong image.
enum : unsigned {
  kBacklightIcon = 1,
  kInnerIcon = 2,
  kMiddleIcon = 3,
  kOuterIcon = 4,
  kMicCom1Icon = 5,
  kMicCom2Icon = 6,
  kFirstLamp = 7,  // lamps 7-16 in Kma26Lamp order
};

constexpr FLAGS32 kButtonFlags = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;
// Holding the button repeats the call and the wheel is accepted too, which the push buttons above
// do not ask for.
constexpr FLAGS32 kKnobFlags =
    MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_DOWN_REPEAT | MOUSE_WHEEL_FLIP;

TokenVar g_nav1Ident = TOKEN_VAR(Token::NAV1_SOUND_TOGGLE);
TokenVar g_nav2Ident = TOKEN_VAR(Token::NAV2_SOUND_TOGGLE);
TokenVar g_dmeAudio = TOKEN_VAR(Token::DME_SOUND_TOGGLE);
TokenVar g_adfAudio = TOKEN_VAR(Token::ADF_SOUND_TOGGLE);
TokenVar g_markerAudio = TOKEN_VAR(Token::MARKER_SOUND_TOGGLE);
TokenVar g_com1 = TOKEN_VAR(Token::COM1_TRANSMIT_SELECT);
TokenVar g_com2 = TOKEN_VAR(Token::COM2_TRANSMIT_SELECT);
TokenVar g_comBoth = TOKEN_VAR(Token::COM_BOTH_RECEIVE);
TokenVar g_avionicsMaster = TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH);
TokenVar g_electrical = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);
TokenVar g_markerBeacon = TOKEN_VAR(Token::MARKER_BEACON_STATE);

// Constant frame for icons with a single image; whether such an icon is seen is decided by
// ShowElementIf in Kma26Update.
double Lit() { return 0.0; }

void ClickAndSend(ID32 event) {
  PlayOnce(RadioClick());
  PanelSendKeyEvent(event, 0);
}

void Com1Mouse(PPIXPOINT, FLAGS32) {
  // A press while COM1 already transmits gives neither a click nor an event; Com2Mouse follows the
  // same rule with its own token.
  if (ReadToken(&g_com1) == 0.0) ClickAndSend(KeyEvent::KEY_COM1_TRANSMIT_SELECT);
}
void Com2Mouse(PPIXPOINT, FLAGS32) {
  if (ReadToken(&g_com2) == 0.0) ClickAndSend(KeyEvent::KEY_COM2_TRANSMIT_SELECT);
}
// Sent without looking at the current state, because the event is a toggle and a second press
// undoes the first.
void ComBothMouse(PPIXPOINT, FLAGS32) { ClickAndSend(KeyEvent::KEY_COM_RECEIVE_ALL_TOGGLE); }

void NavButton(Kx155Unit unit, TokenVar* ident) {
  RadioEventList events{};
  // The model gets the ident state as the host has it now, fills the event list and tells through
  // its result whether to click. The events go out whatever that result is.
  if (Kma26NavButton(&g_kma26, unit, ReadToken(ident), &events)) PlayOnce(RadioClick());
  SendRadioEvents(events);
}
void Nav1Mouse(PPIXPOINT, FLAGS32) { NavButton(Kx155Unit::kRadio1, &g_nav1Ident); }
void Nav2Mouse(PPIXPOINT, FLAGS32) { NavButton(Kx155Unit::kRadio2, &g_nav2Ident); }
void MarkerMouse(PPIXPOINT, FLAGS32) { ClickAndSend(KeyEvent::KEY_MARKER_SOUND_TOGGLE); }
// DME and ADF send their toggle without playing a click here, unlike the marker button above.
void DmeMouse(PPIXPOINT, FLAGS32) { PanelSendKeyEvent(KeyEvent::KEY_RADIO_DME1_IDENT_TOGGLE, 0); }
void AdfMouse(PPIXPOINT, FLAGS32) { PanelSendKeyEvent(KeyEvent::KEY_RADIO_ADF_IDENT_TOGGLE, 0); }
void AuxMouse(PPIXPOINT, FLAGS32) {
  PlayOnce(RadioClick());
  // AUX and MON change a flag in g_kma26 and send nothing to the host; the next Kma26Update passes
  // that state to the step.
  g_kma26.auxSelect = !g_kma26.auxSelect;
}
void MonMouse(PPIXPOINT, FLAGS32) {
  PlayOnce(RadioClick());
  g_kma26.monSelect = !g_kma26.monSelect;
}
void TestMouse(PPIXPOINT, FLAGS32) { g_kma26.beaconTest = !g_kma26.beaconTest; }

void SetVolumes() {
  // The cast drops any fraction of the model's volume, so 42.9 would be passed on as 42.
  const int volume = static_cast<int>(g_kma26.audioVolume);
  SetAudioPanelSoundsVolume(volume);
}

void VolumeMouse(PPIXPOINT, FLAGS32 flags) {
  // The right button raises the volume and anything else lowers it.
  if (flags & MOUSE_RIGHTSINGLE)
    Kma26VolumeUp(&g_kma26);
  else
    Kma26VolumeDown(&g_kma26);
  // Has to follow the model change: the cockpit sounds and the percentage sent to the host are
  // both taken from the new g_kma26 state.
  SetVolumes();
  PanelSendKeyEvent(KeyEvent::KEY_SOUND_SET, static_cast<UINT32>(Kma26VolumePercent(g_kma26)));
}

// Raises the volume whichever button was used, so the flags are ignored.
void VolumeSecondMouse(PPIXPOINT, FLAGS32) {
  Kma26VolumeUp(&g_kma26);
  SetVolumes();
}

// Wraps the model's percentage in a function without parameters, the form g_volumeArgs needs to
// fill the number in the volume tooltip.
double VolumePercent() { return Kma26VolumePercent(g_kma26); }

ELEMENT_STATIC_IMAGE g_face = StaticImage(kFace);
ELEMENT_ICON g_backlight = Icon<Lit>(kBacklight, {0, 0}, 1);
ELEMENT_ICON g_inner = Icon<Lit>(kInnerMarker, {23, 70}, 1);
ELEMENT_ICON g_middle = Icon<Lit>(kMiddleMarker, {23, 47}, 1);
ELEMENT_ICON g_outer = Icon<Lit>(kOuterMarker, {23, 23}, 1);
ELEMENT_ICON g_micCom1 = Icon<Lit>(kMicCom1, {430, 25}, 1);
ELEMENT_ICON g_micCom2 = Icon<Lit>(kMicCom2, {430, 25}, 1);
ELEMENT_ICON g_lampCom1 = Icon<Lit>(kButtonLamp, {193, 36}, 1);
ELEMENT_ICON g_lampCom2 = Icon<Lit>(kButtonLamp, {237, 36}, 1);
ELEMENT_ICON g_lampBoth = Icon<Lit>(kButtonLamp, {281, 36}, 1);
ELEMENT_ICON g_lampNav1 = Icon<Lit>(kButtonLamp, {324, 36}, 1);
ELEMENT_ICON g_lampNav2 = Icon<Lit>(kButtonLamp, {366, 36}, 1);
ELEMENT_ICON g_lampMarker = Icon<Lit>(kButtonLamp, {193, 82}, 1);
ELEMENT_ICON g_lampDme = Icon<Lit>(kButtonLamp, {237, 82}, 1);
ELEMENT_ICON g_lampAdf = Icon<Lit>(kButtonLamp, {281, 82}, 1);
ELEMENT_ICON g_lampAux = Icon<Lit>(kButtonLamp, {324, 82}, 1);
ELEMENT_ICON g_lampMon = Icon<Lit>(kButtonLamp, {366, 82}, 1);
// The order here fixes the positions in the enum above: the ten lamps must stay together and start
// at 7. The two microphone images share one place on the panel, as only one is shown at a time.
ElementChain g_elements(g_face, g_backlight, g_inner, g_middle, g_outer, g_micCom1, g_micCom2,
                        g_lampCom1, g_lampCom2, g_lampBoth, g_lampNav1, g_lampNav2, g_lampMarker,
                        g_lampDme, g_lampAdf, g_lampAux, g_lampMon);

MOUSE_ARG g_volumeArgs[] = {MOUSE_NUMBER_ARG(VolumePercent), MOUSE_ARG_END};

// Pairs a tooltip with a 37 by 37 pixel area given by its top left corner: the COM1 button at 186,
// 13 covers x 186 to 222 and y 13 to 49.
#define KMA26_BUTTON(TIP, X, Y, FN)   \
  MOUSE_TOOLTIP_ROW(TIP, 0, nullptr), \
      MOUSE_FUNCTION_ROW(X, Y, 37, 37, CURSOR_HAND, kButtonFlags, FN)
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 520, 120),
    KMA26_BUTTON("Com1 Select Button", 186, 13, Com1Mouse),
    KMA26_BUTTON("Com2 Select Button", 230, 13, Com2Mouse),
    KMA26_BUTTON("Com Both Select Button", 274, 13, ComBothMouse),
    KMA26_BUTTON("Nav1 Select Button", 317, 13, Nav1Mouse),
    KMA26_BUTTON("Nav2 Select Button", 360, 13, Nav2Mouse),
    KMA26_BUTTON("Marker Beacons Select Button", 186, 59, MarkerMouse),
    KMA26_BUTTON("DME Select Button", 230, 59, DmeMouse),
    KMA26_BUTTON("ADF Select Button", 274, 59, AdfMouse),
    KMA26_BUTTON("Aux Select Button", 317, 59, AuxMouse),
    KMA26_BUTTON("Mon Select Button", 360, 59, MonMouse),
    KMA26_BUTTON("Test Beacon Lights Button", 63, 13, TestMouse),
    MOUSE_TOOLTIP_ROW("Volume Control (%1!3.0f! %%)", 1, g_volumeArgs),
    MOUSE_FUNCTION_ROW(452, 40, 30, 30, CURSOR_HAND, kKnobFlags, VolumeMouse),
    MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kKnobFlags, VolumeSecondMouse),
    MOUSE_LIST_END,
};
#undef KMA26_BUTTON

Kma26HostAudio ReadHostAudio() {
  // The values are matched to the struct's fields by position, so the order NAV1, NAV2, DME, ADF
  // must be kept. Install and update both read through here and so see the same four tokens.
  return {ReadToken(&g_nav1Ident), ReadToken(&g_nav2Ident), ReadToken(&g_dmeAudio),
          ReadToken(&g_adfAudio)};
}

// Collects the host's state into one input, lets the model step once, then sets sounds and images
// from the outputs alone. A new input belongs before the Kma26Step call, a new image after it.
void Kma26Update() {
  Kma26Inputs in{};
  in.audio = ReadHostAudio();
  in.avionicsMaster = ReadToken(&g_avionicsMaster);
  in.electrical = ReadToken(&g_electrical);
  in.com1 = ReadToken(&g_com1);
  in.com2 = ReadToken(&g_com2);
  in.comBoth = ReadToken(&g_comBoth);
  in.marker = ReadToken(&g_markerAudio);
  in.markerBeacon = ReadToken(&g_markerBeacon);
  in.avionicsLight = AvionicsLightOn();
  // The KX155 radios' state goes in beside the inputs because the NAV buttons depend on the
  // radios' ident switches as well as on the host's tokens.
  const Kma26Outputs out = Kma26Step(&g_kma26, g_kx155, in);
  // The step returns a number of clicks, so several can be asked for in one update and zero plays
  // none.
  for (int i = 0; i < out.clicks; ++i) PlayOnce(RadioClick());
  PELEMENT_HEADER first = g_elements.first;
  // Both icons hang on one flag with opposite sense, so exactly one of COM1 and COM2 is marked as
  // the microphone's radio.
  ShowElementIf(first, kMicCom1Icon, out.micOnCom1);
  ShowElementIf(first, kMicCom2Icon, !out.micOnCom1);
  // Lamp i is at position 7 + i: lamp 0 is COM1 at 7 and lamp 9 is MON at 16.
  for (int i = 0; i < kKma26LampCount; ++i) ShowElementIf(first, kFirstLamp + i, out.lamp[i]);
  ShowElementIf(first, kInnerIcon, out.marker[kMarkerInner]);
  ShowElementIf(first, kMiddleIcon, out.marker[kMarkerMiddle]);
  ShowElementIf(first, kOuterIcon, out.marker[kMarkerOuter]);
  ShowElementIf(first, kBacklightIcon, out.backlight);
}

void Kma26GaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      // Hands the host's current audio selections to the model before the first update steps it.
      Kma26Install(&g_kma26, ReadHostAudio());
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      Kma26Update();
      break;
    default:
      break;
  }
}

}  // namespace

GAUGE_HEADER(KMA26, 520, g_elements, g_mouse, Kma26GaugeCallback);
