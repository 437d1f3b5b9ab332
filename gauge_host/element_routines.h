// The seven routines every gauge header of a library carries (query, install, initialize,
// update, generate, draw, kill). Whichever gauge the host calls them for, each forwards to the
// host's matching element-list service with the element list of the library's FIRST gauge
// header; install passes its resource handle on, generate its phase.
#pragma once

#include "host_abi.h"

// Defined by each library: the first header of its Linkage list.
PGAUGEHDR LibraryFirstGaugeHeader();

void FSAPI GaugeQuery();
void FSAPI GaugeInstall(PVOID resourceFile);
void FSAPI GaugeInitialize();
void FSAPI GaugeUpdate();
void FSAPI GaugeGenerate(UINT32 phase);
void FSAPI GaugeDraw();
void FSAPI GaugeKill();
