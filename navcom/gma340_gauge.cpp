/*
 * Runs the audio panel gauge: lamps, mouse areas, key commands, marker tones and volume. Mouse
 * areas and polled keys both end in RunCommand, which has the model change g_audioPanel and then
 * carries out the click and tones it returns; volume commands go to the service module instead.
 * Each active pre-update gathers host and systems-block values for Gma340Update and carries out
 * the resulting tones and key events. g_panel holds the links and once-only flags that all
 * instances share. Connect must bind the tokens before it initialises the model, and pre-install
 * must open the sounds before setting their volume.
 */
#include "gma340_gauge.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "gauge_host/gauge_kit.h"
#include "gauge_module.h"
#include "gma340_model.h"
#include "host_env.h"
#include "host_vars.h"
#include "instance_registry.h"
#include "navcom_connect.h"
#include "navcom_keys.h"
#include "navcom_settings.h"
#include "navcom_sounds.h"
#include "settings.h"
#include "shared_systems_block.h"
#include "sound.h"

namespace {

const int kDesignWidth = 500;
const int kDesignHeight = 100;
const uint32_t kVolumeFirstValue = 0x10028;
const uint32_t kVolumeSecondValue = 0x10029;
const uint32_t kAudioRecordValue = 0x1002A;

// One record serves every instance of the gauge. Being static it starts zeroed, so both once-only
// flags begin unset.
struct Gma340Unit {
  GaugeInstanceRegistry instances;
  int keyClient;
  GlobalDllLink globalDll;
  int audioRecordSent;  // the 1103 record goes back once per library lifetime
  int settingsRead;
};
Gma340Unit g_panel;
AudioPanelState& S() { return g_audioPanel; }
char g_volumeText[24];

// Connect reads the avionics circuit token as g_tokens[1], so the order of the entries matters.
TokenVar g_tokens[] = {TOKEN_VAR(Token::PANEL_LIGHTS), TOKEN_VAR(Token::AVIONICS_CIRCUIT_ON)};

// The host's audio tokens in the preamble's order: 354, 874, 875, 877, 878, 876, 881, 879, 880.
Gma340HostAudio ReadHostAudio() {
  // Values are assigned by position, so kNavcomAudioTokens must keep its order. Position 2, token
  // 875, has no field in the result, which is why nav1 comes from v[3].
  int v[kNavcomAudioTokenCount];
  for (int i = 0; i < kNavcomAudioTokenCount; ++i)
    v[i] = TruncateToInt32(HostVarLookup(kNavcomAudioTokens[i]));
  Gma340HostAudio a{};
  a.marker = v[0];
  a.com1 = v[1];
  a.nav1 = v[3];
  a.nav2 = v[4];
  a.bothComs = v[5];
  a.hostMarker = v[6];
  a.dme = v[7];
  a.adf = v[8];
  return a;
}

const int kToneEntries[] = {kToneMiddle, kToneInner, kToneOuter};

// Carries out the operations in the order the model listed them, since a stop and a play may name
// the same entry.
void CarryOut(const Gma340ToneOps& t) {
  for (int i = 0; i < t.count; ++i) {
    SoundNode* node = SoundEntryNode(t.ops[i].entry);
    if (!node) continue;  // a tone that did not load stays silent
    if (t.ops[i].play)
      SoundPlay(node, 1);
    else
      SoundStop(node);
  }
}

// Gives all three marker tones the same volume. It reaches only loaded entries, so a call before
// the sound set is open changes nothing.
void ApplyMarkerVolume(int v) {
  const int32_t hundredths = Gma340MarkerVolume(v);
  for (int entry : kToneEntries)
    if (SoundNode* node = SoundEntryNode(entry)) SoundSetVolume(node, hundredths);
}

int QueryVolume(uint32_t id) {
  const ServiceModule* srv = BoundServiceModule();
  int32_t v = kGma340DefaultVolume;
  // The default is set again on failure, because the query may have written to v before it failed.
  // Callers therefore get a usable number even without a module.
  if (!srv || srv->srvQuery(id, &v) != 1) v = kGma340DefaultVolume;
  return v;
}

void Click() {
  if (SoundNode* node = SoundEntryNode(kGma340ClickEntry)) {
    // Stopping first lets a click that is still sounding start again from a new press.
    SoundStop(node);
    SoundPlay(node, 0);
  }
}

void Volume(int code) {
  const ServiceModule* srv = BoundServiceModule();
  if (!srv) return;
  // Both current volumes are read before any new value is written, so the step is worked out from
  // one consistent starting point.
  const Gma340VolumeStep st =
      Gma340Volume(code, QueryVolume(kSrvQueryVolume1), QueryVolume(kSrvQueryVolume2));
  srv->srvSetValue(kVolumeFirstValue, &st.firstWord);
  srv->srvSetValue(kVolumeFirstValue, &st.secondWord);
  srv->srvSetValue(kVolumeSecondValue, &st.thirdWord);
  ApplyMarkerVolume(st.markerVolume);
}

// The common end of key commands and mouse areas. Volume codes return early because their values
// live in the service module; the other codes go to the model, which changes the panel state
// before any sound is made.
void RunCommand(int code) {
  if (code == kGmaVolumeDown || code == kGmaVolumeUp) {
    Volume(code);
    return;
  }
  const Gma340CommandResult r = Gma340Command(&S(), code, S().lastMarker);
  if (r.click) Click();
  CarryOut(r.tones);
}

// --- key commands, in their binding order ------------------------------------------------------

const NavcomKeyCommand kKeyCommands[] = {
    {"340_COM1", kGmaCom1},
    {"340_COM2", kGmaCom2},
    {"340_NAV1", kGmaNav1},
    {"340_NAV2", kGmaNav2},
    {"340_DME", kGmaDme},
    {"340_ADF", kGmaAdf},
    {"340_MKR", kGmaMarker},
    {"340_COM1TX", kGmaCom1Tx},
    {"340_COM2TX", kGmaCom2Tx},
    {"340_TEST", kGmaTest},
    {"340_SENS", kGmaSens},
    {"340_VOLUME_DEC", kGmaVolumeDown},
    {"340_VOLUME_INC", kGmaVolumeUp},
};
// Binding and polling are both given this table and count, so a new command needs only a new row.
const int kKeyCommandCount = sizeof kKeyCommands / sizeof kKeyCommands[0];

// The callback takes no arguments, so it finds its client through g_panel.
void QVX_SRVAPI Gma340KeyPoll(void) {
  GuardedRun([&] {
    NavcomPollKeyCommands(g_panel.keyClient, kKeyCommands, kKeyCommandCount, RunCommand);
  });
}

void Gma340KeyCommands(const char* iniFile) {
  NavcomBindKeyCommands(g_panel.keyClient, iniFile, kKeyCommands, kKeyCommandCount);
}

// The once-per-library audio record: offset 16 takes half the float at 48, words 20 and 52 clear.
void SendAudioRecordOnce(const ServiceModule* srv) {
  if (g_panel.audioRecordSent) return;
  // Set before the query, so a query that fails is not repeated on a later connect.
  g_panel.audioRecordSent = 1;
  unsigned char record[kSrvAudioRecordSize] = {};
  if (srv->srvQuery(kSrvQueryAudioRecord, record) != 1) return;
  float f48;
  // The record is a plain byte array, so memcpy moves the float without alignment or aliasing
  // trouble. A value of 0.8 at offset 48 puts 0.4 at offset 16; the bytes not changed here go back
  // as they were read.
  std::memcpy(&f48, record + 48, sizeof f48);
  const float half = f48 * 0.5f;
  std::memcpy(record + 16, &half, sizeof half);
  const uint32_t zero = 0;
  std::memcpy(record + 20, &zero, sizeof zero);
  std::memcpy(record + 52, &zero, sizeof zero);
  srv->srvSetValue(kAudioRecordValue, record);
}

// --- host services ------------------------------------------------------------------------------

void Connect(PGAUGEHDR gauge, UINT32 extra) {
  NavcomConnectPreamble(gauge, extra, &g_panel.instances);
  BindTokens(g_tokens);
  g_panel.globalDll = GlobalDllLinkTake();
  if (BindServiceModule(kServiceModuleMinVersion) == 1) {
    // The order counts: opening yields the client, the bindings are attached to it, and only then
    // is it activated, so polling starts with the commands in place.
    g_panel.keyClient = KeyClientOpen(Gma340KeyPoll);
    Gma340KeyCommands(kGma340IniFile);
    KeyClientActivate(g_panel.keyClient);
    SendAudioRecordOnce(BoundServiceModule());
  }
  // Outside the bind branch, unlike the key client, so the settings are loaded even when no
  // service module is found.
  if (!g_panel.settingsRead) {
    LoadSettingsSection(0, nullptr, kGma340IniFile, kNavcomTypeGma340);
    g_panel.settingsRead = 1;
  }
  // Runs on every connect, so reconnecting initialises the shared panel state again. The token it
  // reads was bound at the top of this function.
  Gma340Init(&S(), ReadToken(&g_tokens[1]));
}

void PreInstall(PGAUGEHDR gauge, UINT32 extra) {
  InstanceRegister(gauge, &g_panel.instances);
  // For this service, extra carries the module handle from which the sounds are opened. The volume
  // call must follow, because it skips entries that have no sound node yet.
  SoundSetOpen(0, reinterpret_cast<HMODULE>(static_cast<uintptr_t>(extra)));
  ApplyMarkerVolume(QueryVolume(kSrvQueryVolume1));
}

void PreUpdate(PGAUGEHDR gauge) {
  // An instance that is not given the active role leaves here, so it neither advances the shared
  // state nor sends key events.
  if (!InstanceTakeActive(gauge, &g_panel.instances)) return;
  InitHostVarsBase();
  const SharedSystemsBlock* block = NavcomSharedBlock();
  Gma340Inputs in{};
  // A missing block also yields zero power and light, so this flag lets the model tell absence
  // from a block that reports zero.
  in.blockPresent = block != nullptr;
  in.avionicsPower = block ? block->avionicsPower : 0;
  in.avionicsLight = block ? block->avionicsLight : 0;
  in.globalLinkPresent = GlobalDllLinkPresent(g_panel.globalDll);
  // The state byte is read only once the link is known to be present; otherwise the pointer must
  // not be followed.
  in.globalLinkState = in.globalLinkPresent ? *g_panel.globalDll.stateByte : 0;
  in.audio = ReadHostAudio();
  Gma340ToneOps tones;
  const Gma340HostEvents e = Gma340Update(&S(), in, &tones);
  CarryOut(tones);
  // The events go out after the model has finished, so the host values in this pass's input were
  // all read before any of them was sent.
  for (int i = 0; i < e.count; ++i) PanelSendKeyEvent(e.events[i], 1);
}

void Disconnect() {
  SoundSetClose(0);
  // A client is opened only after a successful bind, so without a module there is nothing to
  // close.
  if (BoundServiceModule()) KeyClientClose(&g_panel.keyClient);
}

// --- elements -----------------------------------------------------------------------------------

double LitBezelValue() { return S().lit == 0.0 ? 0.0 : -1.0; }
// An icon callback has no argument to say which lamp it serves, so the field is a template
// argument and each lamp gets its own function.
template <int AudioPanelState::*Field>
double LampValue() {
  return Gma340SelectionLamp(&S(), S().*Field);
}
// Type is 1 for the outer, 2 for the middle and 3 for the inner marker, as the three marker icons
// below use it. The lamps and RunCommand work from the same lastMarker.
template <int Type>
double MarkerValue() {
  return Gma340MarkerLamp(&S(), Type, S().lastMarker);
}

using P = AudioPanelState;
// Also the scale reference for VolumeKnob, which reads the width of this element's final image.
ELEMENT_STATIC_IMAGE g_bezel = StaticImage(kGmaBezelBitmap);
ELEMENT_ICON g_litBezel = Icon<LitBezelValue>(kGmaLitBezelBitmap, {0, 0}, 1);
ELEMENT_ICON g_mkr = Icon<LampValue<&P::markerAudio>>(kGmaSelectionLampBitmap, {83, 13}, 1);
ELEMENT_ICON g_com1 = Icon<LampValue<&P::com1Receive>>(kGmaSelectionLampBitmap, {128, 13}, 1);
ELEMENT_ICON g_com2 = Icon<LampValue<&P::com2Receive>>(kGmaSelectionLampBitmap, {170, 13}, 1);
ELEMENT_ICON g_nav1 = Icon<LampValue<&P::nav1Audio>>(kGmaSelectionLampBitmap, {268, 13}, 1);
ELEMENT_ICON g_nav2 = Icon<LampValue<&P::nav2Audio>>(kGmaSelectionLampBitmap, {311, 13}, 1);
ELEMENT_ICON g_dme = Icon<LampValue<&P::dmeAudio>>(kGmaSelectionLampBitmap, {352, 13}, 1);
ELEMENT_ICON g_adf = Icon<LampValue<&P::adfAudio>>(kGmaSelectionLampBitmap, {393, 13}, 1);
ELEMENT_ICON g_com1Tx = Icon<LampValue<&P::com1Transmit>>(kGmaSelectionLampBitmap, {128, 48}, 1);
ELEMENT_ICON g_com2Tx = Icon<LampValue<&P::com2Transmit>>(kGmaSelectionLampBitmap, {170, 48}, 1);
ELEMENT_ICON g_sensLow = Icon<LampValue<&P::sensLower>>(kGmaSelectionLampBitmap, {77, 61}, 1);
ELEMENT_ICON g_sensUp = Icon<LampValue<&P::sensUpper>>(kGmaSelectionLampBitmap, {77, 49}, 1);
ELEMENT_ICON g_outer = Icon<MarkerValue<1>>(kGmaOuterMarkerBitmap, {27, 16}, 1);
ELEMENT_ICON g_middle = Icon<MarkerValue<2>>(kGmaMiddleMarkerBitmap, {50, 16}, 1);
ELEMENT_ICON g_inner = Icon<MarkerValue<3>>(kGmaInnerMarkerBitmap, {7, 16}, 1);
// The bezel comes first so that the lamps are drawn over it.
ElementChain g_elements(g_bezel, g_litBezel, g_mkr, g_com1, g_com2, g_nav1, g_nav2, g_dme, g_adf,
                        g_com1Tx, g_com2Tx, g_sensLow, g_sensUp, g_outer, g_middle, g_inner);

// --- mouse areas ------------------------------------------------------------------------------

template <int Code>
void Press(PPIXPOINT, FLAGS32) {
  RunCommand(Code);
}

// The volume knob: left click or wheel down lowers, right click or wheel up raises; with
// SimpleMouse the click's side of the knob decides (the right part from 25 design units on).
void VolumeKnob(PPIXPOINT point, FLAGS32 flags) {
  // In this mode the flags are not consulted, so only the position decides. The width starts at
  // 500 and is replaced only by a positive image width, which keeps the division valid. On an
  // image 1000 pixels wide, x = 60 becomes 30 and raises the volume, while x = 40 becomes 20 and
  // lowers it.
  if (g_navcomSettings.gmaSimpleMouse && point) {
    int width = kDesignWidth;
    if (IMAGE* image = g_bezel.image_data.final) width = image->dim.x > 0 ? image->dim.x : width;
    const int x = point->x * kDesignWidth / width;
    RunCommand(x >= 25 ? kGmaVolumeUp : kGmaVolumeDown);
    return;
  }
  // Lowering is tested first. A middle click is accepted by the mouse area but matches neither
  // mask, so it changes nothing here.
  if (flags & (MOUSE_LEFTSINGLE | MOUSE_WHEEL_DOWN))
    RunCommand(kGmaVolumeDown);
  else if (flags & (MOUSE_RIGHTSINGLE | MOUSE_WHEEL_UP))
    RunCommand(kGmaVolumeUp);
}

PCSTRINGZ VolumeTooltip() {
  // The buffer's 24 bytes hold the 8 characters of the label, up to 11 for any 32-bit number, and
  // the terminator.
  std::snprintf(g_volumeText, sizeof g_volumeText, "Volume: %d", QueryVolume(kSrvQueryVolume1));
  return g_volumeText;
}
MOUSE_ARG g_volumeArgs[] = {MOUSE_STRING_ARG(VolumeTooltip), MOUSE_ARG_END};

// The code becomes a template argument of Press, so it must be a compile-time constant; the host
// passes a callback only the point and flags, not the area that was hit.
#define GMA_AREA(x, y, w, h, flags, tooltip, code) \
  MOUSE_TOOLTIP_ROW(tooltip, 0, nullptr),          \
      MOUSE_FUNCTION_ROW(x, y, w, h, CURSOR_HAND, flags, Press<code>)

const FLAGS32 kClick = MOUSE_LEFTSINGLE;
// With the repeat flag the host keeps calling while the button is held, so the test command
// arrives repeatedly instead of once.
const FLAGS32 kRepeat = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;
const FLAGS32 kKnob =
    MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_MIDDLESINGLE | MOUSE_WHEEL | MOUSE_DOWN_REPEAT;

MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, kDesignWidth, kDesignHeight),
    GMA_AREA(76, 10, 35, 28, kClick, "Toggle/Mute Marker Audio", kGmaMarker),
    GMA_AREA(120, 10, 35, 28, kClick, "Toggle COM1 rx", kGmaCom1),
    GMA_AREA(162, 10, 35, 28, kClick, "Toggle COM2 rx", kGmaCom2),
    GMA_AREA(262, 10, 35, 28, kClick, "Toggle NAV1 Audio", kGmaNav1),
    GMA_AREA(303, 10, 35, 28, kClick, "Toggle NAV2 Audio", kGmaNav2),
    GMA_AREA(345, 10, 35, 28, kClick, "Toggle DME Audio", kGmaDme),
    GMA_AREA(386, 10, 35, 28, kClick, "Toggle ADF Audio", kGmaAdf),
    GMA_AREA(120, 43, 38, 50, kClick, "Select Transmit on COM1", kGmaCom1Tx),
    GMA_AREA(162, 43, 38, 50, kClick, "Select Transmit on COM2", kGmaCom2Tx),
    GMA_AREA(447, 10, 35, 28, kRepeat, "Test Audio Panel", kGmaTest),
    GMA_AREA(76, 74, 36, 20, kClick, "Toggle Marker Sensitivity", kGmaSens),
    MOUSE_TOOLTIP_ROW("%1!s!", 1, g_volumeArgs),
    MOUSE_FUNCTION_ROW(8, 40, 50, 50, CURSOR_HAND, kKnob, VolumeKnob),
    MOUSE_LIST_END,
};

// Pre-kill removes just this instance from the registry, while disconnect closes the sound set and
// key client that the instances share.
void Gma340GaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  switch (service) {
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      Connect(gauge, extra);
      break;
    case PANEL_SERVICE_PRE_INSTALL:
      PreInstall(gauge, extra);
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      PreUpdate(gauge);
      break;
    case PANEL_SERVICE_PRE_KILL:
      InstanceUnregister(gauge, &g_panel.instances);
      break;
    case PANEL_SERVICE_DISCONNECT:
      Disconnect();
      break;
    default:
      break;
  }
}

}  // namespace

GAUGE_HEADER(GMA340, kDesignWidth, g_elements, g_mouse, Gma340GaugeCallback);
