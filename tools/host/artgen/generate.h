// Turns a manifest into files: one 24-bit BMP per bitmap item, one WAV per wave item, and a
// resource script listing them (`<id> BITMAP "<file>"`, `<id> WAVE "<file>"`).
#pragma once

#include <string>

namespace artgen {

// Reads `manifestPath`, writes into `outDir` (created if needed) and names the script `rcName`.
// Art files are rewritten only when their bytes change; the script always is. False with a message
// naming the manifest line on any error; nothing half-written is left under the script's name then.
bool GenerateArt(const std::string& manifestPath, const std::string& outDir,
                 const std::string& rcName, std::string* error);

}  // namespace artgen
