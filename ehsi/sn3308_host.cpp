/*
 * Connects the gauge to its host and gathers the host values for one update. Sn3308HostConnect
 * must come first: it binds g_tokens, which the token reads go through, and looks up the shared
 * systems block. Sn3308ReadHostData then fills the model's inputs from the tokens, the block, the
 * service module and the display's own course, and passes host changes of heading bug and course
 * on as button presses. g_sn3308Host carries the block, power, light, key client and GPS source
 * between calls. Opening the key client and registering the GPS source do nothing while no service
 * module is bound.
 */
#include "sn3308_host.h"

#include <cstring>

#include "aircraft_systems/systems/shared_systems_block.h"
#include "ehsi_settings.h"
#include "gauge_host/gauge_kit.h"
#include "host_env.h"
#include "settings.h"
#include "sn3308_bezel.h"
#include "sn3308_display.h"

// The overlay starts at -1, the hidden value of Sn3308LightOverlayValue, and the GPS search starts
// as pending.
Sn3308Host g_sn3308Host = {0.0, 0, nullptr, nullptr, -1.0, 0, 1, 0};

namespace {

// Host variables answered from outside the token list: the GPS navigation record's address
// (nothing in the system answers it) and the GNS530's annunciator word (through the service
// module's event range while that unit is the active navigation device).
const GAUGE_TOKEN kGpsNavRecordVariable = 0x101F4;
const GAUGE_TOKEN kGpsAnnunciatorVariable = 0x103E9;

// Each value indexes g_tokens, so both lists must keep the same order; a swapped entry still
// compiles but reads the wrong token. The entries from kNav1Needle to kNav1Radial must also run in
// the same order as those from kNav2Needle to kNav2Radial, because ReadReceiver reaches them by
// offset.
enum HostToken {
  kHeading,
  kTrueHeading,
  kHeadingBug,
  kNav1Course,
  kNav1Needle,
  kNav1GsNeedle,
  kNav1BackCourse,
  kNav1GsFlag,
  kNav1Code,
  kNav1Dme,
  kNav1DmeSpeed,
  kNav1Signal,
  kNav1Radial,
  kAdfSignal,
  kAdfNeedle,
  kNav2Needle,
  kNav2GsNeedle,
  kNav2BackCourse,
  kNav2GsFlag,
  kNav2Code,
  kNav2Dme,
  kNav2DmeSpeed,
  kNav2Signal,
  kNav2Radial,
  kNav2Course,
  kLatitude,
  kLongitude,
  kGroundSpeed,
  kVariation,
  kFsGpsValid,
  kFsGpsToFrom,
  kGpsDrivesNav,
  kFsGpsNeedle,
  kMarker,
  kAvionicsCircuit,
  kGpsRecord,
  kGpsFlags,
  kHostTokenCount
};

// In the order the host data reads them (then the connect's 773 and the two GPS variables).
TokenVar g_tokens[kHostTokenCount] = {
    TOKEN_VAR(Token::PLANE_HEADING_DEGREES_MAGNETIC),
    TOKEN_VAR(Token::PLANE_HEADING_DEGREES_TRUE),
    TOKEN_VAR(Token::AUTOPILOT_HEADING_LOCK_DIR),
    TOKEN_VAR(Token::HSI_OBI_NEEDLE),
    TOKEN_VAR(Token::VOR1_NEEDLE),
    TOKEN_VAR(Token::VOR1_GS_NEEDLE),
    TOKEN_VAR(Token::VOR1_BACK_COURSE_FLAGS),
    TOKEN_VAR(Token::VOR1_GS_FLAG),
    TOKEN_VAR(Token::VOR1_CODE),
    TOKEN_VAR(Token::DME1_DISTANCE),
    TOKEN_VAR(Token::DME1_SPEED),
    TOKEN_VAR(Token::VOR1_SIGNAL_STRENGTH),
    TOKEN_VAR(Token::NAV1_VOR_RADIAL),
    TOKEN_VAR(Token::ADF_SIGNAL_STRENGTH),
    TOKEN_VAR(Token::ADF_NEEDLE),
    TOKEN_VAR(Token::VOR2_NEEDLE),
    TOKEN_VAR(Token::VOR2_GS_NEEDLE),
    TOKEN_VAR(Token::VOR2_BACK_COURSE_FLAGS),
    TOKEN_VAR(Token::VOR2_GS_FLAG),
    TOKEN_VAR(Token::VOR2_CODE),
    TOKEN_VAR(Token::DME2_DISTANCE),
    TOKEN_VAR(Token::DME2_SPEED),
    TOKEN_VAR(Token::VOR2_SIGNAL_STRENGTH),
    TOKEN_VAR(Token::NAV2_VOR_RADIAL),
    TOKEN_VAR(Token::VOR2_OBI),
    TOKEN_VAR(Token::PLANE_LATITUDE),
    TOKEN_VAR(Token::PLANE_LONGITUDE),
    TOKEN_VAR(Token::GPS_GROUND_SPEED),
    TOKEN_VAR(Token::MAGNETIC_VAR),
    TOKEN_VAR(Token::HSI_VERTICAL_VALID),
    TOKEN_VAR(Token::HSI_TF_FLAG),
    TOKEN_VAR(Token::GPS_DRIVES_NAV1),
    TOKEN_VAR(Token::HSI_VERTICAL_NEEDLE),
    TOKEN_VAR(Token::MARKER_BEACON_STATE),
    TOKEN_VAR(Token::AVIONICS_CIRCUIT_ON),
    TOKEN_VAR(kGpsNavRecordVariable),
    TOKEN_VAR(kGpsAnnunciatorVariable),
};

double Read(HostToken t) { return ReadToken(&g_tokens[t]); }
// The first four bytes of the value: the GPS variables carry a 32-bit word there.
uint32_t ReadWord(HostToken t) { return static_cast<uint32_t>(ReadTokenInt(&g_tokens[t])); }

// Reads nine consecutive tokens by their distance from the needle: index 1 and offset 4 give
// kNav2Code. An index other than 0 selects NAV 2.
void ReadReceiver(int index, Sn3308ReceiverInputs* rx) {
  const HostToken first = index == 0 ? kNav1Needle : kNav2Needle;
  rx->needle = Read(first);
  rx->gsNeedle = Read(HostToken(first + 1));
  rx->backCourse = TruncateToInt32(Read(HostToken(first + 2)));
  rx->gsFlag = TruncateToInt32(Read(HostToken(first + 3)));
  rx->code = TruncateToInt32(Read(HostToken(first + 4)));
  rx->dme = Read(HostToken(first + 5));
  rx->dmeSpeed = Read(HostToken(first + 6));
  rx->signal = Read(HostToken(first + 7));
  rx->radial = Read(HostToken(first + 8));
}

const char* const kFsGpsDeviceName = "Flight Simulator GPS";

// Folds only ASCII a to z, so the result does not depend on the locale.
bool SameTextIgnoringCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    char ca = *a, cb = *b;
    if (ca >= 'a' && ca <= 'z') ca = char(ca - 32);
    if (cb >= 'a' && cb <= 'z') cb = char(cb - 32);
    if (ca != cb) return false;
    // Both strings end here together; a shorter one has already failed above, its terminator
    // against the other's next character.
    if (!ca) return true;
  }
}

}  // namespace

void Sn3308HostConnect() {
  // Must precede the reads below, which use the bound records.
  BindTokens(g_tokens);
  g_sn3308.hostBugSeen = static_cast<float>(Read(kHeadingBug));
  g_sn3308.hostCourseSeen = static_cast<float>(Read(kNav1Course));
  // Zeroed first, so block stays null unless the call fills in var_ptr.
  MODULE_VAR record = {};
  char name[] = SHARED_SYSTEMS_BLOCK_NAME;
  QVX_PANEL_DO(initialize_var_by_name, &record, name);
  g_sn3308Host.block = static_cast<SharedSystemsBlock*>(record.var_ptr);
}

double Sn3308HostAvionicsCircuit() { return Read(kAvionicsCircuit); }

bool Sn3308HostGpsSwitch() { return Read(kGpsDrivesNav) != 0.0; }

void Sn3308HostPositionDegrees(double* longitude, double* latitude) {
  *longitude = Sn3308HostLongitudeDegrees(Read(kLongitude));
  *latitude = Sn3308HostLatitudeDegrees(Read(kLatitude));
}

void Sn3308ReadHostData(Sn3308HostInputs* in) {
  Sn3308Host& h = g_sn3308Host;
  const SharedSystemsBlock* b = h.block;
  // Only a word of exactly 1 counts as on; another value, or no block, leaves the display
  // unpowered and unlit.
  h.displayPower = (b && b->avionicsPower == 1) ? 1.0 : 0.0;
  h.displayLight = (b && b->avionicsLight == 1) ? 1 : 0;

  in->heading81 = Read(kHeading);
  in->trueHeading86 = Read(kTrueHeading);
  in->headingBug107 = Read(kHeadingBug);
  in->nav1Obs854 = Read(kNav1Course);
  ReadReceiver(0, &in->nav[0]);
  in->adfSignal20 = Read(kAdfSignal);
  in->adfNeedle39 = Read(kAdfNeedle);
  ReadReceiver(1, &in->nav[1]);
  in->nav2Obs54 = TruncateToInt32(Read(kNav2Course));
  in->latitude71 = Read(kLatitude);
  in->longitude72 = Read(kLongitude);
  in->groundSpeed832 = Read(kGroundSpeed);
  in->variation82 = Read(kVariation);
  in->fsGpsValid851 = Read(kFsGpsValid);
  in->fsGpsToFrom853 = Read(kFsGpsToFrom);
  in->gpsDrivesNav848 = Read(kGpsDrivesNav);
  in->hsiNeedle849 = Read(kFsGpsNeedle);
  in->marker354 = TruncateToInt32(Read(kMarker));

  in->displayPower = h.displayPower;
  in->blockPresent = b != nullptr;
  in->blockLatitude = (b && b->getLatitude) ? b->getLatitude() : 0.0;
  in->blockLongitude = (b && b->getLongitude) ? b->getLongitude() : 0.0;
  in->displayGpsNames = g_ehsiSettings.displayGpsNames;
  Sn3308ActiveDeviceCode(in->navSourceName);
  // The word is taken as a 32-bit address and widened through uintptr_t to pointer size; 0 becomes
  // a null record.
  in->gpsRecord = reinterpret_cast<const void*>(static_cast<uintptr_t>(ReadWord(kGpsRecord)));
  in->gpsFlags = ReadWord(kGpsFlags);
  // Taken before the buttons below, so a course they set is not in this update's inputs.
  in->selectedCourse = g_sn3308.course;

  // With fsMaster off neither seen value moves; they keep what connect or the last update with it
  // on stored.
  if (g_ehsiSettings.fsMaster) {
    if (Sn3308HostValueChanged(&g_sn3308.hostBugSeen, in->headingBug107))
      Sn3308PerformButton(kSndlSetHeadingFromHost, MOUSE_LEFTSINGLE);
    if (Sn3308HostValueChanged(&g_sn3308.hostCourseSeen, in->nav1Obs854))
      Sn3308PerformButton(kSndlSetCourseFromHost, MOUSE_LEFTSINGLE);
  }
}

void Sn3308ActiveDeviceCode(char out[kFrameNavSourceNameSize]) {
  std::memset(out, 0, kFrameNavSourceNameSize);
  const ServiceModule* m = BoundServiceModule();
  if (!m || !m->srvActiveDeviceName) {
    std::strcpy(out, "GPS");
    return;
  }
  // The code goes through a local buffer whose last byte is then forced to zero, so the text
  // always ends. The copy takes the whole buffer, so kSrvDeviceCodeSize must not exceed
  // kFrameNavSourceNameSize.
  char code[kSrvDeviceCodeSize] = "";
  m->srvActiveDeviceName(nullptr, code);
  code[kSrvDeviceCodeSize - 1] = '\0';
  std::memcpy(out, code, sizeof code);
}

void RegisterFsGpsSource() {
  const ServiceModule* m = BoundServiceModule();
  if (!m || !m->srvDeviceCount || !m->srvDeviceName) return;
  const int count = m->srvDeviceCount(1);
  // 0 stands for not found, so a matching device with id 0 would not be registered.
  int32_t found = 0;
  for (int i = 0; i < count; ++i) {
    char name[kSrvDeviceTextSize] = "";
    const int id = m->srvDeviceName(i, name, nullptr);
    name[kSrvDeviceTextSize - 1] = '\0';
    if (SameTextIgnoringCase(name, kFsGpsDeviceName)) found = id;
  }
  if (!found) return;
  g_sn3308Host.gpsSourceId = found;
  NavSourceAdd(found, "GPS", 1);
}

void Sn3308KeyClientOpen() {
  Sn3308Host& h = g_sn3308Host;
  if (h.keyClient || !BoundServiceModule()) return;
  h.keyClient = KeyClientOpen(Sn3308KeyCommand);
  if (!h.keyClient) return;
  char path[kFsPathSize];
  // Without a path no command is bound, but the client is still activated.
  if (KeyBindingsPath(kEhsiIniFile, path))
    for (const Sn3308KeyCommandRow& c : kSn3308KeyCommands)
      BindKeyCommand(h.keyClient, c.name, path);
  KeyClientActivate(h.keyClient);
}

void Sn3308KeyClientClose() {
  // A zero handle means nothing is registered, so closing without an earlier open does nothing.
  if (g_sn3308Host.keyClient) KeyClientClose(&g_sn3308Host.keyClient);
}
