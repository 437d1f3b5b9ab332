/*
 * Works out whether the panel lamps are lit and carries that to the image flags of chosen elements
 * in the registered gauge instances. FlightLampValue gives the value that FlightApplyLighting
 * compares with exactly 0.0, so any other value counts as dark.
 */
#include "flight_lighting.h"

#include "flight_settings.h"
#include "gauge_host/element_walk.h"
#include "host_env.h"

double FlightLampValue(const GlobalDllLink& link, int lights, double powered) {
  if (GlobalDllLinkPresent(link)) {
    // State byte 1 overrides the lights switch; powered plays no part while the link is present.
    if (*link.stateByte == 1) return -1.0;
    return lights != 0 ? 0.0 : -1.0;
  }
  return (lights != 0 && powered != 0.0) ? 0.0 : -1.0;
}

PELEMENT_HEADER FlightGaugeElement(PGAUGEHDR gauge, int index) {
  if (!gauge || !gauge->elements_list || index < 0) return nullptr;
  return FindListElement(gauge->elements_list[0], static_cast<unsigned>(index));
}

void FlightApplyLighting(const GaugeInstanceRegistry* registry, double lampValue,
                         const int* elementIndexes, int count) {
  const unsigned mask = g_flightInstrumentOptions.lightingMask;
  if (!mask || !registry) return;
  const uint32_t cap = kMaxGaugeInstances;
  // Keeps the loop inside the instance array whatever count says.
  const uint32_t n = registry->count < cap ? registry->count : cap;
  for (uint32_t i = 0; i < n; ++i)
    for (int k = 0; k < count; ++k) {
      PELEMENT_HEADER e = FlightGaugeElement(registry->instance[i], elementIndexes[k]);
      if (!e) continue;
      if (lampValue == 0.0)
        e->image_flags |= static_cast<FLAGS>(mask);
      else
        e->image_flags &= ~static_cast<FLAGS>(mask);
    }
}
