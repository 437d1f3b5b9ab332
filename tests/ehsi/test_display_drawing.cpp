// The display's drawing: readout formats, range fits, the layers of each page in their order
// (through the drawing's trace seam), whole pages against golden hashes (the same natively and
// under Wine), and pages drawn without the database, the weather module or the GPS record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "display_scenes.h"
#include "display_states.h"
#include "draw_kit.h"
#include "layers.h"
#include "map_lists.h"
#include "nav_database.h"
#include "sn3308_display.h"
#include "strike_buffer.h"

using namespace ehsitest;

namespace {

TEST(DisplayFormats, AnglesAndDistances) {
  struct AngleRow {
    float value;
    const char* text;
  };
  const AngleRow angles[] = {{359.6f, "360"}, {0.4f, "360"}, {0, "360"},     {359.4f, "359"},
                             {180.5f, "181"}, {5, "005"},    {-0.6f, "359"}, {720.2f, "360"}};
  char text[16];
  for (const AngleRow& r : angles) {
    FormatAngle(r.value, text, sizeof text);
    EXPECT_STREQ(r.text, text) << r.value;
  }
  struct DistanceRow {
    float nm;
    const char* text;
  };
  const DistanceRow distances[] = {{9.999f, "10.00nm"}, {9.994f, "9.99nm"}, {0.5f, "0.50nm"},
                                   {99.96f, "100.0nm"}, {10, "10.0nm"},     {100, "100nm"},
                                   {1234.4f, "1234nm"}};
  for (const DistanceRow& r : distances) {
    FormatDistance(r.nm, text, sizeof text);
    EXPECT_STREQ(r.text, text) << r.nm;
  }
}

TEST(DisplayRanges, TheSmallestRangeAboveTheValue) {
  struct Row {
    float nm;
    int32_t index;
  };
  // Below 1 nm "1nm"; at or above 1000 nm, and for nonsense, the largest range.
  const Row rows[] = {{0.2f, 1}, {0.99f, 1}, {1, 2},     {1.2f, 2},   {3, 5},   {4.9f, 5},
                      {84, 13},  {999, 19},  {1000, 19}, {25000, 19}, {-3, 19}, {NAN, 19}};
  for (const Row& r : rows) EXPECT_EQ(r.index, RangeIndexFitting(r.nm)) << r.nm;
}

TEST(DisplayRanges, FitsNeedTheMapTheFlightPlanAndTheRecord) {
  RunToScene(PageScenes()[6]);  // memory 2: flight plan shown, plan size 84 nm, waypoint 9 nm
  SndlModeSet& set = ActiveModeSet();
  RangeFitPlan();
  EXPECT_EQ(13, set.sndlMapRangeIdx) << "100nm holds the 84 nm plan";
  RangeFitWaypoint();
  EXPECT_EQ(7, set.sndlMapRangeIdx) << "10nm holds the 9 nm to the waypoint";
  set.sndlMapMemIdx = 4;  // 0xB0000: flight plan shown too
  set.sndlMapRangeIdx = 3;
  sndlPrefs.sndlMapMem[4].modes = 0x30000;  // ... not any more
  RangeFitPlan();
  EXPECT_EQ(3, set.sndlMapRangeIdx);
  set.sndlMapMemIdx = 2;
  g_sn3308.frame.gpsRecord = nullptr;
  RangeFitPlan();
  EXPECT_EQ(3, set.sndlMapRangeIdx);
  DisplayStateMachineStop(&g_sndlMachine);
}

std::vector<std::string> g_layers;
void RecordLayer(const char* name) { g_layers.push_back(name); }

std::vector<std::string> LayersOf(const Scene& scene) {
  RunToScene(scene);
  g_layers.clear();
  g_drawLayerTrace = &RecordLayer;
  DrawPage(430, 430);
  g_drawLayerTrace = nullptr;
  DisplayStateMachineStop(&g_sndlMachine);
  // The per-item painters repeat; the order of the layers is what counts here.
  std::vector<std::string> out;
  for (const std::string& l : g_layers)
    if (l != "MapPointDraw" && l != "RunwaysDraw" && l != "AreaDraw" && l != "LegDraw" &&
        (out.empty() || out.back() != l))
      out.push_back(l);
  return out;
}

TEST(DisplayLayers, EachPageDrawsItsLayersInOrder) {
  const std::vector<Scene>& s = PageScenes();
  typedef std::vector<std::string> Layers;
  auto join = [](std::initializer_list<Layers> parts) {
    Layers out;
    for (const Layers& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  const Layers frame = {"DrawDisplayFrame"};
  const Layers roseMap = {"MapProjectionSetup", "MapPointsDraw", "StrikesDraw",
                          "RoseMask",           "AreasDraw",     "FlightPlanDraw"};
  const Layers arcMap = {"MapProjectionSetup", "MapPointsDraw", "StrikesDraw", "ArcMask",
                         "AreasDraw",          "FlightPlanDraw"};
  const Layers rose = {"CoursePointerRose", "RoseTicks",       "RoseMarks",
                       "HeadingBugRose",    "BearingPointer1", "BearingPointer2",
                       "CdiRose",           "AircraftSymbol",  "LubberMark"};
  const Layers arc = {"CoursePointerArc", "ArcTicks",       "HeadingBugArc", "BearingPointer1",
                      "BearingPointer2",  "AircraftSymbol", "LubberMark"};
  const Layers normalTexts = {"MapMemoryBadge", "MapLegend", "LateralScale", "VerticalScale"};
  struct Row {
    const Scene& scene;
    Layers layers;
  };
  const Row rows[] = {
      {s[3], join({frame, roseMap, rose, normalTexts})},                   // rose, NAV1 VOR
      {s[4], join({frame, arcMap, arc, normalTexts})},                     // arc
      {s[13], join({frame, roseMap, rose, normalTexts, {"MessageBar"}})},  // a message on top
      // The GPS unit off: no map layers, no badge or legend.
      {s[15], join({frame, rose, {"LateralScale", "VerticalScale"}})},
      {s[0], frame},  // splash: its texts only
      {s[1],          // self-test
       join({frame,
             {"CoursePointerRose", "RoseTicks", "RoseMarks", "HeadingBugRose", "AircraftSymbol",
              "LubberMark", "LateralScale", "VerticalScale", "MessageBar"}})},
      {s[16], join({frame, roseMap, rose})},  // sub-function: the page's texts, no scales
  };
  for (const Row& r : rows) EXPECT_EQ(r.layers, LayersOf(r.scene)) << r.scene.name;

  // The GPS flight plan on the map with the course pointer on automatic: no course pointer.
  Scene plan = s[6];
  RunToScene(plan);
  sndlPrefs.nav_crsptr = 0;
  g_layers.clear();
  g_drawLayerTrace = &RecordLayer;
  DrawPage(430, 430);
  g_drawLayerTrace = nullptr;
  for (const std::string& l : g_layers) {
    EXPECT_NE("CoursePointerRose", l);
  }
  EXPECT_NE(std::find(g_layers.begin(), g_layers.end(), "LegDraw"), g_layers.end());
  DisplayStateMachineStop(&g_sndlMachine);
}

TEST(DisplayLayers, OffDrawsNothing) {
  PrepareScene(BasicScene());
  SceneFrame().powered = 0;
  StepDisplay(10);
  ASSERT_EQ(0x10000, g_sndlMachine.pageCode);
  const auto pixels = DrawPage(64, 64);
  for (uint16_t p : pixels) {
    ASSERT_EQ(0, p);
  }
  DisplayStateMachineStop(&g_sndlMachine);
}

// Whole pages; the hashes are the same natively and under Wine (the renderer's and the
// drawing's arithmetic is deterministic).
TEST(DisplayGolden, PagesMatchTheirHashes) {
  struct Golden {
    const char* scene;
    uint32_t w, h;
    uint32_t hash;
  };
  const Golden goldens[] = {
      {"04_rose_nav1_vor", 430, 430, 0xc5b63043u},
      {"08_arc_gps_plan_mem3", 430, 430, 0x2326c4e1u},
      {"13_arc_storm_strk", 430, 430, 0xa40ad06eu},
      {"21_map_setup", 430, 430, 0xed647719u},
      {"02_self_test", 430, 430, 0xb7a942e3u},
      {"04_rose_nav1_vor", 215, 215, 0xc1a96ed5u},  // scale 0.5: thin lines
  };
  for (const Golden& g : goldens) {
    const Scene* scene = nullptr;
    for (const Scene& s : PageScenes())
      if (std::string(s.name) == g.scene) scene = &s;
    ASSERT_NE(nullptr, scene) << g.scene;
    RunToScene(*scene);
    const auto pixels = DrawPage(g.w, g.h);
    EXPECT_EQ(g.hash, PixelHash(pixels))
        << g.scene << " " << g.w << std::hex << ": got 0x" << PixelHash(pixels);
    DisplayStateMachineStop(&g_sndlMachine);
  }
}

TEST(DisplayMissingParts, PagesDrawWithoutDatabaseWeatherOrGpsRecord) {
  // No database: the map draws no points even with a stale count.
  Scene noDb = PageScenes()[22];
  RunToScene(noDb);
  mapPointCount = 300;
  mapAreaCount = 300;
  EXPECT_NO_FATAL_FAILURE(DrawPage(430, 430));
  EXPECT_EQ(nullptr, NavDbView());
  // Stormscope on without a strike buffer in the frame, and without the weather module.
  Scene storm = PageScenes()[12];
  RunToScene(storm);
  g_sn3308.frame.strikes = nullptr;
  DrawPage(430, 430);
  RunToScene(PageScenes()[23]);
  DrawPage(430, 430);
  // A flight-plan memory and a GPS source without a record.
  RunToScene(PageScenes()[14]);
  EXPECT_EQ(nullptr, g_sn3308.frame.gpsRecord);
  DrawPage(430, 430);
  DisplayStateMachineStop(&g_sndlMachine);
}

TEST(DisplayMap, ProjectionTakesTheShortWayAcrossTheDateLine) {
  RunToScene(BasicScene());
  g_sn3308.frame.latitude = 0;
  g_sn3308.frame.longitude = -179.9 * 3.14159265358979323846 / 180;  // 179.9 W
  g_sn3308.frame.trueHeading = 0;
  ActiveModeSet().sndlMapRangeIdx = 9;  // 20 nm
  MapProjectionSetup();
  // 179.9 E is 0.2 degrees (12 nm) west of the aircraft; in file units (west positive) it is
  // -179.9 degrees, so the difference crosses the int32 wrap.
  const int32_t lon = int32_t(std::lround(-179.9 * 2147483648.0 / 180.0));
  const GfxPoint p = MapProject(0, lon);
  EXPECT_NEAR(215 - 12.0 * 161 / 20, p.x, 0.5);
  EXPECT_NEAR(215, p.y, 0.01);
  const GfxPoint q = MapProjectRad(0, 179.9 * 3.14159265358979323846 / 180);
  EXPECT_NEAR(p.x, q.x, 0.01);
  DisplayStateMachineStop(&g_sndlMachine);
}

}  // namespace

namespace {

// Texts the page wrote, through the drawing's sink.
std::vector<std::string> g_texts;
const DrawSink kTextRecorder = {
    [](GfxPoint, GfxPoint, uint32_t, bool) {},
    [](const GfxPoint*, int, uint32_t) {},
    [](const GfxPoint*, int, uint32_t) {},
    [](GfxPoint, GfxPoint, uint16_t, uint32_t) {},
    [](GfxPoint, float, uint32_t) {},
    [](GfxPoint, float, float, uint16_t, uint32_t) {},
    [](float, float, const char* text, const TextStyle&, uint32_t, uint32_t) {
      g_texts.push_back(text);
    },
};

std::vector<std::string> TextsOfPage() {
  g_texts.clear();
  g_drawSink = &kTextRecorder;
  DrawPage(430, 430);
  g_drawSink = nullptr;
  return g_texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST(DisplayTexts, AMessageHidesTheSourceBlockAndTheRangeField) {
  RunToScene(PageScenes()[6]);  // GPS with a plan: the waypoint's distance, "RNG" and a range
  std::vector<std::string> texts = TextsOfPage();
  EXPECT_TRUE(Has(texts, "RNG"));
  EXPECT_TRUE(Has(texts, "9.00nm"));
  MessagePush(kMsgSetupBrg);
  texts = TextsOfPage();
  EXPECT_TRUE(Has(texts, "SETUP USING <SHFT-BRG>"));
  EXPECT_FALSE(Has(texts, "RNG"));
  EXPECT_FALSE(Has(texts, "9.00nm"));
  DisplayStateMachineStop(&g_sndlMachine);
}

TEST(DisplayMap, AtMost75PointsAreDrawnAndTheLegendOfTheRestTurnsYellow) {
  RunToBusyMap();  // 50 nm, every layer on, far more than 75 points in range
  DrawPage(430, 430);
  int32_t undrawn = 0;
  for (int32_t n : g_mapUndrawnByTag) undrawn += n;
  EXPECT_GT(g_mapUndrawnByTag[kMapTagIntersection], 0) << "its legend symbol turns yellow";
  int32_t inRange = 0;
  for (int32_t i = 0; i < mapPointCount; ++i) inRange += mapPoints[i].distanceNm <= 50.0f;
  EXPECT_EQ(inRange - 75, undrawn);
  DisplayStateMachineStop(&g_sndlMachine);
}

TEST(DisplayMap, StrikesNeedARangeOf20nmOrMore) {
  RunToScene(PageScenes()[11]);  // CELL at 50 nm
  DrawPage(430, 430);
  EXPECT_GT(g_strikeCountShown, 0);
  ActiveModeSet().sndlMapRangeIdx = 8;  // 15 nm
  g_strikeCountShown = -1;
  DrawPage(430, 430);
  EXPECT_EQ(-1, g_strikeCountShown) << "not drawn";
  DisplayStateMachineStop(&g_sndlMachine);
}

}  // namespace

namespace {

TEST(DisplayTexts, EscBlinksWithBit9OfTheClock) {
  RunToScene(PageScenes()[16]);  // sub-function
  ClockSet((ClockNow() | 0x200) + 0x10);
  EXPECT_TRUE(Has(TextsOfPage(), "ESC"));
  ClockSet((ClockNow() & ~0x3FFu) + 0x400);
  EXPECT_FALSE(Has(TextsOfPage(), "ESC"));
  EXPECT_TRUE(Has(TextsOfPage(), "DTK")) << "the other texts stay";
  DisplayStateMachineStop(&g_sndlMachine);
}

}  // namespace
