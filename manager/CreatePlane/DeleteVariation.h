// Deleting one variation of an aircraft: its fltsim section (the sections after it move down
// one number) and its texture folder, unless another variation still uses that folder.
#pragma once

enum class DeleteResult {
  kNothing,       // not a variation that may be deleted (fltsim.0 or out of range)
  kDeleted,       // section and texture folder removed
  kFolderKept,    // section removed; the texture folder stays (shared, the aircraft's own, or
                  // its name is not a plain folder name)
  kFolderFailed,  // section removed; the texture folder could not be listed or removed
  kCfgFailed,     // aircraft.cfg could not be read or written; nothing changed
};

// Deletes variation v (>= 1) of aircraft s after the user confirmed. Whatever happened on
// disk, the record's variations are read again from aircraft.cfg before it returns, so the
// in-memory entries never hold sections that moved; the caller refills the lists.
DeleteResult DeleteVariation(int s, int v);
