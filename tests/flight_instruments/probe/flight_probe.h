// The FLIGHTPROBE gauge of the test build of qvx_flightinst: its connect registers this record
// by name so tests can count the warning boxes the library would have shown.
#pragma once

#define FLIGHT_PROBE_NAME "qvx_flightinst_probe"

struct FlightProbe {
  int boxes;
  char lastBox[256];
};
