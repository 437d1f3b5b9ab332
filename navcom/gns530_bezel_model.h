// The GNS530's bezel as a model: its 26 mouse areas (in the gauge's 500-wide design units), what
// each mouse event there means (a button code for the engine or an action of the gauge's own),
// the local effect of each code on the bezel (knob angles, power knob, sounds), the 530_* key
// commands and the tooltip texts. Win32-free.
#pragma once

#include <cstddef>
#include <cstdint>

enum Gns530Area {
  kAreaScreen,
  kAreaTopStrip,
  kAreaDatabase,
  kAreaNavDevice,
  kAreaPower,
  kAreaContrast,
  kAreaCom,
  kAreaNav,
  kAreaCdi,
  kAreaObs,
  kAreaMsg,
  kAreaFpl,
  kAreaVnav,
  kAreaProc,
  kAreaDirectTo,
  kAreaMenu,
  kAreaClr,
  kAreaEnt,
  kAreaRangeInc,
  kAreaRangeDec,
  kAreaLeftOuter,
  kAreaLeftInner,
  kAreaComNavToggle,
  kAreaRightOuter,
  kAreaRightInner,
  kAreaCursor,
  kAreaCount
};

struct Gns530AreaRect {
  int x, y, w, h;
  uint32_t flags;  // the mouse flags the area takes
};
extern const Gns530AreaRect kGns530Areas[kAreaCount];

// What the gauge does itself for a mouse event.
enum Gns530Action {
  kActNone,
  kActPopupToggle,  // PopupToggleMouse with the event's flags
  kActResizeAuto,   // resize request 1
  kActResizeRatio,  // resize request 2
  kActDatabase,     // change of database
  kActCycleDevice,  // srvCycleDevice
  kActRadioSwap,    // RadioSwap
  kActObsRight,     // automatic-course toggle or one automatic course
  kActExportPlan,   // FlightPlanExport
  kActGpssCycle,    // GpssMode 0 -> 1 -> 2 -> 0
};

struct Gns530Input {
  int code;    // BezelButtonCode, 0 none
  int action;  // Gns530Action
};
Gns530Input Gns530Resolve(int area, uint32_t flags);

// SimpleMouse on the four knob areas: any event is a right click at (x x 500 / image width) >= 41
// within the area, else a left click (image width 0: 500). Other areas keep their flags.
uint32_t Gns530SimpleMouseFlags(int area, int xInArea, int imageWidthPx, uint32_t flags);

enum Gns530Sound { kSoundNone, kSoundClick, kSoundRestartedClick, kSoundKnob };

struct Gns530Bezel {
  double leftKnob;   // 0.0 at start
  double rightKnob;  // 56.0 at start
  int32_t powerKnobOn;
  int32_t autoCourseToggle;
  int32_t gpssMode;
};
void Gns530BezelInit(Gns530Bezel* b, int gpssMode);
// The local effect of a button code (codes below 32); returns the sound it makes.
Gns530Sound Gns530LocalEffect(Gns530Bezel* b, int code);
// A knob's needle angle: (value modulo 40, sign kept) x 9 degrees.
double Gns530KnobDegrees(double value);

// 530_* key commands: the mouse events they stand for, in binding order.
struct Gns530KeyCommand {
  const char* name;
  int area;  // -1: make the unit the active navigation device
  uint32_t flags;
  uint32_t thenFlags;  // 0 none
};
enum { kGns530KeyCommandCount = 35 };
extern const Gns530KeyCommand kGns530KeyCommands[kGns530KeyCommandCount];
const Gns530KeyCommand* Gns530FindKeyCommand(const char* name);

// Tooltip argument texts.
void Gns530DatabaseTooltip(char* out, size_t size, const char* databaseName);        // argument 1
void Gns530ObsTooltip(char* out, size_t size, int obi, int autoCourse, int toggle);  // 2
const char* Gns530FlipFlopTooltip(int swapAllowed);                                  // 3
void Gns530NavDeviceTooltip(char* out, size_t size, const char* code);  // 4; null: no module
void Gns530ContrastTooltip(char* out, size_t size, double contrast);    // 6
void Gns530GpssTooltip(char* out, size_t size, int gpssMode);           // 7
