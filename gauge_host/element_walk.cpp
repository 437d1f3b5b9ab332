/*
 * Finds an element by its position in a linked chain and sets or clears bits in its image flags.
 */
#include "element_walk.h"

PELEMENT_HEADER FindListElement(PELEMENT_HEADER first, unsigned n) {
  PELEMENT_HEADER element = first;
  // The null test comes first because NextElement dereferences its argument; n = 0 returns the
  // first element itself.
  for (unsigned i = 0; element && i < n; ++i) element = NextElement(element);
  return element;
}

void HideListElement(PELEMENT_HEADER first, unsigned n, FLAGS bits) {
  if (PELEMENT_HEADER element = FindListElement(first, n)) element->image_flags |= bits;
}

void ShowListElement(PELEMENT_HEADER first, unsigned n, FLAGS bits) {
  if (PELEMENT_HEADER element = FindListElement(first, n)) element->image_flags &= ~bits;
}
