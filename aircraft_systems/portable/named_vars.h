// 0/1 switch positions kept in the host's named panel variables, which the 3D cockpit model
// reads and writes too. The id is looked up on every call (nothing cached), and a variable is
// written only when its 0/1 reading differs, so the model sees no needless changes.
#pragma once

// 1 when the variable's value truncated towards zero is non-zero (0.7 reads 0, 2.0 and -1.5
// read 1), else 0.
int GetNamedBool(const char* name);

// Writes `value` (callers pass 0 or 1) as a FLOAT64 when the variable's 0/1 reading differs.
void SetNamedBool(const char* name, int value);

// Copies the position's 0/1 reading into the mirror when the mirror's reading differs; returns
// the position's reading.
int SyncSwitchMirror(const char* positionName, const char* mirrorName);
