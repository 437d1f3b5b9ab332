// One frame of the screen: map layers under the compass, the compass of the view, the lubber
// mark, the page's texts (the current state's paint) and the message bar on top.
#include "display_frame.h"

#include "display_states.h"
#include "draw_kit.h"
#include "layers.h"
#include "sn3308_display.h"

namespace {

void MapLayers(const CompassView& v) {
  MapProjectionSetup();
  GfxSetClipRect(kMapClipX0, kMapClipY0, kMapClipX1, kMapClipY1);
  MapPointsDraw();
  StrikesDraw();
  if (v.arc)
    ArcMask();
  else
    RoseMask();
  AreasDraw();
  FlightPlanDraw();
  GfxResetClipRect();
  UseColour(kColourBlack);
  FillBox(54, 0, 376, 54);
}

// The course pointer is left out only while a GPS flight plan on the map shows the course.
bool CoursePointerShown() {
  return !(sndlPrefs.nav_crsptr == 0 && SourceKind(CurrentSource()) >= 1 &&
           (CurrentMapMemory().modes & 0x80000) && GpsRecordValid());
}

void BearingPointers(const CompassView& v) {
  const float heading = DisplayedHeading();
  if (BearingValid(1)) BearingPointer1(Wrap360(double(g_sn3308.brg1Angle) - heading + 180.0), v);
  if (BearingValid(2)) BearingPointer2(Wrap360(double(g_sn3308.brg2Angle) - heading + 180.0), v);
}

}  // namespace

static void Compose(int32_t pageCode) {
  if (pageCode == kPageOff) return;
  if (pageCode > kPageOff) {
    SndlPaintCurrent();
    return;
  }
  const CompassView v = CurrentView();
  if (!g_sn3308.gpsOff) MapLayers(v);
  const bool p = CoursePointerShown();
  if (!v.arc) {
    if (p) CoursePointerRose();
    RoseTicks();
    RoseMarks();
    HeadingBugRose();
    BearingPointers(v);
    if (p && sndlPrefs.nav_devbar == 1) CdiRose();
    AircraftSymbol(215);
  } else {
    if (p) CoursePointerArc();
    ArcTicks();
    HeadingBugArc();
    BearingPointers(v);
    AircraftSymbol(345);
  }
  LubberMark();
  SndlPaintCurrent();
  const int32_t message = MessageCurrent();
  if (message != kMsgNone) MessageBar(kAdvisoryMessages[message]);
}

void DrawDisplayFrame(int32_t pageCode) {
  DrawLayer("DrawDisplayFrame");
  SetFrameDrawing(true);
  Compose(pageCode);
  SetFrameDrawing(false);
}
