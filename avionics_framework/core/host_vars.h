// The host token variables that several avionics instruments read, in five groups. Connect calls
// initialise the groups; readers refresh a record (HostVarLookup) right before reading it.
#pragma once

#include "gauge_host/host_abi.h"

void InitHostVarsBase();
void InitHostVarsStd();
void InitHostVarsStdNavcom();  // the standard group without token 882 (qvx_navcom)
void InitHostVarsB();
void InitHostVarsC();
void InitHostVarsD();

// The record of a token (token 848: group B's; HostVarRecordD848 is group D's). Null for a token
// outside the groups.
MODULE_VAR* HostVarRecord(int token);
MODULE_VAR* HostVarRecordD848();
// Refreshes the record and returns its value (0.0 for a token outside the groups).
FLOAT64 HostVarLookup(int token);

// Values the base group keeps from its initialisation.
struct HostBaseValues {
  FLOAT64 value604;
  FLOAT64 previous604;
  int unchanged604;  // 1 while token 604 is unchanged since the previous frame
  FLOAT64 value336;
  int value60;
};
extern HostBaseValues g_hostBase;

// The token lists, in initialisation order (for tests and for readers that walk a group).
struct HostVarGroup {
  const int* tokens;
  int count;
};
HostVarGroup HostVarGroupTokens(char group);  // 'b'ase, 's'td, 'B', 'C', 'D'
