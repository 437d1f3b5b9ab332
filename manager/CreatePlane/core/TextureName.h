// Naming of a new variation's texture folder ("texture." + name in the aircraft's folder) and
// the check that a value may stand as one folder-name component there. Win32-free.
#pragma once

#include <functional>
#include <string>

#include "AircraftRecord.h"

// The classic rule over entries[0 .. n-1]: reg itself when no entry's texture equals it
// (ignoring case); otherwise reg + " (k)", k starting at 2 and becoming j for every
// j = 3 .. n for which some entry already has reg + " (j-1)".
CString ClassicTextureName(const FltsimEntry* entries, int n, const CString& reg);

// The classic rule's answer when it is free; otherwise the next reg + " (k)" that neither an
// entry names (ignoring case) nor folderInUse reports (called with the name, not the path).
CString UniqueTextureName(const FltsimEntry* entries, int n, const CString& reg,
                          const std::function<bool(const CString& name)>& folderInUse);

// Empty when value can be one folder-name component; otherwise the reason, for a message.
// Refused: empty, "\", "/", "..", the characters < > : " | ? * and control characters, and
// a trailing blank or dot (Windows would drop it, so the name would mean another folder).
std::string FolderNameProblem(const std::string& value);
