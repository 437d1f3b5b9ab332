// The art manifest: one item a line,
//   <id> <width> <height> <kind> [key=value ...]   # comment
// Values may be double-quoted to hold spaces and '#'; a line ending in '\' continues on the
// next. Keys may repeat (panel decorations). See README.md for the kinds and their keys.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace artgen {

struct ArtItem {
  std::string id;  // a resource number (1..65535) or a name
  int width = 0, height = 0;
  std::string kind;
  std::vector<std::pair<std::string, std::string>> params;  // in manifest order
  int line = 0;
};

// Parses manifest text. On a syntax error returns false with "line N: what" in *error.
bool ParseManifest(const std::string& text, std::vector<ArtItem>* items, std::string* error);

}  // namespace artgen
