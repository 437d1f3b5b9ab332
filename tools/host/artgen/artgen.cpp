// artgen <manifest> <output folder> <resource script name>
// Generates the bitmaps and sounds of a manifest and the .rc that embeds them.
#include <cstdio>
#include <string>

#include "generate.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: artgen <manifest> <output folder> <resource script name>\n");
    return 2;
  }
  std::string error;
  if (!artgen::GenerateArt(argv[1], argv[2], argv[3], &error)) {
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
