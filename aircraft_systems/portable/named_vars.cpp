#include "portable/named_vars.h"

#include "gauge_host/panel_services.h"

namespace {

const ID kNoVariable = -1;

// Truncation towards zero without the undefined float-to-int conversion of huge values; NaN
// counts as set, as the host's own integer conversion makes it.
int TruncatesToNonZero(FLOAT64 value) { return (value > -1.0 && value < 1.0) ? 0 : 1; }

int ReadBool(ID id) { return id == kNoVariable ? 0 : TruncatesToNonZero(PanelGetNamed(id)); }

void WriteIfDifferent(ID id, int current, int value) {
  if (id != kNoVariable && current != value) PanelSetNamed(id, static_cast<FLOAT64>(value));
}

}  // namespace

int GetNamedBool(const char* name) { return ReadBool(PanelNamedVariableId(name)); }

void SetNamedBool(const char* name, int value) {
  ID id = PanelNamedVariableId(name);
  WriteIfDifferent(id, ReadBool(id), value);
}

int SyncSwitchMirror(const char* positionName, const char* mirrorName) {
  int position = GetNamedBool(positionName);
  ID mirror = PanelNamedVariableId(mirrorName);
  WriteIfDifferent(mirror, ReadBool(mirror), position);
  return position;
}
