// The KFC225 mode controller's own logic on top of the host's autopilot: the window text (the
// selected altitude or vertical speed), the mode legends, the altitude armed flag, the altitude
// alerter with its tones and lamp, the disconnect tone and the window's choice. No host calls:
// the gauge reads the host into Kfc225Inputs and carries out the step's picture and sounds.
#pragma once

#include "gauge_host/host_abi.h"

struct Kfc225State {
  FLOAT64 altDisplay;    // 1.0: the window shows the selected altitude, 0.0 the vertical speed
  FLOAT64 altArmed;      // 1.0 while the hold is on and more than 200 ft from the selection
  FLOAT64 altArmedSeen;  // its value at the last update
  FLOAT64 masterSeen;    // token 103 at the last update
  FLOAT64 altHoldSeen;   // token 108 at the last update
  FLOAT64 alertArmed;    // 1.0 once more than 1000 ft away: the 1000-ft tone is due
  FLOAT64 leaveArmed;    // 1.0 once within 200 ft: the leaving tone is due
  FLOAT64 alertLamp;     // 1.0 while the altitude alert lamp is lit
  FLOAT64 heightAgl;     // feet
  FLOAT64 deviation;     // feet, indicated minus selected altitude
};
Kfc225State Kfc225Initial();  // altDisplay 1.0, all else 0

struct Kfc225Inputs {
  FLOAT64 master;                           // 103
  FLOAT64 nav, heading;                     // 105, 106
  FLOAT64 altHold;                          // 108
  FLOAT64 selectedAltitude;                 // 109, feet
  FLOAT64 approach, backCourse;             // 112, 113
  FLOAT64 verticalSpeed;                    // 120, feet per minute
  FLOAT64 indicatedAltitude;                // 74, feet
  FLOAT64 altitudeMeters;                   // 73
  FLOAT64 groundElevation;                  // 2, 1/256 metre
  FLOAT64 avionicsMaster, electricalPower;  // 740, 769
  FLOAT64 audioAdvisory;                    // the AAS switch
  SINT32 avionicsLight;                     // the cabin's avionics light switch
};

enum Kfc225Sound : unsigned {
  kKfc225SoundNone = 0,
  kKfc225Disconnect = 1,
  kKfc225AltitudeAlert = 2,
  kKfc225LeavingAltitude = 4,
};
struct Kfc225Picture {
  bool shown[12];   // elements 1-11
  unsigned sounds;  // Kfc225Sound bits, in the order disconnect, alert, leaving
};

// Pre-install: the master and altitude-hold snapshots.
void Kfc225Install(Kfc225State* s, FLOAT64 master, FLOAT64 altHold);
// One pre-update. The armed flag is taken here from this update's values, whether or not the
// host draws (or calls) the hidden legend elements, and read by the next update as before.
Kfc225Picture Kfc225Step(Kfc225State* s, const Kfc225Inputs& in);

// True while the hold is on and the aircraft more than 200 ft from the selected altitude.
bool Kfc225AltitudeArmed(FLOAT64 altHold, FLOAT64 selected, FLOAT64 indicated);

// The 5-character window: the selected altitude with leading zeros, or the vertical speed
// right-aligned with blanks. A value is rounded before its width is chosen, so 999.6 reads
// "01000"; values beyond the field are held at its ends (-9999, 99999).
void Kfc225WindowText(FLOAT64 altDisplay, FLOAT64 selectedAltitude, FLOAT64 verticalSpeed,
                      char out[6]);
// The legends (3 characters or empty).
const char* Kfc225LateralActive(FLOAT64 heading, FLOAT64 nav, FLOAT64 approach);
const char* Kfc225LateralArmed(FLOAT64 heading, FLOAT64 nav, FLOAT64 approach);
const char* Kfc225VerticalActive(FLOAT64 altHold, FLOAT64 selected, FLOAT64 indicated);
const char* Kfc225VerticalArmed(FLOAT64 altHold, FLOAT64 selected, FLOAT64 indicated);

// The VS buttons: the first press only shows the vertical speed; true when the event is due.
bool Kfc225VsPressed(Kfc225State* s);
// The altitude knob: the first turn only shows the selected altitude; true when the turn's event
// is due (the lamp goes out and the leaving tone is re-armed).
bool Kfc225AltitudeKnobTurned(Kfc225State* s);
