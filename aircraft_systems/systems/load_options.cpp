#include "systems/load_options.h"

// Options, cold-and-dark start and interlocks are not built yet: each step leaves the aircraft
// as it is.
void LoadAircraftOptions(UINT32 resourceModule) {}

void ColdAndDarkStart() {}

void UpdateViewModelOptions() {}

void BlinkPulse() {}

void LeverFollow() {}

void PreflightInterlocks() {}
