// Per-gauge-type registry of the live copies of a gauge. The host may place one gauge on several
// panel windows and in the virtual cockpit; the instrument's simulation must run once per frame,
// in the one copy that is `active`, while every copy draws.
#pragma once

#include <cstdint>

#include "gauge_host/host_abi.h"

enum { kMaxGaugeInstances = 32 };

struct GaugeInstanceRegistry {
  uint32_t count;
  PGAUGEHDR active;  // null = none
  PGAUGEHDR instance[kMaxGaugeInstances];
};

void InstanceRegistryReset(GaugeInstanceRegistry* registry);
// Appends the header. Returns its index, or -1 when the registry is full (the copy then never
// runs the simulation and has no per-instance values, but nothing is overwritten).
int InstanceRegister(PGAUGEHDR gauge, GaugeInstanceRegistry* registry);
int InstanceFind(PGAUGEHDR gauge, const GaugeInstanceRegistry* registry);
void InstanceUnregister(PGAUGEHDR gauge, GaugeInstanceRegistry* registry);
// The same, moving a parallel array of per-instance values (valueSize bytes each) along with
// the entries, so every remaining instance keeps its own values.
void InstanceUnregisterWithValues(PGAUGEHDR gauge, GaugeInstanceRegistry* registry, void* values,
                                  unsigned valueSize);
// The pre-update rule: the caller becomes active when there is none. True when the caller is
// the active instance, i.e. when it should run the per-frame simulation.
bool InstanceTakeActive(PGAUGEHDR gauge, GaugeInstanceRegistry* registry);
