/*
 * Turns mouse events on the bezel into button codes or gauge actions, and button codes into knob
 * movement and sounds. An event's area and flags go through Gns530Resolve; a resulting code can
 * then be given to Gns530LocalEffect, which updates the caller's Gns530Bezel and names the sound.
 * In simple mouse mode Gns530SimpleMouseFlags rewrites the flags beforehand. The key commands are
 * stored as an area with flags, so a key can take the same path as a click. The tooltip functions
 * stand apart and format the values they are given.
 */
#include "gns530_bezel_model.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "gauge_host/host_abi.h"

namespace {

const uint32_t L = MOUSE_LEFTSINGLE, R = MOUSE_RIGHTSINGLE, M = MOUSE_MIDDLESINGLE,
               LR = MOUSE_LEFTRELEASE, REP = MOUSE_DOWN_REPEAT, WU = MOUSE_WHEEL_UP,
               WD = MOUSE_WHEEL_DOWN;
// The release flag is in neither set; COM and CLR add it in their own rows because they act on it.
const uint32_t kAll = L | R | M, kKnob = L | R | M | REP | WU | WD;

// A held button repeats as its first press; the host sends the repeat for the left button.
bool Left(uint32_t f) { return (f & (L | REP)) != 0 && !(f & (R | M)); }
bool Right(uint32_t f) { return (f & R) != 0; }
bool Middle(uint32_t f) { return (f & M) != 0; }

// A knob-like area: middle -> push, left or wheel down -> dec, right or wheel up -> inc.
int KnobCode(uint32_t f, int push, int dec, int inc) {
  // Push wins over the rest. Left gives way to Right, so an event carrying both L and R counts as
  // inc.
  if (Middle(f)) return push;
  if (Left(f) || (f & WD)) return dec;
  if (Right(f) || (f & WU)) return inc;
  return 0;
}

bool IsKnobArea(int area) {
  return area == kAreaLeftOuter || area == kAreaLeftInner || area == kAreaRightOuter ||
         area == kAreaRightInner;
}

}  // namespace

// Indexed by Gns530Area, so the rows must keep the enum's order. Gns530Resolve does not consult
// the flags column; it goes by the area and the event alone.
const Gns530AreaRect kGns530Areas[kAreaCount] = {
    {93, 148, 320, 117, L | R | M},        // screen
    {110, 0, 280, 25, R | M},              // top strip
    {122, 331, 91, 16, R},                 // database
    {295, 331, 91, 16, R},                 // navigation device
    {23, 70, 30, 30, L | R},               // power
    {23, 155, 30, 30, kKnob},              // contrast
    {44, 29, 26, 38, L | R | LR},          // COM
    {44, 112, 26, 38, L | R},              // NAV
    {99, 295, 42, 24, L},                  // CDI
    {151, 295, 42, 24, L | R},             // OBS
    {202, 295, 42, 24, L},                 // MSG
    {256, 295, 42, 24, L | R},             // FPL
    {306, 295, 42, 24, L},                 // VNAV
    {360, 295, 42, 24, L},                 // PROC
    {440, 121, 42, 24, L | R},             // Direct-To
    {440, 153, 42, 24, L},                 // MENU
    {440, 186, 42, 24, L | LR},            // CLR
    {440, 218, 42, 24, L},                 // ENT
    {443, 37, 38, 35, L | REP | WU | WD},  // range increase
    {443, 76, 38, 35, L | REP | WU | WD},  // range decrease
    {2, 252, 83, 49, kKnob},               // left outer knob
    {2, 302, 83, 49, kKnob},               // left inner knob
    {85, 323, 52, 27, kAll},               // COM/NAV toggle
    {418, 252, 82, 49, kKnob},             // right outer knob
    {418, 302, 82, 49, kKnob},             // right inner knob
    {364, 323, 54, 26, kAll},              // cursor toggle
};

// Sets a code or an action, not both: where an area has a right-click action and a left code, Left
// is false as soon as R is present. An unknown area, or an event the area has no use for, leaves
// both at 0.
Gns530Input Gns530Resolve(int area, uint32_t f) {
  Gns530Input in{0, kActNone};
  // Left also accepts the repeat flag, so a repeat yields the same code as the press.
  auto leftCode = [&](int code) {
    if (Left(f)) in.code = code;
  };
  switch (area) {
    case kAreaScreen:
      // No flag is tested here; the caller passes the event's flags on with the action.
      in.action = kActPopupToggle;
      break;
    case kAreaTopStrip:
      if (Right(f))
        in.action = kActResizeAuto;
      else if (Middle(f))
        in.action = kActResizeRatio;
      break;
    case kAreaDatabase:
      if (Right(f)) in.action = kActDatabase;
      break;
    case kAreaNavDevice:
      if (Right(f)) in.action = kActCycleDevice;
      break;
    case kAreaPower:
      if (Left(f) || Right(f)) in.code = 3;
      break;
    case kAreaContrast:
      in.code = KnobCode(f, 31, 29, 30);
      break;
    case kAreaCom:
    case kAreaNav:
      if (Right(f))
        in.action = kActRadioSwap;
      else if (area == kAreaCom && (f & LR) && !(f & L))
        in.code = 28;
      else
        leftCode(area == kAreaCom ? 1 : 2);
      break;
    case kAreaCdi:
      leftCode(5);
      break;
    case kAreaObs:
      if (Right(f)) in.action = kActObsRight;
      leftCode(6);
      break;
    case kAreaMsg:
      leftCode(7);
      break;
    case kAreaFpl:
      if (Right(f)) in.action = kActExportPlan;
      leftCode(8);
      break;
    case kAreaVnav:
      leftCode(9);
      break;
    case kAreaProc:
      leftCode(10);
      break;
    case kAreaDirectTo:
      if (Right(f)) in.action = kActGpssCycle;
      leftCode(13);
      break;
    case kAreaMenu:
      leftCode(14);
      break;
    case kAreaClr:
      // Release is 27 and press is 15, so the engine gets both ends of the hold.
      if ((f & LR) && !(f & L))
        in.code = 27;
      else
        leftCode(15);
      break;
    case kAreaEnt:
      leftCode(16);
      break;
    case kAreaRangeInc:
      // The wheel means the same over both range buttons, up 11 and down 12; the button under the
      // pointer decides what a left click does.
      in.code = (Left(f) || (f & WU)) ? 11 : ((f & WD) ? 12 : 0);
      break;
    case kAreaRangeDec:
      in.code = (Left(f) || (f & WD)) ? 12 : ((f & WU) ? 11 : 0);
      break;
    case kAreaLeftOuter:
      // Outer and inner knob turn with different codes but share push code 21, which is also the
      // code of the COM/NAV toggle area. The right knobs do the same with 26 and the cursor area.
      in.code = KnobCode(f, 21, 17, 18);
      break;
    case kAreaLeftInner:
      in.code = KnobCode(f, 21, 19, 20);
      break;
    case kAreaComNavToggle:
      if (f & kAll) in.code = 21;
      break;
    case kAreaRightOuter:
      in.code = KnobCode(f, 26, 22, 23);
      break;
    case kAreaRightInner:
      in.code = KnobCode(f, 26, 24, 25);
      break;
    case kAreaCursor:
      if (f & kAll) in.code = 26;
      break;
    default:
      break;
  }
  return in;
}

uint32_t Gns530SimpleMouseFlags(int area, int xInArea, int imageWidthPx, uint32_t flags) {
  if (!IsKnobArea(area)) return flags;
  // xInArea is in image pixels and is scaled to the 500-wide design before the split, which lies
  // at about half of a knob area. In a 1000-pixel image 82 becomes 41 and turns right, 81 becomes
  // 40 and turns left. Middle and wheel events are rewritten too, so a push then has to come from
  // the toggle areas.
  const int width = imageWidthPx > 0 ? imageWidthPx : 500;
  return xInArea * 500 / width >= 41 ? R : L;
}

void Gns530BezelInit(Gns530Bezel* b, int gpssMode) {
  b->leftKnob = 0.0;
  // The right knob's 56.0 shows as 144 degrees: 56 modulo 40 is 16, times 9.
  b->rightKnob = 56.0;
  b->powerKnobOn = 1;
  b->autoCourseToggle = 0;
  b->gpssMode = gpssMode;
}

Gns530Sound Gns530LocalEffect(Gns530Bezel* b, int code) {
  switch (code) {
    // The COM and NAV presses and both release codes are silent here.
    case 1:
    case 2:
    case 27:
    case 28:
      return kSoundNone;
    case 3:
      b->powerKnobOn = b->powerKnobOn ? 0 : 1;
      return kSoundClick;
    case 17:
    case 18:
    case 22:
    case 23:
      return kSoundKnob;
    case 19:
    case 20:
      // One step is 2.0, or 18 degrees on screen. The value is left to grow or go negative, and
      // Gns530KnobDegrees folds it into one turn.
      b->leftKnob += code == 19 ? -2.0 : 2.0;
      return kSoundRestartedClick;
    case 24:
    case 25:
      b->rightKnob += code == 24 ? -2.0 : 2.0;
      return kSoundRestartedClick;
    default:
      // Of the codes left over, 5-16, 21, 26 and 29-31 click; 0, 4 and those above 31 make no
      // sound.
      return (code >= 5 && code <= 31) ? kSoundClick : kSoundNone;
  }
}

double Gns530KnobDegrees(double value) { return std::fmod(value, 40.0) * 0.025 * 360.0; }

// The row count must equal kGns530KeyCommandCount, since a spare row would hold a null name for
// Gns530FindKeyCommand to compare. COM and CLR carry LR as their second event, so the key also
// gives the release code: 1 then 28, and 15 then 27. The row with area -1 has no rectangle and
// must be handled before kGns530Areas is indexed.
const Gns530KeyCommand kGns530KeyCommands[kGns530KeyCommandCount] = {
    {"530_POW", kAreaPower, L, 0},
    {"530_CONTRAST_INC", kAreaContrast, R, 0},
    {"530_CONTRAST_DEC", kAreaContrast, L, 0},
    {"530_CONTRAST_RESET", kAreaContrast, M, 0},
    {"530_COMFLIP", kAreaCom, L, LR},
    {"530_NAVFLIP", kAreaNav, L, 0},
    {"530_CDI", kAreaCdi, L, 0},
    {"530_OBS", kAreaObs, L, 0},
    {"530_MSG", kAreaMsg, L, 0},
    {"530_FPL", kAreaFpl, L, 0},
    {"530_PROC", kAreaProc, L, 0},
    {"530_DTO", kAreaDirectTo, L, 0},
    {"530_MNU", kAreaMenu, L, 0},
    {"530_CLR", kAreaClr, L, LR},
    {"530_ENT", kAreaEnt, L, 0},
    {"530_RANGE_INC", kAreaRangeInc, L, 0},
    {"530_SET_AS_NAV_DEVICE", -1, 0, 0},
    {"530_RANGE_DEC", kAreaRangeDec, L, 0},
    {"530_LKNOBO_L", kAreaLeftOuter, L, 0},
    {"530_LKNOBO_R", kAreaLeftOuter, R, 0},
    {"530_LKNOBI_L", kAreaLeftInner, L, 0},
    {"530_LKNOBI_R", kAreaLeftInner, R, 0},
    {"530_LKNOBPUSH", kAreaLeftOuter, M, 0},
    {"530_RKNOBO_L", kAreaRightOuter, L, 0},
    {"530_RKNOBO_R", kAreaRightOuter, R, 0},
    {"530_RKNOBI_L", kAreaRightInner, L, 0},
    {"530_RKNOBI_R", kAreaRightInner, R, 0},
    {"530_RKNOBPUSH", kAreaRightOuter, M, 0},
    {"530_AUTOCRS", kAreaObs, R, 0},
    {"530_EXPORTFPL", kAreaFpl, R, 0},
    {"530_CHG_BASE", kAreaDatabase, R, 0},
    {"530_SWAPRADIOS", kAreaCom, R, 0},
    {"530_NAV", kAreaVnav, L, 0},
    {"530_POPUP_LEFT", kAreaScreen, L, 0},
    {"530_POPUP_RIGHT", kAreaScreen, R, 0},
};

// The match is exact and case-sensitive, and name must not be null. The result points into the
// static table, so the caller does not free it.
const Gns530KeyCommand* Gns530FindKeyCommand(const char* name) {
  for (const Gns530KeyCommand& c : kGns530KeyCommands)
    if (std::strcmp(c.name, name) == 0) return &c;
  return nullptr;
}

void Gns530DatabaseTooltip(char* out, size_t size, const char* name) {
  const size_t n = name ? std::strlen(name) : 0;
  // Drops the last four characters, as for a dot and a three-letter extension: "WORLD.dat" has 9,
  // so 5 are printed. Names of five characters or fewer, and null, get the general text.
  if (n > 5)
    std::snprintf(out, size, "Current Database: %.*s. Right Click To Change",
                  static_cast<int>(n - 4), name);
  else
    std::snprintf(out, size, "Database. Right Click To Change");
}

void Gns530ObsTooltip(char* out, size_t size, int obi, int autoCourse, int toggle) {
  const char* text = "OBS mode";
  // toggle matters only when both obi and autoCourse are set.
  if (obi)
    text = !autoCourse ? "OBS mode. Right Click for Auto Course"
                       : (toggle ? "OBS mode. Auto Course on" : "OBS mode. Auto Course off");
  std::snprintf(out, size, "%s", text);
}

const char* Gns530FlipFlopTooltip(int swapAllowed) {
  return swapAllowed ? "Flip/Flop. Right Click to swap Radios Set" : "Flip/Flop";
}

void Gns530NavDeviceTooltip(char* out, size_t size, const char* code) {
  std::snprintf(out, size, "Active Nav Device: %s", code ? code : "Unkown device");
}

void Gns530ContrastTooltip(char* out, size_t size, double contrast) {
  std::snprintf(out, size, "Screen Contrast: %0.1f", contrast);
}

void Gns530GpssTooltip(char* out, size_t size, int mode) {
  static const char* const kNames[3] = {"GAR", "NAV ", "HDG "};
  // A mode outside 0-2 shows the first name instead of reading past the array.
  std::snprintf(out, size, "GPSS:%s - Right click to cycle",
                kNames[mode >= 0 && mode < 3 ? mode : 0]);
}
