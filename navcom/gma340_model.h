// The GMA340 audio panel's selections, marker lamps and tones, lamp test and volume steps, and
// the host events that bring the host's audio selections to the panel's. The gauge reads the
// host into Gma340Inputs and carries out the requests (sounds, events, service-module values).
//
// Portable: time is NowMs() (clock.h).
#pragma once

#include <cstdint>

#include "timed_values.h"

enum : int32_t {
  kGma340TestMs = 1000,
  kGma340DefaultVolume = 6,  // when the service module gives no volume
  kGma340SilentVolume = -10000,
};

// The controls' codes, as the mouse areas and key commands run them.
enum Gma340Code {
  kGmaMarker = 1,
  kGmaCom1 = 2,
  kGmaCom2 = 3,
  kGmaNav1 = 5,
  kGmaNav2 = 6,
  kGmaDme = 7,
  kGmaAdf = 8,
  kGmaCom1Tx = 9,
  kGmaCom2Tx = 10,
  kGmaTest = 19,
  kGmaSens = 20,
  kGmaVolumeDown = 21,
  kGmaVolumeUp = 22,
};

// The marker tones' sound-set entries, in the order the panel stops them.
enum Gma340Tone { kToneMiddle = 6, kToneInner = 4, kToneOuter = 5 };
enum : int { kGma340ClickEntry = 3 };

struct AudioPanelState {
  int markerAudio, com1Receive, com2Receive;
  int nav1Audio, nav2Audio, dmeAudio, adfAudio;
  int com1Transmit, com2Transmit;
  int sensUpper, sensLower;
  uint32_t markerStart;
  int lastMarker;
  int muted;
  TimedValue test;
  double testValue;  // 0.0 during the lamp test, else -1.0
  double power;
  int light;
  double lit;
};

// The host's audio tokens, truncated to integers.
struct Gma340HostAudio {
  int marker;      // 354: 0 none, 1 outer, 2 middle, 3 inner
  int com1;        // 874: transmitting on COM1
  int bothComs;    // 876
  int nav1, nav2;  // 877, 878
  int dme, adf;    // 879, 880
  int hostMarker;  // 881
};

struct Gma340Inputs {
  int blockPresent;
  int avionicsPower;  // the block's word, 1 = on
  int avionicsLight;
  int globalLinkPresent;
  int globalLinkState;
  Gma340HostAudio audio;
};

// Tone requests: play looped or stop, per entry, in the order they are to be carried out.
struct Gma340ToneOps {
  struct Op {
    int entry;
    int play;  // 1 play looped, 0 stop
  } ops[3];
  int count;
};

struct Gma340CommandResult {
  int click;
  Gma340ToneOps tones;
};

// The host events SyncAudioToHost sends, each with value 1, in order.
struct Gma340HostEvents {
  uint32_t events[7];
  int count;
};

// The three service-module values of a volume step, in order, and the marker volume.
struct Gma340VolumeStep {
  uint32_t firstWord;   // 0x10028: firstVolume + 0x60000
  uint32_t secondWord;  // 0x10028: (firstVolume >> 1) + 0x20000
  uint32_t thirdWord;   // 0x10029: secondVolume + 0x20000
  int markerVolume;     // firstVolume, for Gma340MarkerVolume
};

extern AudioPanelState g_audioPanel;

// Connect: the defaults (COM1 receive and transmit, marker audio, upper sensitivity lamp);
// power = token 773's value.
void Gma340Init(AudioPanelState* s, double token773);
Gma340CommandResult Gma340Command(AudioPanelState* s, int code, int markerState);
// Volumes the module gave (or kGma340DefaultVolume), one step down (21) or up (22).
Gma340VolumeStep Gma340Volume(int code, int firstVolume, int secondVolume);
// Pre-update steps 2-4 and 6 (the tokens read by the gauge): power, light, lit, the test, the
// marker change with its tones, then the host events.
Gma340HostEvents Gma340Update(AudioPanelState* s, const Gma340Inputs& in, Gma340ToneOps* tones);
Gma340ToneOps Gma340MarkerTones(const AudioPanelState* s, int markerState);
// 0.0 lit, -1.0 dark.
double Gma340MarkerLampValue(const AudioPanelState* s, int type, int markerState);
// Element values: selection lamp (elements 2-12) and marker lamp (13-15).
double Gma340SelectionLamp(const AudioPanelState* s, int field);
double Gma340MarkerLamp(const AudioPanelState* s, int type, int markerState);
// hundredths of a decibel for the marker tones at volume v (0-100).
int32_t Gma340MarkerVolume(int v);
