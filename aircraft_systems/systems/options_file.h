// The aircraft's options file, "\Gauges\cvt64.ini" below the host's folder, read and written
// with the private-profile functions (the KEYBOARD load, the configuration window, HOBBS).
#pragma once

#include "portable/sim_path.h"

// The options file's path; an empty text (ok() false) when the host's folder cannot be found,
// so nothing is read from or written to some other file.
SimPath OptionsFilePath();

// Tests point the library at a file of their own; null goes back to the host's folder.
void SetOptionsFilePathForTesting(const char* path);

// A key counts as set only when its text is exactly "1" (empty default, 256-byte buffer).
bool OptionKeySet(const char* section, const char* key);

// The key's text converted to an integer ("01" gives 1, "1x" too); 0 when missing or not a
// number, and out-of-range texts clamp rather than wrap.
long OptionKeyInt(const char* section, const char* key);

// Writes the text; false when the file cannot be named or written.
bool WriteOptionKey(const char* section, const char* key, const char* text);

// The model options' keys as the file carries them, read at load and written by the
// configuration window at its kill. The file's key names differ from the fields'
// (noshow_select holds AircraftOptions::noShowConfig).
inline constexpr char kModelOptionsSection[] = "3DModel";
inline constexpr char kVcSelectKey[] = "vc_select";
inline constexpr char kGlassSelectKey[] = "glass_select";
inline constexpr char kCabinSelectKey[] = "cabin_select";
inline constexpr char kRpodSelectKey[] = "rpod_select";
inline constexpr char kNoShowSelectKey[] = "noshow_select";
inline constexpr char kStateSection[] = "State";
inline constexpr char kColdAndDarkKey[] = "coldanddark";
