// The panel-lighting rule of the KI256 and KI525 (active instance, pre-update): the lamp value
// and the lighting-mask bits on each registered instance's lit elements.
#pragma once

#include "gauge_host/host_abi.h"
#include "host_env.h"
#include "instance_registry.h"

// 0.0 (lit) or -1.0. With GLOBAL.DLL's link (taken at connect and kept) its state byte 1 means
// dark, else lights decides; without it the lights must be on and the instrument powered.
double FlightLampValue(const GlobalDllLink& link, int lights, double powered);

// Sets (lit) or clears the options' lighting mask in the image flags of the elements at the
// given indexes (0 = the gauge's first element, counted along the next-element chain) of
// every registered instance. Nothing while the mask is 0.
void FlightApplyLighting(const GaugeInstanceRegistry* registry, double lampValue,
                         const int* elementIndexes, int count);

// The element `index` along the first-child chain of the gauge's element list; null when the
// chain is shorter.
PELEMENT_HEADER FlightGaugeElement(PGAUGEHDR gauge, int index);
