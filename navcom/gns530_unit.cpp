/*
 * Runs the GNS530 gauge by joining three parties: the host's tokens and windows, the GPS engine
 * library and the service module. Connect binds the tokens, registers the device and loads the
 * engine; each update then feeds the engine position, fuel, date and radio data, and the draw
 * calls copy its screen into the gauge image. All windows share the one state in g_gns, while
 * redraw and resize requests are kept per instance. Engine calls go through the table the library
 * exports, so they need a bound engine, and drawing, buttons and updates need a ready one.
 * Disconnect undoes the connect.
 */
#include "gauge_host/host_tokens.h"
#include "gauge_host/token_var.h"
#include "gns530_unit.h"

#include <cstring>

#include "avionics_power.h"
#include "gns530_feed.h"
#include "gns530_guidance.h"
#include "gns530_tokens.h"
#include "host_vars.h"
#include "navcom_connect.h"
#include "navcom_sounds.h"
#include "panel_elements.h"
#include "gauge_host/panel_services.h"
#include "settings.h"
#include "shared_systems_block.h"
#include "sound.h"
#include "warning_box.h"

Gns530Unit g_gns;

namespace {

const char kEngineDll[] = "QvxGns530.dll";
const char kEngineExport[] = "QvxGar";
const char kNotFound[] = "Quorvex Garmin GNS530: Garmin Gps is not found";
const char kNotLoaded[] = "Quorvex Garmin GNS530: Garmin Gps is not loaded";
const char kOldEngine[] =
    "Quorvex Garmin GNS530: This gauge is not compatible with the Garmin GNS Simulation DLL "
    "version.\n\nMake sure to install the latest version to run this gauge.";
const char kDeviceTitle[] = "Quorvex 530 GPS";
const char kDeviceCode[] = "531";
const char kIdentText[] = "Quorvex GNS530 front end for qvx_navcom";
// The identification value the init block points to (its content is ours).
const uint8_t kIdentValue[kEngIdentSize] = {'Q', 'V', 'X', '5', '3', '0', 0, 1};
const char kResizeWindowPrefix[] = "Quorvex 530 GPS";

// The range covers three ids, and Gns530EventRange answers each: the first is a switch, the other
// two are bit words.
const uint32_t kGpsEventFirst = 0x103E8, kGpsEventLast = 0x103EA;
// Values sent to the engine as kEngRefresh. A button press lowers the value to 50 for 500 ms, then
// Gns530PreUpdate restores the idle one.
const double kRefreshIdle = 300.0, kRefreshAfterButton = 50.0;
const int32_t kRefreshPeriodMs = 500;

Gns530State& S() { return g_gns.s; }
// Follows engineTable without a null test, so callers first check Gns530EngineBound or run after
// the load has succeeded.
const GpsEngineTable* Table() { return g_gns.s.engineTable->table; }

void QVX_SRVAPI DeviceCallback(void) {}

// --- the data feed (per update) ---------------------------------------------------------------

double FuelLitres(const GAUGE_TOKEN* tokens, int n) {
  double gallons = 0.0;
  for (int i = 0; i < n; ++i) gallons += Gns530TokenFresh(tokens[i]);
  return gallons * kGallonsToLitres;
}
const GAUGE_TOKEN kFuelAll[] = {
    Token::FUEL_TANK_CENTER_CAPACITY,     Token::FUEL_TANK_LEFT_MAIN_CAPACITY,
    Token::FUEL_TANK_LEFT_AUX_CAPACITY,   Token::FUEL_TANK_LEFT_TIP_CAPACITY,
    Token::FUEL_TANK_RIGHT_MAIN_CAPACITY, Token::FUEL_TANK_RIGHT_AUX_CAPACITY,
    Token::FUEL_TANK_RIGHT_TIP_CAPACITY,  Token::FUEL_TANK_CENTER2_CAPACITY};
const GAUGE_TOKEN kFuelFirst[] = {Token::FUEL_QUANTITY_RIGHT, Token::FUEL_QUANTITY_LEFT,
                                  Token::FUEL_QUANTITY_CENTER};
// These are flows in gallons per hour, so FuelLitres yields litres per hour for them, where the
// quantity lists yield litres.
const GAUGE_TOKEN kFuelSecond[] = {Token::ENGINE1_FF_GPH, Token::ENGINE2_FF_GPH,
                                   Token::ENGINE3_FF_GPH, Token::ENGINE4_FF_GPH};

void ReadModuleVariables() {
  Gns530Feed& f = g_gns.feed;
  f.token854 = Gns530Token(Token::HSI_OBI_NEEDLE) * kDegToRad;
  f.trueHeading = Gns530Token(Token::PLANE_HEADING_DEGREES_TRUE) * kDegToRad;
  f.magHeading = Gns530Token(Token::PLANE_HEADING_DEGREES_MAGNETIC) * kDegToRad;
  f.token341 = Gns530Token(Token::AMBIENT_TEMP_DEGREES_C);
  f.indicatedAltitude = Gns530Token(Token::ALT_FROM_BAROMETRIC_PRESSURE);
  f.token75 = Gns530Token(Token::KOHLSMAN_SETTING_MB);
  f.token49 = Gns530Token(Token::VOR1_SIGNAL_STRENGTH);
  f.token46 = Gns530TokenInt(Token::VOR1_CODE);
  f.token42 = Gns530TokenInt(Token::VOR1_BACK_COURSE_FLAGS);
  // The old value has to be saved before the new one is worked out; Gns530PreUpdate compares the
  // two to notice power coming or going.
  g_gns.previousPower = g_gns.avionicsPower;
  const SharedSystemsBlock* b = g_gns.sharedBlock;
  // A missing block counts as no power and no light.
  g_gns.avionicsPower = (b && b->avionicsPower == 1) ? 1.0 : 0.0;
  g_gns.avionicsLight = (b && b->avionicsLight == 1) ? 1 : 0;
  g_gns530AvionicsPower = g_gns.avionicsPower;  // what the library's other gauges see
  f.token614 = Gns530Token(Token::RADIO_HEIGHT);
}

void ReadPositionAndTracks() {
  Gns530Feed& f = g_gns.feed;
  f.longitude = LongitudeRadians(Gns530Token(Token::PLANE_LONGITUDE));
  f.groundSpeed = Gns530Token(Token::GPS_GROUND_SPEED);
  const double trueDeg = Gns530Token(Token::PLANE_HEADING_DEGREES_TRUE),
               magDeg = Gns530Token(Token::PLANE_HEADING_DEGREES_MAGNETIC);
  f.trueHeading = trueDeg * kDegToRad;
  f.magHeading = magDeg * kDegToRad;
  f.magVariation = Gns530Token(Token::MAGNETIC_VAR) * kDegToRad;
  // Feet per second to knots: 100 becomes about 59.2.
  f.knots551 = Gns530Token(Token::FORWARD_GROUND_VELOCITY) * 0.5924838;
  const Gns530Tracks t =
      ComputeTracks(f.groundSpeed, Gns530Token(Token::GPS_GROUND_TRACK), trueDeg, magDeg);
  f.magTrack = t.magnetic;
  f.trueTrack = t.trueTrack;
}

void BuildUtcDateBlock() {
  g_gns.feed.date = BuildUtcDate(Gns530Token(Token::ZULU_YEAR), Gns530Token(Token::ZULU_DAY),
                                 Gns530Token(Token::ZULU_HOUR), Gns530Token(Token::ZULU_MINUTE),
                                 Gns530Token(Token::CLOCK_SECOND));
}

// Gates both the second fuel value and the ground speed. With AutoShadin off and a radio height of
// 49, neither is sent; at 50 both are.
bool FuelSecondWanted() { return S().settings.AutoShadin || g_gns.feed.token614 >= 50.0; }

EnginePositionBlock PositionBlock() {
  const Gns530Feed& f = g_gns.feed;
  EnginePositionBlock p;
  p.longitude = f.longitude;
  const SharedSystemsBlock* b = g_gns.sharedBlock;
  // Without the aircraft's block the unit is unpowered; the host's own latitude and altitude
  // still keep the engine's position whole.
  p.latitude = (b && b->getLatitude) ? BlockLatitudeRadians(b->getLatitude())
                                     : BlockLatitudeRadians(Gns530Token(Token::PLANE_LATITUDE));
  p.altitude =
      (b && b->getAltitudeMeters) ? b->getAltitudeMeters() : Gns530Token(Token::GPS_POSITION_ALT);
  // rateSubstituted is set by HostRateValue, so that call has to come earlier in the update. When
  // it is set, the heading stands in for the track.
  p.trueTrack = f.rateSubstituted ? f.trueHeading : f.trueTrack;
  p.groundSpeed = f.groundSpeed;
  return p;
}

// --- lighting and the idle rule ---------------------------------------------------------------

void ApplyLighting(bool lit) {
  // Covers every registered window, since Gns530PreUpdate goes on only for the instance that
  // InstanceTakeActive accepts. Elements 1 and 6 to 8 form the lit set and 3 to 5 the unlit one;
  // element 2 is left as it is.
  const GaugeInstanceRegistry& r = g_gns.instances;
  for (uint32_t i = 0; i < r.count; ++i) {
    PGAUGEHDR g = r.instance[i];
    if (!g || !g->elements_list) continue;
    PELEMENT_HEADER first = g->elements_list[0];
    if (lit) {
      ElementsShowRange(first, 1, 1);
      ElementsHideRange(first, 3, 5);
      ElementsShowRange(first, 6, 8);
    } else {
      ElementsHideRange(first, 1, 1);
      ElementsShowRange(first, 3, 5);
      ElementsHideRange(first, 6, 8);
    }
  }
}

// Reports idleness to the engine after three unbroken minutes of idle bits. Once the timer has
// expired, kEngIdle goes out on each update until the bits clear or Gns530Activity stops the
// timer, after which the three minutes begin again.
void IdleRule() {
  const ServiceModule* srv = BoundServiceModule();
  if (!srv) return;
  int32_t q = 0;
  srv->srvQuery(kSrvQueryIdle, &q);
  const int32_t on = Gns530GetInt(kEngUnitOn);
  S().idleBits = Gns530IdleBits(q, on, Gns530Token(Token::GPS_GROUND_SPEED));
  if (S().idleBits) {
    // Separate tests instead of an else chain let one pass start the timer, poll it and act on its
    // expiry.
    if (S().idleTimer.state == kTimerStopped) TickTimerStart(&S().idleTimer, 180000);
    if (S().idleTimer.state == kTimerRunning) TickTimerPoll(&S().idleTimer);
    if (S().idleTimer.state == kTimerExpired) Gns530SetNull(kEngIdle);
  } else {
    TickTimerStop(&S().idleTimer);
    Gns530SetNull(kEngActivity);
  }
}

// Called with the 1000 ms fuel timer, so the word that Gns530EventRange hands out can lag the
// engine by about a second.
void RebuildAnnunciatorWord() {
  GpsAnnunciatorInputs in;
  in.unitOn = Gns530GetInt(kEngUnitOn);
  in.v4D = Gns530GetInt(kEngAnnunciator4D);
  in.v4C = Gns530GetInt(kEngAnnunciator4C);
  in.v4B = Gns530GetInt(kEngAnnunciator4B);
  in.v2F = Gns530GetInt(kEngAnnunciator2F);
  in.v2E = Gns530GetInt(kEngAnnunciator2E);
  in.v4A = Gns530GetInt(kEngAnnunciator4A);
  in.v49 = Gns530GetInt(kEngAnnunciator49);
  in.mode = Gns530GetInt(kEngMode);
  S().annunciatorWord = GpsAnnunciatorWord(in);
}

// Accepts a poll that reports expiry as well as a timer already marked expired. The caller has to
// rearm the timer, or its block would run on every update.
bool Expired(TickTimer* t) { return TickTimerPoll(t) || t->state == kTimerExpired; }

// --- connect ------------------------------------------------------------------------------------

void RegisterWithServiceModule() {
  // Without the service module the gauge still works with the engine; later code tests
  // BoundServiceModule before each use.
  if (BindServiceModule(kServiceModuleMinVersion) != 1) return;
  const ServiceModule* srv = BoundServiceModule();
  // The key commands are entered between opening the client and activating it.
  g_gns.keyClient = KeyClientOpen(Gns530KeyPollCallback());
  Gns530KeyCommands(kGns530IniFile);
  KeyClientActivate(g_gns.keyClient);
  g_gns.deviceId = srv->srvRegisterDevice(DeviceCallback, kDeviceTitle, kDeviceCode);
  // The code form: (0, buffer) writes the three-letter code.
  char code[kSrvDeviceCodeSize] = "";
  srv->srvActiveDeviceName(nullptr, code);
  // Guarantees a terminator for strcmp, whatever was written into the buffer.
  code[sizeof code - 1] = '\0';
  // Takes over as active device only from the holder whose code is GPS; another active device is
  // left in place.
  if (std::strcmp(code, "GPS") == 0) srv->srvSetActiveDevice(g_gns.deviceId, 0, nullptr);
  g_gns.rangeHandle =
      srv->srvRegisterEventRange(Gns530EventRangeCallback(), kGpsEventFirst, kGpsEventLast);
}

void UnloadEngine() {
  // The engine must already be released, because the table lives inside the library. Both pointers
  // are cleared so that Gns530EngineBound turns false.
  if (S().engineModule) FreeLibrary(S().engineModule);
  S().engineModule = nullptr;
  S().engineTable = nullptr;
}

// Steps 5-8 of the connect: false when the engine is left unbound.
void LoadAndStartEngine() {
  Gns530State& s = S();
  // A second copy of the gauge connects too: the engine the first one bound is released before
  // it is loaded again, so no reference to the library is lost.
  if (Gns530EngineBound()) {
    // The screen hook points into this library, so it is taken out before the unit is released.
    Table()->set(s.unit, kEngScreenHook, nullptr);
    Table()->release(s.unit);
  }
  UnloadEngine();
  s.engineVersion = s.optionFlags = s.annunciatorWord = s.idleBits = 0;
  s.engineModule = LoadLibraryA(kEngineDll);
  if (!s.engineModule) {
    ShowWarningBox(kNotFound, kQuorvexWarningTitle);
    return;
  }
  s.engineTable =
      reinterpret_cast<const GpsEngineExport*>(GetProcAddress(s.engineModule, kEngineExport));
  // An export whose word points nowhere is as good as none: calling through it would crash.
  if (!s.engineTable || !s.engineTable->table) {
    s.engineTable = nullptr;
    UnloadEngine();
    ShowWarningBox(kNotLoaded, kQuorvexWarningTitle);
    return;
  }

  GpsEngineInitBlock block;
  std::memset(&block, 0, sizeof block);
  // Settings are read from the file once per library load, and only after the engine library was
  // found. Reconnecting keeps the values in memory.
  if (!g_gns.settingsRead) {
    LoadSettingsSection(0, &s.settings, kGns530IniFile, kNavcomTypeGns530);
    g_gns.settingsRead = 1;
  }
  if (GetAircraftFolder(g_gns.aircraftFolder) <= 0) g_gns.aircraftFolder[0] = '\0';
  // Set 2 uses the second radio block, other settings the first. Gns530Connect has filled both
  // blocks, and the date passed below, before this point.
  const RadioBlock radios = g_gns.feed.current[s.settings.GnsRadios == 2 ? 1 : 0];
  FillInitBlock(&block, s.settings, g_gns.feed.date, radios, FuelLitres(kFuelAll, 8),
                FuelLitres(kFuelFirst, 3), kIdentValue,
                FindWindowExA(nullptr, nullptr, "FS98MAIN", nullptr));
  s.unit = 0;

  SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS);
  HMODULE self = GetModuleHandleA("qvx_navcom.gau");
  // Neither lookup adds a reference, so self is not to be freed. The address of g_gns identifies
  // the module this code sits in.
  if (!self)  // a renamed copy of the library still passes its own handle
    GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCSTR>(&g_gns), &self);
  Table()->init(&block, self, kIdentText);

  // The library stays loaded here: the engine is bound but not ready, so updates and drawing are
  // skipped and Gns530Disconnect still releases it.
  if (Table()->ready(s.unit) != 1) return;
  s.engineVersion = 0;
  Table()->get(s.unit, kEngVersion, &s.engineVersion);
  // A version that is too low is released and unloaded, which turns the later get and set calls
  // into no-ops.
  if (s.engineVersion < kGpsEngineMinVersion) {
    Table()->release(s.unit);
    UnloadEngine();
    ShowWarningBox(kOldEngine, kQuorvexWarningTitle);
    return;
  }
  Table()->set(s.unit, kEngScreenHook, reinterpret_cast<const void*>(Gns530ScreenHookCallback()));
  // Gives both values a defined start, as updates send them only while FuelSecondWanted holds.
  const double zero = 0.0;
  Table()->set(s.unit, kEngGroundSpeed, &zero);
  Table()->set(s.unit, kEngFuelSecond, &zero);
  const ServiceModule* srv = BoundServiceModule();
  // 531 is this unit's own code, registered before the engine starts. With a 532 present as well,
  // the radios are swapped unless GnsRadios is 1.
  if (srv && srv->srvDevicePresent(0, "531") && srv->srvDevicePresent(0, "532") &&
      s.settings.GnsRadios != 1)
    Gns530RadioSwap();
  g_gns.bezel.powerKnobOn = 1;
}

SharedSystemsBlock* FindSharedBlock() {
  // Zeroed first, so a lookup that fills in nothing gives a null block, which the readers allow
  // for.
  MODULE_VAR record = {};
  char name[] = SHARED_SYSTEMS_BLOCK_NAME;
  QVX_PANEL_DO(initialize_var_by_name, &record, name);
  return static_cast<SharedSystemsBlock*>(record.var_ptr);
}

PELEMENT_HEADER Element(PGAUGEHDR gauge, int n) {
  if (!gauge || !gauge->elements_list) return nullptr;
  return ElementGetNth(gauge->elements_list[0], n);
}

}  // namespace

// --- engine calls -----------------------------------------------------------------------------

SharedSystemsBlock* NavcomSharedBlock() { return g_gns.sharedBlock; }

bool Gns530EngineBound() { return S().engineModule && S().engineTable; }

// Bound means the library and its table are there; ready also asks the engine. The bound test
// comes first because Table() would follow a null pointer without it.
bool Gns530EngineReady() { return Gns530EngineBound() && Table()->ready(S().unit) == 1; }

void Gns530Get(uint32_t id, void* out, uint32_t) {
  // With no engine bound, out is left untouched, which is why the typed getters preset their
  // result to zero.
  if (Gns530EngineBound()) Table()->get(S().unit, id, out);
}
// Nothing checks the width behind an id, so the caller must pick the getter that matches: this one
// for 32-bit values, Gns530GetDouble for doubles.
int32_t Gns530GetInt(uint32_t id) {
  int32_t v = 0;
  Gns530Get(id, &v, sizeof v);
  return v;
}
double Gns530GetDouble(uint32_t id) {
  double v = 0.0;
  Gns530Get(id, &v, sizeof v);
  return v;
}
void Gns530Set(uint32_t id, const void* in) {
  if (Gns530EngineBound()) Table()->set(S().unit, id, in);
}
void Gns530SetInt(uint32_t id, int32_t value) { Gns530Set(id, &value); }
void Gns530SetDouble(uint32_t id, double value) { Gns530Set(id, &value); }
void Gns530SetNull(uint32_t id) { Gns530Set(id, nullptr); }

void Gns530Activity() {
  if (!Gns530EngineBound()) return;
  // Stopping the timer makes IdleRule count its three minutes from the start again.
  TickTimerStop(&S().idleTimer);
  Gns530SetNull(kEngActivity);
}

void Gns530Button(int code) {
  Gns530Activity();
  // Codes below 32 move the bezel and make their sound even when the engine is not ready; higher
  // codes only go to the engine.
  if (code < 32) {
    const Gns530Sound sound = Gns530LocalEffect(&g_gns.bezel, code);
    if (!S().settings.NoClickSound) {
      if (sound == kSoundClick) SoundPlay(SoundEntryNode(kNavcomSoundClick), 0);
      if (sound == kSoundRestartedClick) NavcomSoundRestart(kNavcomSoundClick);
      if (sound == kSoundKnob) SoundPlay(SoundEntryNode(kNavcomSoundOuterKnob), 0);
    }
  }
  if (!Gns530EngineReady()) return;
  // Code 3 is also what Gns530PreUpdate sends to switch the unit on, so it is held back while
  // there is no avionics power.
  if (code == 3 && g_gns.avionicsPower == 0.0) return;
  Gns530SetInt(kEngButton, code);
  Table()->commit(S().unit);
  TimedValue& r = g_gns.refreshValue;
  // Speeds up the refresh for a short while; another press restarts the period.
  r.value = kRefreshAfterButton;
  r.running = 1;
  TickTimerStart(&r.timer, static_cast<uint32_t>(r.periodMs));
}

// --- host services ------------------------------------------------------------------------------

void Gns530Connect(PGAUGEHDR gauge, UINT32 extra) {
  NavcomConnectPreamble(gauge, extra, &g_gns.instances);
  // Has to precede the reads below, which return zero from unbound records.
  Gns530BindTokens();
  g_gns.avionicsPower = g_gns.previousPower = 1.0;
  ReadModuleVariables();
  BuildUtcDateBlock();
  Gns530ReadRadioBlocks();
  // Starts the sent copies equal to the radios just read, so the two differ only after a later
  // change.
  g_gns.feed.lastSent[0] = g_gns.feed.current[0];
  g_gns.feed.lastSent[1] = g_gns.feed.current[1];
  g_gns.globalDll = GlobalDllLinkTake();
  // The bezel (knob angles, steering source) lives as long as the library; until the settings
  // have been read every option has its default.
  static bool s_bezelReady = false;
  if (!s_bezelReady) {
    // The defaults come first because the bezel takes its steering mode from them.
    Gns530SettingsDefaults(&S().settings);
    Gns530BezelInit(&g_gns.bezel, S().settings.GpssMode);
    s_bezelReady = true;
  }
  RegisterWithServiceModule();
  // The bezel was set up with the default mode, so the first real read of the settings is copied
  // over once. On later connects the mode chosen on the bezel stays.
  const bool firstRead = !g_gns.settingsRead;
  LoadAndStartEngine();
  if (firstRead && g_gns.settingsRead) g_gns.bezel.gpssMode = S().settings.GpssMode;
  g_gns.bezel.powerKnobOn = 1;
  // ReadModuleVariables has run before this, so with a null block it stored power 0. If the block
  // found here reports power, the first update sees a change from 0 to 1 and can switch the unit
  // on.
  g_gns.sharedBlock = FindSharedBlock();
  g_gns.outputs = nullptr;
  if (const ServiceModule* srv = BoundServiceModule()) {
    const int32_t one = 1;
    srv->srvSetValue(kEngUtcDate, &one);
  }
  Gns530State& s = S();
  // Each timer runs a full period first, so for example the date goes out again 15 seconds after
  // the connect, having already been passed in the init block.
  TickTimerStart(&s.dateTimer, 15000);
  TickTimerStart(&s.fuelTimer, 1000);
  TickTimerStart(&s.steeringTimer, 250);
  TickTimerStart(&s.radioTimer, 250);
  TickTimerStart(&s.planTimer, 250);
  TickTimerStart(&s.drawDelayTimer, 1000);
  TickTimerStop(&s.idleTimer);
  s.lastPlanCounter = 0;
  g_gns.approachArmed = 0;
  TickTimerStop(&g_gns.approachTimer);
  TimedValueInit(&g_gns.refreshValue, kRefreshIdle, kRefreshPeriodMs);
}

void Gns530PreInstall(PGAUGEHDR gauge, UINT32 extra) {
  const int index = InstanceRegister(gauge, &g_gns.instances);
  // A negative index means that no slot was given, so there are no instance values to set up.
  if (index >= 0) {
    g_gns.values[index].panelIdent = gauge->user_data;
    g_gns.values[index].redraw = 0;
    g_gns.values[index].resizeRequest = 0;
  }
  SoundSetOpen(0, reinterpret_cast<HMODULE>(static_cast<uintptr_t>(extra)));
}

void Gns530PreUpdate(PGAUGEHDR gauge) {
  if (!InstanceTakeActive(gauge, &g_gns.instances)) return;
  Gns530State& s = S();
  Gns530Feed& f = g_gns.feed;
  InitHostVarsBase();
  ReadPositionAndTracks();
  ReadModuleVariables();
  f.hostRate =
      HostRateValue(g_gns.globalDll.rateCounter, Gns530Token(Token::AIRSPEED), &f.rateSubstituted);
  // A null stateByte counts as not 1 and does not darken the gauge.
  const bool lit = g_gns.avionicsLight && g_gns.avionicsPower != 0.0 &&
                   !(g_gns.globalDll.stateByte && *g_gns.globalDll.stateByte == 1);
  // Comes before the ready test, so the bezel lights correctly even without a working engine.
  ApplyLighting(lit);
  if (!Gns530EngineReady()) return;

  IdleRule();
  Gns530SetDouble(kEngHostRate, f.hostRate);
  Gns530SetDouble(kEngHostToken341, f.token341);
  Gns530SetDouble(kEngTrueHeading, f.trueHeading);
  Gns530SetDouble(kEngHostToken75, f.token75);
  // Feet to metres: 10000 becomes about 3048.
  Gns530SetDouble(kEngIndicatedAltitude, f.indicatedAltitude * 0.30480091927957254);
  const EnginePositionBlock p = PositionBlock();
  Gns530Set(kEngPosition, &p);
  if (FuelSecondWanted()) Gns530SetDouble(kEngGroundSpeed, f.groundSpeed);
  Gns530SetDouble(kEngHostToken854, f.token854);
  Gns530SetDouble(kEngMagVariation, f.magVariation);

  if (Expired(&s.fuelTimer)) {
    Gns530SetDouble(kEngFuelFirst, FuelLitres(kFuelFirst, 3));
    if (FuelSecondWanted()) Gns530SetDouble(kEngFuelSecond, FuelLitres(kFuelSecond, 4));
    RebuildAnnunciatorWord();
    TickTimerRearm(&s.fuelTimer);
  }
  if (Expired(&s.dateTimer)) {
    BuildUtcDateBlock();
    Gns530Set(kEngUtcDate, &f.date);
    TickTimerRearm(&s.dateTimer);
  }
  if (Expired(&s.steeringTimer)) {
    Gns530GpssSteering();
    Gns530ApplyAutoApproach();
    TickTimerRearm(&s.steeringTimer);
  }
  if (Expired(&s.radioTimer)) {
    Gns530RadioSync();
    TickTimerRearm(&s.radioTimer);
  }
  // Acts only on a change. Lost power is reported once; returning power presses button 3 if the
  // knob is on and the engine says the unit is off.
  if (g_gns.avionicsPower != g_gns.previousPower) {
    if (g_gns.avionicsPower == 0.0)
      Gns530SetInt(kEngPowerLost, 0);
    else if (g_gns.bezel.powerKnobOn == 1 && Gns530GetInt(kEngUnitOn) == 0) {
      Gns530SetInt(kEngButton, 3);
      Table()->commit(s.unit);
    }
  }
  const ServiceModule* srv = BoundServiceModule();
  if (Expired(&s.planTimer)) {
    // One bit per option, read through the last event id: AutoGpsSwitch and Obi together give 5.
    s.optionFlags = (s.settings.AutoGpsSwitch ? 1u : 0u) | (s.settings.AutoCourse ? 2u : 0u) |
                    (s.settings.Obi ? 4u : 0u);
    Gns530ShareFlightPlan();
    TickTimerRearm(&s.planTimer);
    if (g_gns.bezel.autoCourseToggle && srv && srv->srvIsDeviceActive(g_gns.deviceId) == 1)
      Gns530ApplyAutoCourse();
  }
  // Called on each update, outside the 250 ms block, because it watches the delay that the
  // automatic approach started.
  Gns530ApproachDelayed();
  // The output record is shared, so only the active device writes to it.
  if (srv && srv->srvIsDeviceActive(g_gns.deviceId) == 1) Gns530PublishNavOutputs();
  TimedValue& r = g_gns.refreshValue;
  // Ends the quick refresh that Gns530Button started and returns to the base value.
  if (r.running && TickTimerPoll(&r.timer)) {
    r.value = r.base;
    r.running = 0;
    TickTimerStop(&r.timer);
  }
  Gns530SetInt(kEngRefresh, TruncateToInt32(r.value));
}

void Gns530PreDraw(PGAUGEHDR gauge) {
  GaugeInstanceRegistry& reg = g_gns.instances;
  if (Gns530EngineReady()) {
    const int32_t redraw = Gns530GetInt(kEngRedraw);
    // The engine's request is copied to every window, and each clears its own copy when it draws,
    // so one window cannot use up another's redraw.
    if (redraw)
      for (uint32_t i = 0; i < reg.count; ++i) g_gns.values[i].redraw = redraw;
  }
  const int index = InstanceFind(gauge, &reg);
  if (index < 0) return;
  Gns530InstanceValues& v = g_gns.values[index];
  // No drawing while a resize is pending; Gns530PostDraw serves it and clears the request.
  if (v.resizeRequest) return;
  TickTimerPoll(&S().drawDelayTimer);
  // The timer stays expired after its first second, so this holds drawing back only after a
  // connect or a resize request.
  if (S().drawDelayTimer.state != kTimerExpired) return;
  if (!v.redraw) return;
  v.redraw = 0;
  auto* screen = reinterpret_cast<ELEMENT_STATIC_IMAGE*>(Element(gauge, kGnsScreenElement));
  if (!screen || !screen->image_data.final || !Gns530EngineReady()) return;
  IMAGE* image = screen->image_data.final;
  if (!image->image || image->dim.x <= 0 || image->dim.y <= 0) return;
  Table()->draw(S().unit, image->dim.x, image->dim.y, image->image, static_cast<int>(image->pitch),
                S().settings.Quality);
  // Clearing the on-screen bit makes the host paint the image again with its new pixels.
  screen->image_flags &= ~static_cast<FLAGS>(IMAGE_ON_SCREEN);
}

void Gns530PostDraw(PGAUGEHDR gauge) {
  const int index = InstanceFind(gauge, &g_gns.instances);
  if (index < 0) return;
  Gns530InstanceValues& v = g_gns.values[index];
  const int request = v.resizeRequest;
  if (request != 1 && request != 2) return;
  // Cleared before the window is checked, so a request is tried once and cannot block drawing for
  // good.
  v.resizeRequest = 0;
  const char* name = Gns530WindowName(gauge);
  if (std::strncmp(name, kResizeWindowPrefix, sizeof kResizeWindowPrefix - 1) != 0) return;
  // Request 1 passes the configured size change as it is, request 2 passes it negated.
  const int w = S().settings.GnsAutoWidth, h = S().settings.GnsAutoHeight;
  if (request == 1)
    ResizePanelWindow(w, h, name);
  else
    ResizePanelWindow(-w, -h, name);
}

void Gns530ResizeRequest(PGAUGEHDR gauge, int request) {
  const int index = InstanceFind(gauge, &g_gns.instances);
  if (index >= 0) g_gns.values[index].resizeRequest = request;
  // The timer is shared, so a resize of one window pauses drawing in all of them for a second.
  TickTimerStart(&S().drawDelayTimer, 1000);
}

void Gns530PreKill(PGAUGEHDR gauge) {
  // values[i] belongs to instance i, so the entry size goes along to let both arrays be handled
  // together.
  InstanceUnregisterWithValues(gauge, &g_gns.instances, g_gns.values, sizeof g_gns.values[0]);
}

void Gns530Disconnect() {
  Gns530State& s = S();
  if (Gns530EngineBound()) {
    Table()->set(s.unit, kEngScreenHook, nullptr);
    double metres = 0.0;
    // The distance and the ready state must be read while the unit still exists, so saving comes
    // before the release.
    Table()->get(s.unit, kEngDistanceFlown, &metres);
    SaveGns530Settings(s.settings, Table()->ready(s.unit) == 1, metres);
    Table()->release(s.unit);
    UnloadEngine();
  }
  SoundSetClose(0);
  if (const ServiceModule* srv = BoundServiceModule()) {
    const int32_t zero = 0;
    srv->srvSetValue(kEngUtcDate, &zero);
    // The shared record must not keep pointing into this library once it may be unloaded.
    Gns530ClearNavOutputs();
    srv->srvUnregisterEventRange(g_gns.rangeHandle);
    KeyClientClose(&g_gns.keyClient);
    srv->srvUnregisterDevice(g_gns.deviceId);
  }
  g_gns.rangeHandle = nullptr;
  g_gns.deviceId = 0;
  // The aircraft library owns the block; the next connect looks it up afresh. Until then the
  // library's other gauges see no power.
  g_gns.sharedBlock = nullptr;
  g_gns530AvionicsPower = 0.0;
}

int Gns530EventRange(MODULE_VAR* record) {
  const ServiceModule* srv = BoundServiceModule();
  // Returns 0 for an event it does not answer and 1 once the record is filled; an inactive device
  // answers none.
  if (!record || !srv || srv->srvIsDeviceActive(g_gns.deviceId) != 1) return 0;
  const uint32_t id = static_cast<uint32_t>(record->id);
  if (id == kGpsEventFirst) {
    // This id returns a float64 switch, unlike the two bit words below.
    record->var_value.n = S().settings.AutoGpsSwitch ? 1.0 : 0.0;
    return 1;
  }
  if (id == kGpsEventFirst + 1 || id == kGpsEventLast) {
    // Only the low 32 bits; the high ones stay as they are.
    const uint32_t word = id == kGpsEventLast ? S().optionFlags : S().annunciatorWord;
    std::memcpy(&record->var_value, &word, sizeof word);
    return 1;
  }
  return 0;
}

double Gns530LabelValue() { return S().settings.DisplayLabel ? 0.0 : -1.0; }
double Gns530PowerKnobValue() { return g_gns.bezel.powerKnobOn == 1 ? 1.0 : 0.0; }
double Gns530LeftKnobValue() { return Gns530KnobDegrees(g_gns.bezel.leftKnob); }
double Gns530RightKnobValue() { return Gns530KnobDegrees(g_gns.bezel.rightKnob); }

const char* Gns530WindowName(PGAUGEHDR gauge) {
  const char* name = gauge ? static_cast<const char*>(gauge->reserved2) : nullptr;
  // Never returns null, so Gns530PostDraw can compare the name directly; an empty name fails its
  // prefix test.
  return name ? name : "";
}
