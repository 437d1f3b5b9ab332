// The normal page: the HSI or map with its readouts; the bezel's main functions.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "page_kit.h"

namespace {

// Kinds of 1 and above are GPS sources; the two NAV receivers lie below 1.
bool GpsSource() { return SourceKind(CurrentSource()) >= 1; }

// The GPS unit's own annunciations (valid record only).
void GpsAnnunciations() {
  if (!GpsSource() || !GpsRecordValid()) return;
  const uint32_t flags = uint32_t(g_sn3308.frame.gpsFlags);
  TextStyleSet(14, false, kAlignLeft, false);
  // In this case the waypoint texts stand alone: hold, phase and message bits are not looked at.
  if (FsGpsSourceActive() || !(flags & 0x80000000u)) {
    TextAt(kColourAmber, 5, 320, "WPT ");
    TextAt(kColourGreen, 5, 338, " ACTV");
    return;
  }
  // With bit 31 set, bit 30 is what HostData in the top state takes as GPS off, so nothing is
  // annunciated.
  if (flags & 0x40000000u) return;
  if (flags & 0x40) TextAt(kColourAmber, 5, 320, "HOLD");
  static const char* const kPhase[4] = {nullptr, " ENRT", " TERM", " APPR"};
  // Bits 8 and 9 choose the phase: flags 0x80000200 give index 2, " TERM". Index 0 has a null text
  // and draws nothing.
  if (const char* phase = kPhase[(flags >> 8) & 3]) TextAt(kColourGreen, 5, 338, phase);
  if ((flags & 0x80) && BlinkOn()) TextAt(kColourAmber, 40, 356, "MSG");
}

// The degree sign has its own x because the number is centred on x and its right edge is not
// worked out here.
void Readout(int32_t colour, float x, float degX, float value) {
  char text[8];
  FormatAngle(value, text, sizeof text);
  TextStyleSet(18, true, kAlignCentre, false, 1.2f);
  TextAt(colour, x, 45, text);
  DegreeSign(colour, degX, 39);
}

// Bearing to the station or waypoint and the distance, at the top left.
void SourceBlock(int32_t colour) {
  TextStyleSet(14, false, kAlignLeft, false);
  const float y0 = TopLineY(), s = TextLineSpacing();
  const int32_t kind = SourceKind(CurrentSource());
  char text[24];
  float distance = -1;
  if (kind >= 1) {
    if (!GpsRecordValid()) {
      TextAt(colour, 50, y0, "LNAV");
      UseColour(kColourRed);
      // One line through the middle means the GPS is off; a cross means it is on but its record is
      // not valid. Both span the four characters of "LNAV".
      if (g_sn3308.gpsOff) {
        KitLine({50, y0}, {50 + 4 * TextAdvance(), y0});
      } else {
        KitLine({50, y0 - 7}, {50 + 4 * TextAdvance(), y0 + 7});
        KitLine({50, y0 + 7}, {50 + 4 * TextAdvance(), y0 - 7});
      }
      return;
    }
    std::snprintf(text, sizeof text, "%s %03d", GpsFields().ident, int(AngleShown(GpsBearing())));
    distance = BearingDistance(kind);
  } else {
    // Both bits of 0x80000002 must be set: flags of 0x80000000 alone are not enough. A kind that
    // is neither receiver is never valid.
    const bool valid =
        kind == kKindNav1   ? (uint32_t(g_sn3308.frame.nav1Flags) & 0x80000002u) == 0x80000002u
        : kind == kKindNav2 ? (uint32_t(g_sn3308.frame.nav2Flags) & 0x80000002u) == 0x80000002u
                            : false;
    if (!valid) {
      TextAt(colour, 50, y0, "---");
    } else {
      // The radial points away from the station, so half a turn is added to show the bearing to
      // it: radial 270 gives 450, which wraps to 90.
      FormatAngle(Wrap360(double(BearingRadial(kind)) + 180.0), text, sizeof text);
    }
    distance = BearingDistance(kind);
    // The dashes are already drawn. Emptying the text keeps the bearing from being drawn over
    // them, while the distance below can still appear without a valid bearing.
    if (!valid) text[0] = 0;
  }
  if (text[0]) {
    TextAt(colour, 50, y0, text);
    // The sign sits a quarter of a character past the end of the text: three characters put it
    // 3.25 advances right of x 50.
    DegreeSign(colour, 50 + TextAdvance() * (float(std::strlen(text)) + 0.25f), y0 - 5);
  }
  if (distance > 0) {
    FormatDistance(distance, text, sizeof text);
    TextAt(colour, 55, y0 + s, text);
  }
}

void BearingBlock(int32_t pointer) {
  const SndlModeSet& set = ActiveModeSet();
  // Bit 0 of brgPointers shows pointer 1 and bit 1 shows pointer 2.
  if (!(set.brgPointers & (pointer == 1 ? 1 : 2))) return;
  const int32_t kind = BearingSourceKind(pointer);
  const int32_t colour = KindColour(kind);
  // An index of -1 makes pointer 1 follow the current navigation source; pointer 2 takes its index
  // as it stands.
  const int32_t index =
      pointer == 1 ? (set.brgIdx1 == -1 ? CurrentSource() : set.brgIdx1) : set.brgIdx2;
  const float x = pointer == 1 ? 40.0f : 390.0f;
  TextStyleSet(16, true, pointer == 1 ? kAlignLeft : kAlignRight, true);
  TextAt(colour, x, 375, kind == kKindNone ? "    " : SourceName(index));
  if (!BearingValid(pointer)) {
    TextAt(colour, x, 411, "---");
    return;
  }
  char text[16];
  const float distance = BearingDistance(kind);
  if (distance > 0) {
    FormatDistance(distance, text, sizeof text);
    TextAt(colour, x, 393, text);
  }
  const float angle = pointer == 1 ? g_sn3308.brg1Angle : g_sn3308.brg2Angle;
  // HostData slews the pointer angle towards the radial, so the bearing to the station is the
  // opposite direction: 30 shows as 210. The trailing space in the format keeps a cell free for
  // the degree sign.
  std::snprintf(text, sizeof text, "%03d ", int(AngleShown(Wrap360(double(angle) + 180.0))));
  TextAt(colour, x, 411, text);
  const float adv = TextAdvance();
  // Both positions fall a quarter of the way into the blank fourth cell: pointer 1 counts from the
  // left edge of the text, pointer 2 back from its right edge.
  DegreeSign(colour, pointer == 1 ? x + 3.25f * adv : x - 0.75f * adv, 406);
}

void SpeedAndRange(int32_t colour) {
  TextStyleSet(14, false, kAlignRight, false);
  const float y0 = TopLineY();
  if (GpsSource() && !g_sn3308.gpsOff) {
    const float speed = BearingSpeed(SourceKind(CurrentSource()));
    // A negative speed means there is none to show.
    if (speed >= 0) {
      char text[12];
      // Rounds to the nearest knot and keeps three digits: 119.5 gives 120, while 1000 would show
      // as 000.
      std::snprintf(text, sizeof text, "%03dKT", int(std::floor(double(speed) + 0.5)) % 1000);
      TextAt(colour, 360, y0, text);
    }
  }
  // Drawn for every source, since the map range does not depend on a GPS source being selected.
  RangeField();
}

void Paint() {
  Sn3308Display& d = g_sn3308;
  const int32_t colour = KindColour(SourceKind(CurrentSource()));
  const bool arc = ActiveModeSet().modeArc == 1;
  // 1. Heading.
  {
    TextStyleSet(18, true, kAlignCentre, false, 1.2f);
    char text[8];
    FormatAngle(DisplayedHeading(), text, sizeof text);
    const float y = TopLineY();
    TextAt(kColourWhite, 215, y, text);
    DegreeSign(kColourWhite, 238, y - 6);
  }
  GpsAnnunciations();
  TextStyleSet(14, true, kAlignRight, true);
  TextAt(kColourWhite, 426, 80, arc ? "ARC" : "360");
  TextStyleSet(16, true, kAlignLeft, true);
  TextAt(colour, 4, 80, d.sourceLabel);
  if (GpsSource()) {
    // Under the source label (at the label's own place it would cover the label).
    TextStyleSet(16, false, kAlignLeft, false);
    const float y = 80 + TextLineSpacing() + 2;
    // "AUTO" takes the place of " LEG" when both apply.
    if (sndlPrefs.nav_autoslew == 1)
      TextAt(kColourWhite, 4, y, "AUTO");
    else if (FsGpsSourceActive() || !(uint32_t(d.frame.gpsFlags) & 0x80000000u))
      TextAt(kColourGreen, 4, y, " LEG");
  }
  // While messages are queued, the source block here and the speed and range fields further down
  // are left out; the heading and the other readouts stay.
  if (!MessageShowing()) SourceBlock(colour);
  TextStyleSet(14, false, kAlignLeft, false);
  if (sndlPrefs.sndlAB == 0)
    TextAt(kColourWhite, 185, 22, "A");
  else
    TextAt(kColourWhite, 250, 22, "B");
  StrikeText();
  if (!d.gpsOff) {
    MapMemoryBadge(ActiveModeSet().sndlMapMemIdx);
    MapLegend();
  }
  if (!MessageShowing()) SpeedAndRange(colour);
  // White while the change hold is active, then back to the usual colour. HostData in the top
  // state feeds both holds with the new bug and course values.
  Readout(ChangeHoldActive(&d.bugHold) ? kColourWhite : kColourAmber, 344, 367, d.headingBug);
  Readout(ChangeHoldActive(&d.courseHold) ? kColourWhite : CourseColour(), 86, 109, d.course);
  BearingBlock(1);
  BearingBlock(2);
  LateralScale(d.cdiLateral, d.cdiLateralFlags);
  VerticalScale(d.cdiVertical, d.cdiVerticalFlags);
  static const struct {
    const char* text;
    int32_t colour;
  } kMarkers[5] = {{nullptr, 0},
                   {"OM", kColourBlue},
                   {"MM", kColourAmber},
                   {"IM", kColourWhite},
                   {"MT", kColourYellow}};
  const int32_t marker = d.frame.markerBeacon;
  // Values outside 1 to 4 draw nothing. The test also guards the table index, as row 0 has no
  // text.
  if (marker >= 1 && marker <= 4) {
    TextStyleSet(20, false, kAlignLeft, false);
    TextAt(kMarkers[marker].colour, 366, 328, kMarkers[marker].text);
  }
}

void Button(DisplayEventWord word) {
  Sn3308Display& d = g_sn3308;
  switch (ButtonOf(word)) {
    case 1:
      // Steps to the next source and wraps: with three selectable sources, 2 goes to 0. The
      // fallback of 1 avoids a division by zero when none is selectable.
      d.navSource = (CurrentSource() + 1) % (d.sources.selectable > 0 ? d.sources.selectable : 1);
      // The source that SelectSource returns is the one kept, and it may differ from the one asked
      // for.
      d.navSource = SelectSource(d.navSource);
      SourceLabelUpdate();
      break;
    case 2:
      // With the GPS off there is no map to step through, so the press is dropped.
      if (d.gpsOff) break;
      MapMemoryNext();
      RebuildMapListsNow(1);
      break;
    case 3:
      BearingPointerCycle();
      break;
    case 4:
      SndlGoto(kSndlSubFunction);
      break;
    case 5: {
      const float heading = Wrap360(DisplayedHeading());
      // Setting current and target together puts the bug on the heading at once instead of turning
      // it there. The number in headingBug follows when HostData next steps this slew.
      d.headingBugSlew.current = d.headingBugSlew.target = heading * 0.017453292519943295f;
      d.headingBugSlew.lastMs = 0;
      break;
    }
    case 6:
      // Flips between set 0 and set 1. The sets carry their own map memory and range, so the lists
      // are rebuilt in full for the new one.
      sndlPrefs.sndlAB = 1 - sndlPrefs.sndlAB;
      RebuildMapListsNow(1);
      break;
    case 7:
      RangeUp();
      break;
    case 8:
      RangeDown();
      break;
    case 9:
      ActiveModeSet().modeArc = 1 - ActiveModeSet().modeArc;
      break;
    // Codes from 0x300 carry the repeat phase that the bezel puts in bits 8 to 11, so 0x302 is
    // button 2 in a later phase and is kept apart from the plain code 2.
    case 0x302:
      MapOff();
      // The map, the storm mode and the strikes go together, as they do in HostData when the GPS
      // goes off.
      d.stormMode = kStormOff;
      StrikesClear();
      break;
    case 0x303:
      BearingPointersToggle();
      break;
    case 0x307:
      RangeFitPlan();
      break;
    case 0x308:
      RangeFitWaypoint();
      break;
    default:
      PassToTop(word);
      break;
  }
}

}  // namespace

int32_t sndlNormalState(DisplayEventWord word, DisplayArg, DisplayArg) {
  switch (word & 0xFFFF0000u) {
    case SM_ENTRY:
      SetPageCode(kPageNormal);
      break;
    case SM_PAINT:
      if (FrameDrawing()) Paint();
      break;
    case SM_BUTTON:
      Button(word);
      break;
    default:
      break;
  }
  return 0;
}
