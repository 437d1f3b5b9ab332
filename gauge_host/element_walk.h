// Walking a gauge's element chain and hiding or showing one element of it: the one element walk
// of every library.
//
// A chain is followed through each element's first next-element link; positions count from 0
// (the gauge's first element).
#pragma once

#include "host_abi.h"

// The element after `e` in its chain, or null at the end.
inline PELEMENT_HEADER NextElement(PELEMENT_HEADER e) {
  return e->next_element ? e->next_element[0] : nullptr;
}

// The n-th element of the chain that starts at `first`, or null when the chain is shorter.
PELEMENT_HEADER FindListElement(PELEMENT_HEADER first, unsigned n);

// Set (hide) or clear (show) `bits` in the n-th element's image flags; nothing when there is no
// such element. Gauges pass IMAGE_HIDDEN.
void HideListElement(PELEMENT_HEADER first, unsigned n, FLAGS bits);
void ShowListElement(PELEMENT_HEADER first, unsigned n, FLAGS bits);
