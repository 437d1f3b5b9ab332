/*
 * Builds a fixed world around one aircraft position and drives the display through it on a
 * hand-stepped clock until a wanted page is up. PrepareScene resets the shared globals, attaches
 * the database image and starts the state machine; RunToScene and RunToBusyMap then step it to a
 * page and apply the settings. StepDisplay carries time into the machine: it advances g_now, posts
 * g_frame and ticks. DrawPage turns the state left by the last step into pixels for PixelHash or
 * WritePng. The state is global, so one scene runs at a time and a new one must begin with
 * PrepareScene.
 */
#include "display_scenes.h"

#include <cmath>
#include <cstring>

#include "clock.h"
#include "display_frame.h"
#include "display_states.h"
#include "map_lists.h"
#include "nav_database.h"
#include "nav_db_builder.h"
#include "raster_state.h"
#include "sn3308_display.h"
#include "strike_buffer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace ehsitest {

namespace {

// Moves only through ClockSet and StepDisplay, so a run does not depend on real time.
uint32_t g_now = 100000;
uint32_t Clock() { return g_now; }

constexpr double kLat = 46.0, kLon = 8.0;  // the aircraft, degrees (east positive)
constexpr double kPi = 3.14159265358979323846;

// A small deterministic generator (the C library's rand() differs between platforms).
struct Lcg {
  uint32_t s;
  double Next() {
    // Unsigned overflow wraps modulo 2^32, which is part of the generator.
    s = s * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, and 16777216 is 2^24, so the result lies in [0, 1) and
    // never reaches 1.
    return double(s >> 8) / 16777216.0;
  }
};

// Runway number and heading units of a magnetic heading in degrees.
navtest::Runway MakeRunway(uint16_t lengthFt, double headingDeg, uint8_t designator = 0,
                           double latOff = 0, double lonOff = 0) {
  navtest::Runway r{lengthFt, 2};
  // 40 degrees gives runway 4; 357 degrees rounds to 36, wraps to 0 and is put back to 36, since
  // there is no runway 0.
  int number = int(std::lround(headingDeg / 10.0)) % 36;
  r.number = uint8_t(number == 0 ? 36 : number);
  r.designator = designator;
  // A full circle is 65536 units, so 40 degrees becomes 7282; the mask turns 360 degrees into 0
  // instead of overflowing 16 bits.
  r.heading = uint16_t(std::lround(headingDeg / 360.0 * 65536.0) & 0xFFFF);
  r.latOff = latOff;
  r.lonOffEast = lonOff;
  return r;
}

// Degrees of latitude and longitude for a bearing and distance from the aircraft.
void Offset(double bearingDeg, double nm, double* lat, double* lon) {
  *lat = kLat + nm / 60.0 * std::cos(bearingDeg * kPi / 180);
  *lon = kLon + nm / 60.0 * std::sin(bearingDeg * kPi / 180) / std::cos(kLat * kPi / 180);
}

// Positions are given here in degrees with east positive; the builder flips the longitude sign
// when it stores them. The extra points follow the named intersections, so the named records are
// the same for any extraPoints.
std::vector<uint8_t> BuildWorld(int extraPoints) {
  navtest::DbBuilder b;
  double la, lo;
  // Airports near the aircraft with their runways, then some farther out.
  Offset(20, 4, &la, &lo);
  b.Airport(la, lo, {MakeRunway(7000, 40), MakeRunway(3600, 130, 0, 0.004, 0.006)}, "LSZA");
  Offset(250, 6, &la, &lo);
  // Two parallel runways, 0.004 degrees of longitude to either side of the airport and told apart
  // by designators 1 and 2.
  b.Airport(la, lo, {MakeRunway(9000, 180, 1, 0, -0.004), MakeRunway(9000, 180, 2, 0, 0.004)},
            "LSZB");
  static const char* const kIdents[] = {"LSGC", "LSMD", "LSPE", "LSTF", "LSZG", "LSHH", "LSXI"};
  for (int i = 0; i < 7; ++i) {
    Offset(15 + i * 50, 14 + i * 5, &la, &lo);
    b.Airport(la, lo, {MakeRunway(uint16_t(4000 + 700 * i), 20.0 * i + 10)}, kIdents[i]);
  }
  static const char* const kVors[] = {"TRA", "HOC", "WIL", "KLO", "GVA"};
  for (int i = 0; i < 5; ++i) {
    Offset(40 + i * 72, 10 + 7 * i, &la, &lo);
    b.Point(kNavDbVors, la, lo, 1 + i % 3, kVors[i]);
  }
  static const char* const kNdbs[] = {"ZH", "LUC", "BER", "SIO"};
  for (int i = 0; i < 4; ++i) {
    Offset(100 + i * 90, 8 + 9 * i, &la, &lo);
    b.Point(kNavDbNdbs, la, lo, 0, kNdbs[i]);
  }
  static const char* const kFixes[] = {"ABENI", "BELUS", "DEGES", "EKMIT", "GERSA", "ROLSA"};
  for (int i = 0; i < 6; ++i) {
    Offset(70 + i * 55, 18 + 4 * i, &la, &lo);
    b.Intersection(la, lo, 1, kFixes[i]);
  }
  Lcg r{12345};
  for (int i = 0; i < extraPoints; ++i) {  // the benchmark's crowd
    // Distances run from 3 to just under 48 nm. They are spread evenly over distance, not area, so
    // the crowd is denser near the aircraft.
    Offset(r.Next() * 360, 3 + r.Next() * 45, &la, &lo);
    char ident[6];
    // The modulo keeps the ident at four characters, so it fits the buffer; idents repeat after
    // 1000 points.
    std::snprintf(ident, sizeof ident, "X%03d", i % 1000);
    b.Intersection(la, lo, 1, ident);
  }
  // Airspace: a class B circle with a polygon, a class C circle, MOA, restricted, warning and an
  // always-shown area.
  Offset(250, 6, &la, &lo);
  // Item commands are 3 for a circle, 1 for move to and 2 for line to. Radius 512 times 0.01953125
  // is 10 nm, centred on LSZB. A polygon must repeat its first corner as its last line to be
  // closed.
  b.Area(3, {{3, la, lo, 512},
             {1, la + 0.05, lo - 0.1},
             {2, la + 0.12, lo},
             {2, la + 0.05, lo + 0.1},
             {2, la + 0.05, lo - 0.1}});
  Offset(20, 4, &la, &lo);
  b.Area(4, {{3, la, lo, 256}});
  Offset(120, 25, &la, &lo);
  b.Area(14, {{1, la, lo},
              {2, la + 0.15, lo + 0.2},
              {2, la, lo + 0.4},
              {2, la - 0.15, lo + 0.2},
              {2, la, lo}});
  Offset(300, 20, &la, &lo);
  b.Area(
      15,
      {{1, la, lo}, {2, la + 0.1, lo}, {2, la + 0.1, lo + 0.15}, {2, la, lo + 0.15}, {2, la, lo}});
  Offset(200, 30, &la, &lo);
  b.Area(17, {{3, la, lo, 400}});
  Offset(340, 14, &la, &lo);
  b.Area(16, {{1, la, lo}, {2, la + 0.06, lo + 0.05}, {2, la, lo + 0.1}, {2, la, lo}});
  return b.Build();
}

// At file scope so that the image bytes outlive PrepareScene, which hands their address to the
// database view.
std::vector<uint8_t> g_world;

// The GPS record: a five-waypoint plan with the third active.
uint8_t g_gpsRecord[kGpsRecordWaypoints + 5 * kGpsWaypointSize];

// The offset is in bytes and is not checked, so the caller must keep it and the four bytes inside
// the record. Copying avoids any demand on alignment.
void PutF32(uint32_t at, float v) { std::memcpy(g_gpsRecord + at, &v, 4); }
void PutI32(uint32_t at, int32_t v) { std::memcpy(g_gpsRecord + at, &v, 4); }

double BearingTo(double lat, double lon) {
  const double dn = lat - kLat, de = (lon - kLon) * std::cos(kLat * kPi / 180);
  // atan2 with east first gives the angle clockwise from north in -180..180; adding 360 before
  // fmod brings it into [0, 360), so -20 becomes 340.
  return std::fmod(std::atan2(de, dn) * 180 / kPi + 360, 360);
}

// The record's bearing is computed from the active waypoint, but its distance of 9 and ident BELUS
// are typed in. Changing the third plan entry means changing those two as well.
void BuildGpsRecord() {
  std::memset(g_gpsRecord, 0, sizeof g_gpsRecord);
  struct Wpt {
    const char* ident;
    double bearing, nm;
  };
  static const Wpt kPlan[5] = {
      {"LSZB", 250, 6}, {"ABENI", 340, 3}, {"BELUS", 35, 9}, {"TRA", 60, 30}, {"LSGC", 30, 55}};
  double activeLat = 0, activeLon = 0;
  for (int i = 0; i < 5; ++i) {
    double la, lo;
    Offset(kPlan[i].bearing, kPlan[i].nm, &la, &lo);
    uint8_t* w = g_gpsRecord + kGpsRecordWaypoints + i * kGpsWaypointSize;
    const int32_t flags = i == 2 ? int32_t(kGpsWaypointActive) : 0;
    std::memcpy(w + kGpsWaypointFlags, &flags, 4);
    // Copies at most one byte less than the field, so the zero left by the memset ends the text.
    std::strncpy(reinterpret_cast<char*>(w + kGpsWaypointIdent), kPlan[i].ident, kGpsIdentSize - 1);
    std::memcpy(w + kGpsWaypointLongitude, &lo, 8);
    std::memcpy(w + kGpsWaypointLatitude, &la, 8);
    if (i == 2) {
      activeLat = la;
      activeLon = lo;
    }
  }
  PutF32(kGpsRecordDesiredTrack, 52);
  PutF32(kGpsRecordCrossTrack, 0.4f);
  PutF32(kGpsRecordDistance, 9.0f);
  PutF32(kGpsRecordBearing, float(BearingTo(activeLat, activeLon)));
  std::strncpy(reinterpret_cast<char*>(g_gpsRecord + kGpsRecordIdent), "BELUS", 7);
  PutF32(kGpsRecordVariation, 0);
  PutI32(kGpsRecordInvalid, 0);
  PutF32(kGpsRecordPlanSize, 84);
  PutI32(kGpsRecordWaypointCount, 5);
}

// Strikes of a cell 35 nm out at 60 degrees, spread over the last minute.
void FillStrikes(int count) {
  StrikeBufferReset();
  Lcg r{777};
  const int32_t refLat = int32_t(kLat * kStrikeUnitsPerDegree);
  const int32_t refLon = int32_t(-kLon * kStrikeUnitsPerDegree);
  // Strikes are pushed oldest first: the first is 55 s old and the last 55000 / count ms, about
  // 305 ms for 180 strikes.
  for (int i = 0; i < count; ++i) {
    double la, lo;
    Offset(60 + (r.Next() - 0.5) * 40, 25 + r.Next() * 25, &la, &lo);
    Strike s;
    s.rawLat = int32_t(la * kStrikeUnitsPerDegree);
    // Strike longitudes are west positive, hence the minus here and in refLon.
    s.rawLon = int32_t(-lo * kStrikeUnitsPerDegree);
    const double dLat = double(s.rawLat) - refLat, dLon = double(s.rawLon) - refLon;
    // Inside this radius the shown offset on each axis is the raw offset squared over the radius,
    // with its sign kept (1.0477379e-07 is 1 / 9544371). An offset of half the radius on one axis
    // is therefore shown at a quarter of it, and one at the full radius stays put, so there is no
    // jump at the edge.
    const bool near = std::sqrt(dLat * dLat + dLon * dLon) < 9544371.0;
    s.shownLat =
        near ? int32_t(refLat + (dLat < 0 ? -1 : 1) * dLat * dLat * 1.0477379e-07) : s.rawLat;
    s.shownLon =
        near ? int32_t(refLon + (dLon < 0 ? -1 : 1) * dLon * dLon * 1.0477379e-07) : s.rawLon;
    s.timeMs = g_now - uint32_t(55000.0 * (count - i) / count);
    StrikePush(s);
  }
}

DisplayStartBlock g_start;
DisplayDataFrame g_frame;

void StartDisplay(const Scene& scene) {
  static const int32_t kPalette[kDisplayPaletteSize] = {0x3BF204, 0x95F4FA, 0xFDFFC7, 0xFF4E15,
                                                        0xFF982C, 0xFFEE32, 0xE6587F, 0x5A8CFF,
                                                        0xA96DFF, 0x000000, 0x7F7F7F};
  g_start = DisplayStartBlock{};
  std::memcpy(g_start.palette, kPalette, sizeof kPalette);
  g_start.slaveMode = 1;
  g_start.reserved1 = 1;
  g_start.weatherInstalled = scene.weather ? 1 : 0;
  // The machine left by an earlier scene is stopped before it is initialised again, and the start
  // block is in place before the start. The machine keeps a pointer to g_start, which is why that
  // is a global.
  DisplayStateMachineStop(&g_sndlMachine);
  DisplayStateMachineInit(&g_sndlMachine, &g_sndlStates[kSndlTop]);
  g_sndlMachine.startBlock = &g_start;
  DisplayStateMachineStart(&g_sndlMachine);
}

void FillFrame(const Scene& scene) {
  DisplayDataFrame& f = g_frame;
  f = DisplayDataFrame{};
  std::memcpy(f.navSourceName, "GPS", 4);
  f.powered = 1;
  // The frame takes radians, unlike the database builder and the GPS waypoints, which take
  // degrees.
  f.latitude = kLat * kPi / 180;
  f.longitude = kLon * kPi / 180;
  f.heading = 30;
  f.trueHeading = 32;
  f.groundSpeed = 142;
  // West is positive, so -2 is 2 degrees east and agrees with heading 30 and true heading 32.
  f.variationWest = -2;
  f.gpsRecord = scene.gpsRecord ? g_gpsRecord : nullptr;
  f.gpsFlags = int32_t(0x80000100u | (scene.gpsOff ? 0x40000000u : 0u));
  f.gpsLateralDev = -0.4f;
  if (scene.nav == Nav::Vor) {
    f.nav1Flags = int32_t(0x80000102u);
    f.nav1ToFrom = 1;
    f.nav1Radial = 200;
    f.nav1LateralDev = 0.35f;
    f.nav1Dme = 12.4f;
    f.nav1DmeSpeed = 140;
  } else if (scene.nav == Nav::Ils) {
    f.nav1Flags = int32_t(0x80000314u);
    f.nav1ToFrom = 0;
    f.nav1Radial = 210;
    f.nav1LateralDev = -0.25f;
    f.nav1VerticalDev = 0.4f;
    f.nav1Dme = 6.2f;
    f.markerBeacon = 1;
  }
  f.nav2Flags = int32_t(0x80000102u);
  f.nav2ToFrom = 2;
  f.nav2Radial = 95;
  f.nav2Dme = 23.6f;
  f.adfValid = int32_t(0x80000000u);
  f.adfBearing = 300;
  // A pointer, so strikes pushed after the frame is filled are reached without filling it again.
  f.strikes = &g_strikeBuffer;
}

int32_t FsGpsInactive(int32_t) { return 0; }

// Gives up silently at the limit, leaving whatever page is then current; it steps not at all if
// the page is already up.
void StepUntil(int32_t pageCode, uint32_t limitMs) {
  for (uint32_t t = 0; t < limitMs && g_sndlMachine.pageCode != pageCode; t += 100)
    StepDisplay(100);
}

void Settle(uint32_t ms) {
  // Rounds up to whole 50 ms steps; 0 takes none.
  for (uint32_t t = 0; t < ms; t += 50) StepDisplay(50);
}

}  // namespace

void ClockSet(uint32_t ms) {
  g_now = ms;
  SetClockSource(&Clock);
}

uint32_t ClockNow() { return g_now; }

DisplayDataFrame& SceneFrame() { return g_frame; }

void StepDisplay(uint32_t ms) {
  // Time moves first, so the posted frame and the tick see the same new time. Changes made through
  // SceneFrame are posted with the next step.
  g_now += ms;
  DisplayPostHostData(&g_sndlMachine, &g_frame, g_now);
  DisplayStateMachineTick(&g_sndlMachine);
}

void PressButton(uint32_t code) {
  DisplayPost(&g_sndlMachine, SM_BUTTON, code);
  StepDisplay(10);
  // The release keeps the low byte and sets 0x100, so button 4 is released as 0x104. The step in
  // between lets the press be ticked before its release is queued.
  DisplayPost(&g_sndlMachine, SM_BUTTON, (code & 0xFF) | 0x100);  // its release
  StepDisplay(10);
}

void PressButtons(std::initializer_list<uint32_t> codes) {
  for (uint32_t c : codes) PressButton(c);
}

void PrepareScene(const Scene& scene, int extraPoints) {
  // Set first, so that whatever reads the time below starts from 100000 and not from where an
  // earlier scene stopped.
  ClockSet(100000);
  const Sn3308HostHooks hooks{nullptr, &FsGpsInactive, &NoPrefsStore, &NoPrefsStore};
  Sn3308SetHostHooks(&hooks);
  g_sn3308 = Sn3308Display{};
  NavSourceTableForget();
  NavSourceAdd(7, "GPS", 1);
  g_world = BuildWorld(extraPoints);
  if (scene.database)
    NavDbAttachView(g_world.data(), g_world.size());
  else
    NavDbDetachView();
  BuildGpsRecord();
  StrikeBufferReset();
  FillFrame(scene);
  StartDisplay(scene);
}

void RunToScene(const Scene& scene) {
  PrepareScene(scene, 0);
  StepDisplay(10);
  if (scene.page == Page::Splash) {
    Settle(scene.pageMs);
    return;
  }
  StepUntil(kPageSelfTest, 8000);
  if (scene.page == Page::SelfTest) {
    Settle(scene.pageMs);
    return;
  }
  StepUntil(kPageNormal, 10000);
  SndlModeSet& set = sndlPrefs.sndlModesAB[0];
  // Written once the normal page is up and before RebuildMapLists, so the lists are built with
  // this scene's map memory and range in place.
  set = SndlModeSet{scene.arc, 3, 1, kNavSourceAdf, scene.mapMemory, scene.range};
  sndlPrefs.nav_autoslew = 0;
  g_sn3308.navSource = SelectSource(scene.source);
  g_sn3308.stormMode = scene.stormMode;
  if (scene.stormMode) FillStrikes(180);
  const float deg = 0.017453292519943295f;
  // Current and target are set together, in radians, so neither pointer is still turning when the
  // page is drawn.
  g_sn3308.courseSlew.current = g_sn3308.courseSlew.target = 20 * deg;
  g_sn3308.headingBugSlew.current = g_sn3308.headingBugSlew.target = 60 * deg;
  RebuildMapLists(g_frame.longitude, g_frame.latitude, 1);
  // Each button acts on the page the one before it opened, so the order within a list matters.
  switch (scene.page) {
    case Page::SubFunction:
      PressButtons({4});
      break;
    case Page::NavOptions:
      PressButtons({4, 1});
      break;
    case Page::BearingSetup:
      PressButtons({4, 3});
      break;
    case Page::Stormscope:
      PressButtons({4, 7});
      break;
    case Page::MapSetup:
      PressButtons({4, 2, 3, 3});
      break;
    case Page::MapSetupCopy:
      PressButtons({4, 2, 3, 3, 9});
      break;
    default:
      break;
  }
  if (scene.message) MessagePush(scene.message);
  // After settling, time runs on in 16 ms steps until bit 9 of the clock is set, which takes 32
  // steps (512 ms) at most. From 102400 it stops at 102912. Pictures thus catch the same blink
  // phase.
  Settle(2500);
  while (!(g_now & 0x200)) StepDisplay(16);  // the blinking texts on
}

void RunToBusyMap() {
  // PrepareScene does not read the source, arc, map memory, range or storm mode, so they are
  // applied by hand below; keep the two sets of values in step.
  Scene s{"busy", Page::Normal, 2, 0, 5, 11, Nav::Vor, true, 2, 0, 0};
  PrepareScene(s, 120);
  StepDisplay(10);
  StepUntil(kPageNormal, 20000);
  sndlPrefs.sndlMapMem[5] = SndlMapMemory{0x1FFFFF, 0};
  sndlPrefs.sndlModesAB[0] = SndlModeSet{0, 3, 1, kNavSourceAdf, 5, 11};
  g_sn3308.navSource = SelectSource(2);
  g_sn3308.stormMode = kStormStrk;
  FillStrikes(1023);
  RebuildMapLists(g_frame.longitude, g_frame.latitude, 1);
  Settle(500);
}

// Does not advance the clock or tick. The design size stays 430 x 430 whatever w and h are, and
// the target pitch is in bytes, two per pixel.
std::vector<uint16_t> DrawPage(uint32_t w, uint32_t h) {
  std::vector<uint16_t> pixels(size_t(w) * h);
  GfxInitTables();
  GfxSetClearColor(0, 1);
  GfxSetDesignSizeClip(430, 430);
  GfxBeginFrame(w, h);
  GfxSetTarget(pixels.data(), int(w * 2), 0);
  DrawDisplayFrame(g_sndlMachine.pageCode);
  GfxEndFrame();
  return pixels;
}

// FNV-1a over each pixel's low byte, then its high byte, so the result does not depend on the
// machine's byte order. The image's width and height are not hashed.
uint32_t PixelHash(const std::vector<uint16_t>& pixels) {
  uint32_t h = 2166136261u;
  for (uint16_t p : pixels)
    for (int i = 0; i < 2; ++i) {
      h ^= (p >> (8 * i)) & 0xFF;
      h *= 16777619u;
    }
  return h;
}

bool WritePng(const std::string& path, const std::vector<uint16_t>& pixels, uint32_t w,
              uint32_t h) {
  std::vector<unsigned char> rgb;
  rgb.reserve(pixels.size() * 3);
  for (uint16_t p : pixels)
    for (int shift : {10, 5, 0}) {
      const unsigned c = (p >> shift) & 31;
      // Repeating the top bits in the low ones stretches 5 bits over the full 8: 31 becomes 255,
      // 16 becomes 132 and 0 stays 0.
      rgb.push_back(static_cast<unsigned char>(c << 3 | c >> 2));
    }
  // Rows are read as w * 3 bytes, so pixels must hold at least w * h entries.
  return stbi_write_png(path.c_str(), int(w), int(h), 3, rgb.data(), int(w * 3)) != 0;
}

const Scene& BasicScene() {
  static const Scene s{"basic", Page::Normal, 0, 0, 0, 11, Nav::Vor, false, 0, 0, 0};
  return s;
}

const std::vector<Scene>& PageScenes() {
  // Fields are given by position, and those left off the end take the defaults in Scene: GPS on,
  // database and weather present. The last entry spells out all three to turn only the weather
  // off.
  static const std::vector<Scene> scenes = {
      {"01_splash", Page::Splash, 0, 0, 0, 11, Nav::Vor, false, 0, 0, 3500},
      {"02_self_test", Page::SelfTest, 0, 0, 0, 11, Nav::Vor, false, 0, 0, 500},
      {"03_self_test_lamp", Page::SelfTest, 0, 0, 0, 11, Nav::Vor, false, 0, 0, 7000},
      {"04_rose_nav1_vor", Page::Normal, 0, 0, 0, 11, Nav::Vor, false, 0, 0, 0},
      {"05_arc_nav1_vor", Page::Normal, 0, 1, 0, 11, Nav::Vor, false, 0, 0, 0},
      {"06_rose_nav1_ils", Page::Normal, 0, 0, 0, 11, Nav::Ils, false, 0, 0, 0},
      {"07_rose_gps_plan_mem2", Page::Normal, 2, 0, 2, 11, Nav::Vor, true, 0, 0, 0},
      {"08_arc_gps_plan_mem3", Page::Normal, 2, 1, 3, 10, Nav::Vor, true, 0, 0, 0},
      {"09_rose_map_mem4", Page::Normal, 0, 0, 4, 11, Nav::Vor, true, 0, 0, 0},
      {"10_rose_map_mem3_runways", Page::Normal, 0, 0, 3, 5, Nav::Vor, true, 0, 0, 0},
      {"11_arc_map_mem3_10nm", Page::Normal, 2, 1, 3, 7, Nav::Vor, true, 0, 0, 0},
      {"12_rose_storm_cell", Page::Normal, 0, 0, 0, 11, Nav::Vor, false, 1, 0, 0},
      {"13_arc_storm_strk", Page::Normal, 2, 1, 4, 11, Nav::Vor, true, 2, 0, 0},
      {"14_message", Page::Normal, 0, 0, 0, 11, Nav::Vor, false, 0, kMsgSetupBrg, 0},
      {"15_gps_no_record", Page::Normal, 2, 0, 2, 11, Nav::Vor, false, 0, 0, 0},
      {"16_gps_off", Page::Normal, 2, 0, 2, 11, Nav::Vor, true, 0, 0, 0, true},
      {"17_sub_function", Page::SubFunction, 0, 0, 0, 11, Nav::Vor, false, 0, 0, 0},
      {"18_nav_options", Page::NavOptions, 0, 0, 0, 11, Nav::Vor, false, 0, 0, 0},
      {"19_bearing_setup", Page::BearingSetup, 0, 0, 0, 11, Nav::Vor, false, 0, 0, 0},
      {"20_stormscope", Page::Stormscope, 0, 0, 0, 11, Nav::Vor, false, 1, 0, 0},
      {"21_map_setup", Page::MapSetup, 0, 0, 3, 11, Nav::Vor, true, 0, 0, 0},
      {"22_map_setup_copy", Page::MapSetupCopy, 0, 0, 3, 11, Nav::Vor, true, 0, 0, 0},
      {"23_map_no_database", Page::Normal, 0, 0, 4, 11, Nav::Vor, true, 0, 0, 0, false, false},
      {"24_storm_no_weather", Page::Normal, 0, 0, 0, 11, Nav::Vor, false, 1, 0, 0, false, true,
       false},
  };
  return scenes;
}

}  // namespace ehsitest
