/*
 * Translates panel window names into idents and sets or clears the hidden flag along a gauge's
 * element chain. Showing and hiding share one walk, FlagRange, which changes only image_flags and
 * leaves the links alone.
 */
#include "panel_elements.h"

#include <cstdlib>
#include <cstring>

#include "gauge_host/element_walk.h"

namespace {

struct NamedIdent {
  const char* name;
  int ident;
};

const NamedIdent kPanelIdents[] = {
    {"MAIN_PANEL", 0},           {"THROTTLE_PANEL", 10},       {"RADIO_STACK_PANEL", 50},
    {"COMPASS_PANEL", 75},       {"MINI_CONTROLS_PANEL", 100}, {"ANNUNCIATOR_PANEL", 125},
    {"ANNUNCIATOR2_PANEL", 150}, {"IFR_MAIN_PANEL", 175},      {"COLLECTIVE_PANEL", 200},
    {"GPS_PANEL", 225},          {"OVERHEAD_PANEL", 250},
};

// Folds only ASCII letters, so the result does not depend on the locale. The loop stops at the
// shorter text, and the last comparison rejects a mere prefix.
bool EqualNoCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    char ca = *a, cb = *b;
    if (ca >= 'a' && ca <= 'z') ca -= 32;
    if (cb >= 'a' && cb <= 'z') cb -= 32;
    if (ca != cb) return false;
  }
  return *a == *b;
}

// Positions count from 0 and both ends are included: from = 1 and to = 2 skips one link, flags two
// elements and returns the second. A chain that ends early just shortens the range.
PELEMENT_HEADER FlagRange(PELEMENT_HEADER e, int from, int to, bool hide) {
  if (!e) return nullptr;
  for (int i = 0; i < from; ++i) {
    PELEMENT_HEADER n = NextElement(e);
    if (!n) return e;
    e = n;
  }
  PELEMENT_HEADER last = e;
  for (int i = from; i <= to && e; ++i) {
    if (hide)
      e->image_flags |= IMAGE_HIDDEN;
    else
      e->image_flags &= ~IMAGE_HIDDEN;
    last = e;
    e = NextElement(e);
  }
  return last;
}

}  // namespace

int PanelIdentFromName(const char* name) {
  if (!name || !*name) return -1;
  for (const NamedIdent& p : kPanelIdents)
    if (EqualNoCase(p.name, name)) return p.ident;
  return static_cast<int>(std::atol(name));
}

PELEMENT_HEADER ElementGetNth(PELEMENT_HEADER element, int n) {
  // A negative n is treated as 0.
  return FindListElement(element, n > 0 ? static_cast<unsigned>(n) : 0u);
}

PELEMENT_HEADER ElementsShowRange(PELEMENT_HEADER element, int from, int to) {
  return FlagRange(element, from, to, false);
}

PELEMENT_HEADER ElementsHideRange(PELEMENT_HEADER element, int from, int to) {
  return FlagRange(element, from, to, true);
}
