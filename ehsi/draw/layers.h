// The layer painters of the SN3308 screen, in design units of 430 x 430. The frame composer
// (display_frame.cpp) calls them in their order per page; the page painters (ehsi/pages) call
// the scales, the badge, the legend, the message bar and, on the self-test page, the compass.
#pragma once

#include <cstdint>

#include "raster_state.h"

// ---- Geometry of the view --------------------------------------------------------------------
struct CompassView {
  float cx, cy;     // compass centre
  float radius;     // where the ticks start
  float mapRadius;  // the selected range's radius
  bool arc;         // arc view: only +-35 degrees shown
};
CompassView CurrentView();  // by the active mode set
constexpr float kMapClipX0 = 54, kMapClipY0 = 54, kMapClipX1 = 376, kMapClipY1 = 376;

// ---- Compass -----------------------------------------------------------------------------------
void RoseMask();
void ArcMask();
void RoseTicks();
void ArcTicks();
void RoseMarks();
void HeadingBugRose();
void HeadingBugArc();
void CoursePointerRose();
void CoursePointerArc();
void CdiRose();
// Pointer angle relative to the lubber line, degrees (0 = up, clockwise).
void BearingPointer1(float angle, const CompassView& v);
void BearingPointer2(float angle, const CompassView& v);
void AircraftSymbol(float cy);
void LubberMark();
// Colour of the course pointer and the deviation: the source's, cyan with the host's GPS switch.
int32_t CourseColour();

// ---- Scales ------------------------------------------------------------------------------------
// flags: bit 0 dots, bit 1 marker, bit 2 failure cross, bit 3 "BC".
void LateralScale(float value, uint32_t flags);
void VerticalScale(float value, uint32_t flags);

// ---- Map ---------------------------------------------------------------------------------------
void MapProjectionSetup();
// Projected screen position of a point in database units (latitude, longitude west positive).
GfxPoint MapProject(int32_t lat, int32_t lon);
// The same from radians (latitude, longitude east positive).
GfxPoint MapProjectRad(double lat, double lonEast);
float MapUnitsPerNm();
float MapRotationDeg();  // 360 - true heading
bool InsideMapClip(GfxPoint p);
void MapPointsDraw();
void MapPointDraw(uint32_t reference);
void RunwaysDraw(uint32_t airportOffset);
void AreasDraw();
void AreaDraw(uint32_t reference, uint32_t count);
void FlightPlanDraw();
// Positions in radians, longitude with the database's sign (west positive).
void LegDraw(double latFrom, double lonFrom, double latTo, double lonTo);
void StrikesDraw();
// Map symbol by table tag (1 airport ... 6 airspace) centred at (x, y) in the current colour.
void SymbolDraw(int32_t tag, float y, float x);
// Legend symbols of tags whose points were not all drawn show yellow.
extern int32_t g_mapUndrawnByTag[7];

// ---- Overlays ----------------------------------------------------------------------------------
void MapMemoryBadge(int32_t index);
void MapLegend();
void MessageBar(const char* text);
