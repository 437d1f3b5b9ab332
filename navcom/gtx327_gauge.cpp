/*
 * Ties the transponder model to the panel host, the click sound, the key commands and a
 * shared-memory block that a peer program provides. Mouse areas and key commands both end in
 * RunCommand, which passes a control code to the model and carries out the requests it returns. An
 * update collects host values and link bytes, runs the model and writes the link bytes back; the
 * element callbacks then just read the resulting state. All of this works on the single g_xpdr, so
 * Connect has to bind the tokens and initialise the state before the first update reads them.
 */
#include "gtx327_gauge.h"

#include <windows.h>

#include <cstring>

#include "clock.h"
#include "gauge_host/gauge_kit.h"
#include "gauge_module.h"
#include "gtx327_model.h"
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

// The mapping is opened by this name and not created here, so the string has to match the peer's
// exactly.
const char kLinkName[] = "7383A821-C2DE-4ab5-B399-37C62D303152";
const int32_t kLinkVersion = 2;
const uint32_t kLinkRetryMs = 1000;  // an absent peer is looked for once a second, not every frame
const int kDesignWidth = 500;

// The peer's 8-byte block: version, then the bytes each side writes.
struct LinkBlock {
  // Read here but not written; the other bytes are left alone unless it equals kLinkVersion.
  int32_t version;
  // The gauge sets running to 1 on updates and 0 at PreKill, and standby to 0 once the unit is in
  // ON or ALT after start-up. A reply of 1 from the peer lights the lamp and is cleared here;
  // ident becomes 2 when IDENT is pressed.
  uint8_t running, standby, reply, ident;
};
// Two programs overlay this layout on the same memory, so a field added or resized on one side
// would shift bytes for the other.
static_assert(sizeof(LinkBlock) == 8, "the link is 8 bytes");

// One unit is shared by the gauge's instances; the registry decides which of them drives it.
struct Gtx327Unit {
  TransponderState state;
  GaugeInstanceRegistry instances;
  int keyClient;
  GlobalDllLink globalDll;
  HANDLE linkMapping;
  // Volatile because another process changes these bytes between reads; null until the mapping has
  // been opened.
  volatile LinkBlock* link;
  uint32_t lastLinkTryMs;
  // Tells "never tried" apart from a last try at time 0, so the first attempt is not held back.
  int linkTried;
};
Gtx327Unit g_xpdr;

// The enum below indexes this table, so both must keep the same order.
TokenVar g_tokens[] = {TOKEN_VAR(Token::PANEL_LIGHTS), TOKEN_VAR(Token::AVIONICS_CIRCUIT_ON),
                       TOKEN_VAR(Token::TRANSPONDER_CODE),
                       TOKEN_VAR(Token::ALT_FROM_BAROMETRIC_PRESSURE)};
enum { kLights, kAvionics, kCode, kPressureAltitude };

// Tested at each use and not just at opening, so a block whose version is filled in later starts
// to work without being mapped again.
bool LinkUsable() { return g_xpdr.link && g_xpdr.link->version == kLinkVersion; }

void OpenTransponderLink() {
  if (g_xpdr.link) return;
  const uint32_t now = NowMs();
  // The unsigned difference stays right when the millisecond counter wraps: a last try at
  // 0xFFFFFF00 and a now of 0x00000100 give 512 ms, still too early.
  if (g_xpdr.linkTried && now - g_xpdr.lastLinkTryMs < kLinkRetryMs) return;
  g_xpdr.linkTried = 1;
  g_xpdr.lastLinkTryMs = now;
  HANDLE mapping = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, kLinkName);
  if (!mapping) return;
  void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(LinkBlock));
  if (!view) {
    CloseHandle(mapping);
    return;
  }
  // Both members are set only after both calls succeeded, so a non-null link means the mapping
  // handle is held too.
  g_xpdr.linkMapping = mapping;
  g_xpdr.link = static_cast<volatile LinkBlock*>(view);
}

// Clearing the pointers makes a second call do nothing, and clearing linkTried lets the next
// update look for the peer without waiting out the retry time.
void CloseTransponderLink() {
  if (g_xpdr.link) UnmapViewOfFile(const_cast<LinkBlock*>(g_xpdr.link));
  if (g_xpdr.linkMapping) CloseHandle(g_xpdr.linkMapping);
  g_xpdr.link = nullptr;
  g_xpdr.linkMapping = nullptr;
  g_xpdr.linkTried = 0;
}

double HostSeconds() { return HostVarLookup(Token::ELAPSED_SECONDS); }

// The click sounds before the model sees the code, so keys that change nothing, such as 8 and 9 or
// a digit while OFF, still click. The model only returns requests; sending the key event and
// writing the link happen here. Without a usable link the ident request is dropped, though the
// model still shows its own IDENT.
void RunCommand(int code) {
  NavcomSoundRestart(kNavcomSoundClick);
  const Gtx327Requests r = Gtx327Command(&g_xpdr.state, code, HostSeconds());
  if (r.sendSquawk) PanelSendKeyEvent(kGtx327SquawkEvent, r.squawkValue);
  if (r.identToLink && LinkUsable()) g_xpdr.link->ident = 2;
}

// --- key commands -----------------------------------------------------------------------------

const NavcomKeyCommand kKeyCommands[] = {
    {"327_IDENT", kGtxIdent},
    {"327_VFR", kGtxVfr},
    {"327_ALT", kGtxAltKey},
    {"327_ON", kGtxOnKey},
    {"327_SBY", kGtxStandbyKey},
    {"327_OFF", kGtxOffKey},
    {"327_FUNCTION", kGtxFunction},
    {"327_CURSOR", kGtxCursor},
    {"327_STARTSTOP", kGtxStartStop},
    {"327_CLR", kGtxClear},
    {"327_K0", 11},
    {"327_K1", 12},
    {"327_K2", 13},
    {"327_K3", 14},
    {"327_K4", 15},
    {"327_K5", 16},
    {"327_K6", 17},
    {"327_K7", 18},
    {"327_K8", kGtxKey8},
    {"327_K9", kGtxKey9},
};
const int kKeyCommandCount = sizeof kKeyCommands / sizeof kKeyCommands[0];

// Handed to KeyClientOpen as the poll callback; matching commands go through RunCommand, so a key
// acts just like the mouse area with the same code.
void QVX_SRVAPI Gtx327KeyPoll(void) {
  GuardedRun(
      [&] { NavcomPollKeyCommands(g_xpdr.keyClient, kKeyCommands, kKeyCommandCount, RunCommand); });
}

void Gtx327KeyCommands(const char* iniFile) {
  NavcomBindKeyCommands(g_xpdr.keyClient, iniFile, kKeyCommands, kKeyCommandCount);
}

// --- host services ------------------------------------------------------------------------------

void Connect(PGAUGEHDR gauge, UINT32 extra) {
  NavcomConnectPreamble(gauge, extra, &g_xpdr.instances);
  BindTokens(g_tokens);
  g_xpdr.globalDll = GlobalDllLinkTake();
  // Key commands need the service module; without it the mouse areas still work. The client is
  // opened first because binding uses its id, and activated last, when its commands are bound.
  if (BindServiceModule(kServiceModuleMinVersion) == 1) {
    g_xpdr.keyClient = KeyClientOpen(Gtx327KeyPoll);
    Gtx327KeyCommands(kGtx327IniFile);
    KeyClientActivate(g_xpdr.keyClient);
  }
  // The settings are read at the first connect only; later connects reuse the values in memory.
  static bool s_settingsRead = false;
  if (!s_settingsRead) {
    LoadSettingsSection(0, nullptr, kGtx327IniFile, kNavcomTypeGtx327);
    s_settingsRead = true;
  }
  // Has to follow the settings, which supply the VFR code. It runs on every connect, so a
  // reconnect resets mode, entry and flight timer.
  Gtx327Init(&g_xpdr.state, ReadToken(&g_tokens[kAvionics]) == 1.0, g_navcomSettings.vfrCode);
}

void PreUpdate(PGAUGEHDR gauge) {
  // Only the instance accepted here goes on, which keeps several copies of the gauge from each
  // stepping the shared state.
  if (!InstanceTakeActive(gauge, &g_xpdr.instances)) return;
  InitHostVarsBase();
  const SharedSystemsBlock* block = NavcomSharedBlock();
  Gtx327Inputs in{};
  // Without the shared block both values stay off, so the unit reads as unpowered.
  in.power = block && block->avionicsPower == 1 ? 1.0 : 0.0;
  in.light = block && block->avionicsLight == 1;
  in.code = ReadTokenInt(&g_tokens[kCode]);  // an integer token: BCD in its low 16 bits
  in.altitudeFeet = ReadToken(&g_tokens[kPressureAltitude]);
  in.hostSeconds = HostSeconds();
  in.globalLinkPresent = GlobalDllLinkPresent(g_xpdr.globalDll);
  // The state byte is dereferenced only when the link is present.
  in.globalLinkState = in.globalLinkPresent ? *g_xpdr.globalDll.stateByte : 0;

  OpenTransponderLink();
  if (LinkUsable()) {
    // The model works on a plain copy, so it needs no knowledge of the mapping. The ident byte is
    // left out, so writing the copy back cannot overwrite the 2 that RunCommand stored for the
    // peer.
    Gtx327LinkBytes bytes{g_xpdr.link->running, g_xpdr.link->standby, g_xpdr.link->reply};
    Gtx327Update(&g_xpdr.state, in, &bytes);
    g_xpdr.link->running = bytes.running;
    g_xpdr.link->standby = bytes.standby;
    g_xpdr.link->reply = bytes.reply;
  } else {
    Gtx327Update(&g_xpdr.state, in, nullptr);
  }
}

void PreKill(PGAUGEHDR gauge) {
  // Tells the peer the gauge has stopped; this needs the view still mapped, so it belongs before
  // Disconnect, which unmaps it.
  if (LinkUsable()) g_xpdr.link->running = 0;
  InstanceUnregister(gauge, &g_xpdr.instances);
}

void Disconnect() {
  // Closes the sound set 0 that PRE_INSTALL opened.
  SoundSetClose(0);
  CloseTransponderLink();
  if (BoundServiceModule()) KeyClientClose(&g_xpdr.keyClient);
}

// --- elements -----------------------------------------------------------------------------------

const TransponderState& S() { return g_xpdr.state; }
// Visibility as an icon value: 0 picks the first image, -1 hides the element.
double Shown(bool shown) { return shown ? 0.0 : -1.0; }

double LitBezelValue() { return S().lit == 0.0 ? 0.0 : -1.0; }
double DisplayValue() { return Shown(Gtx327On(&S())); }
// The position is a template argument because element callbacks take no parameters; each digit
// gets its own function.
template <int Position>
double DigitValue() {
  return Gtx327DigitImage(&S(), Position);
}
double ReplyValue() { return Shown(Gtx327ReplyLampShown(&S())); }
double AltValue() { return Shown(Gtx327AltShown(&S())); }
double IdentValue() { return Shown(Gtx327IdentShown(&S())); }
// Page 1 gives image 0 and page 2 image 1, matching the two images of the label icon.
double PageLabelValue() { return Gtx327PageShown(&S()) ? S().page - 1 : -1.0; }
template <int Index>
double GlyphValue() {
  return Gtx327PageShown(&S()) ? Gtx327GlyphIndex(S().pageText[Index]) : -1.0;
}
double StartupValue() { return Shown(Gtx327StartupShown(&S())); }

// The highest offset is a highlighted 7, 7 + 10 = 17, hence 18. Offsets 8 and 9 are not requested,
// since the model hides such digits.
const int kDigitImages = 18;  // 0-7 and their highlighted twins 10-17
const int kGlyphImages = 15;  // "0"-"9", ":", ";", "<", "=", ">"

ELEMENT_STATIC_IMAGE g_bezel = StaticImage(kGtxBezelBitmap);
ELEMENT_ICON g_litBezel = Icon<LitBezelValue>(kGtxLitBezelBitmap, {0, 0}, 1);
ELEMENT_ICON g_display = Icon<DisplayValue>(kGtxDisplayBitmap, {137, 23}, 1);
// The four digits share one image strip and stand 24 units apart; the page glyphs below do the
// same at 11 units.
ELEMENT_ICON g_digit0 = Icon<DigitValue<0>>(kGtxDigitBitmap, {190, 35}, kDigitImages);
ELEMENT_ICON g_digit1 = Icon<DigitValue<1>>(kGtxDigitBitmap, {214, 35}, kDigitImages);
ELEMENT_ICON g_digit2 = Icon<DigitValue<2>>(kGtxDigitBitmap, {238, 35}, kDigitImages);
ELEMENT_ICON g_digit3 = Icon<DigitValue<3>>(kGtxDigitBitmap, {262, 35}, kDigitImages);
ELEMENT_ICON g_reply = Icon<ReplyValue>(kGtxReplyBitmap, {154, 52}, 1);
ELEMENT_ICON g_alt = Icon<AltValue>(kGtxAltBitmap, {152, 41}, 1);
ELEMENT_ICON g_ident = Icon<IdentValue>(kGtxIdentBitmap, {153, 30}, 1);
ELEMENT_ICON g_pageLabel = Icon<PageLabelValue>(kGtxPageLabelBitmap, {307, 38}, 2);
ELEMENT_ICON g_glyph0 = Icon<GlyphValue<0>>(kGtxGlyphBitmap, {295, 50}, kGlyphImages);
ELEMENT_ICON g_glyph1 = Icon<GlyphValue<1>>(kGtxGlyphBitmap, {306, 50}, kGlyphImages);
ELEMENT_ICON g_glyph2 = Icon<GlyphValue<2>>(kGtxGlyphBitmap, {317, 50}, kGlyphImages);
ELEMENT_ICON g_glyph3 = Icon<GlyphValue<3>>(kGtxGlyphBitmap, {328, 50}, kGlyphImages);
ELEMENT_ICON g_glyph4 = Icon<GlyphValue<4>>(kGtxGlyphBitmap, {339, 50}, kGlyphImages);
ELEMENT_ICON g_glyph5 = Icon<GlyphValue<5>>(kGtxGlyphBitmap, {350, 50}, kGlyphImages);
ELEMENT_ICON g_glyph6 = Icon<GlyphValue<6>>(kGtxGlyphBitmap, {361, 50}, kGlyphImages);
ELEMENT_ICON g_glyph7 = Icon<GlyphValue<7>>(kGtxGlyphBitmap, {372, 50}, kGlyphImages);
ELEMENT_ICON g_startup = Icon<StartupValue>(kGtxStartupBitmap, {164, 32}, 1);
ElementChain g_elements(g_bezel, g_litBezel, g_display, g_digit0, g_digit1, g_digit2, g_digit3,
                        g_reply, g_alt, g_ident, g_pageLabel, g_glyph0, g_glyph1, g_glyph2,
                        g_glyph3, g_glyph4, g_glyph5, g_glyph6, g_glyph7, g_startup);

// --- mouse areas ------------------------------------------------------------------------------

template <int Code>
void Press(PPIXPOINT, FLAGS32) {
  RunCommand(Code);
}

// Expands to two table rows, the tooltip and then its click area. The code becomes a template
// argument of Press, so it must be a compile-time constant.
#define GTX_AREA(x, y, w, h, tooltip, code) \
  MOUSE_TOOLTIP_ROW(tooltip, 0, nullptr),   \
      MOUSE_FUNCTION_ROW(x, y, w, h, CURSOR_HAND, MOUSE_LEFTSINGLE, Press<code>)

MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, kDesignWidth, 130),
    GTX_AREA(12, 20, 34, 27, "Manual Ident", kGtxIdent),
    GTX_AREA(12, 54, 34, 27, "Toggle VFR code", kGtxVfr),
    GTX_AREA(73, 38, 25, 24, "Mode A/C", kGtxAltKey),
    GTX_AREA(66, 13, 40, 21, "Mode A", kGtxOnKey),
    GTX_AREA(49, 49, 25, 31, "Standby", kGtxStandbyKey),
    GTX_AREA(99, 49, 25, 31, "Switch OFF", kGtxOffKey),
    GTX_AREA(413, 20, 34, 27, "Cycle Function", kGtxFunction),
    GTX_AREA(455, 20, 34, 27, "Toggle Cursor", kGtxCursor),
    GTX_AREA(413, 52, 34, 27, "Start/Stop Timers", kGtxStartStop),
    GTX_AREA(455, 52, 34, 27, "Cancel Entry / Reset Timer", kGtxClear),
    GTX_AREA(12, 94, 34, 27, "Key 0", 11),
    GTX_AREA(56, 94, 34, 27, "Key 1", 12),
    GTX_AREA(102, 94, 34, 27, "Key 2", 13),
    GTX_AREA(147, 94, 34, 27, "Key 3", 14),
    GTX_AREA(192, 94, 34, 27, "Key 4", 15),
    GTX_AREA(247, 94, 34, 27, "Key 5", 16),
    GTX_AREA(292, 94, 34, 27, "Key 6", 17),
    GTX_AREA(336, 94, 34, 27, "Key 7", 18),
    GTX_AREA(413, 94, 34, 27, "Key 8", kGtxKey8),
    GTX_AREA(455, 94, 34, 27, "Key 9", kGtxKey9),
    MOUSE_LIST_END,
};

void Gtx327GaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  switch (service) {
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      Connect(gauge, extra);
      break;
    case PANEL_SERVICE_PRE_INSTALL:
      InstanceRegister(gauge, &g_xpdr.instances);
      // For this service, extra carries the module handle that the sound set is opened with.
      SoundSetOpen(0, reinterpret_cast<HMODULE>(static_cast<uintptr_t>(extra)));
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      PreUpdate(gauge);
      break;
    case PANEL_SERVICE_PRE_KILL:
      PreKill(gauge);
      break;
    case PANEL_SERVICE_DISCONNECT:
      Disconnect();
      break;
    default:
      break;
  }
}

}  // namespace

GAUGE_HEADER(GTX327, kDesignWidth, g_elements, g_mouse, Gtx327GaugeCallback);
