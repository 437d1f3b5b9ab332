/*
 * Holds the live gauge headers without gaps, in registration order, and at most one active header.
 * The first caller of InstanceTakeActive claims the free role and keeps it until it is
 * unregistered or the registry is reset; the next caller then takes over.
 */
#include "instance_registry.h"

#include <cstring>

void InstanceRegistryReset(GaugeInstanceRegistry* r) {
  if (!r) return;
  r->count = 0;
  r->active = nullptr;
}

int InstanceRegister(PGAUGEHDR gauge, GaugeInstanceRegistry* r) {
  if (!r || r->count >= kMaxGaugeInstances) return -1;
  r->instance[r->count] = gauge;
  return static_cast<int>(r->count++);
}

int InstanceFind(PGAUGEHDR gauge, const GaugeInstanceRegistry* r) {
  if (!r) return -1;
  for (uint32_t i = 0; i < r->count && i < kMaxGaugeInstances; ++i)
    if (r->instance[i] == gauge) return static_cast<int>(i);
  return -1;
}

void InstanceUnregister(PGAUGEHDR gauge, GaugeInstanceRegistry* r) {
  InstanceUnregisterWithValues(gauge, r, nullptr, 0);
}

bool InstanceTakeActive(PGAUGEHDR gauge, GaugeInstanceRegistry* r) {
  if (!r || !gauge) return false;
  if (!r->active) r->active = gauge;
  return r->active == gauge;
}

void InstanceUnregisterWithValues(PGAUGEHDR gauge, GaugeInstanceRegistry* r, void* values,
                                  unsigned valueSize) {
  if (!r) return;
  unsigned char* v = static_cast<unsigned char*>(values);
  // Closes the gap in place: removing B from A, B, C moves C and its value from index 2 to 1.
  // Indexes saved earlier may therefore be stale and must be looked up again with InstanceFind.
  uint32_t kept = 0;
  for (uint32_t i = 0; i < r->count && i < kMaxGaugeInstances; ++i) {
    if (r->instance[i] == gauge) continue;
    if (v && kept != i) std::memmove(v + kept * valueSize, v + i * valueSize, valueSize);
    r->instance[kept++] = r->instance[i];
  }
  r->count = kept;
  if (r->active == gauge) r->active = nullptr;
}
