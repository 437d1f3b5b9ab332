// Draws every page of the SN3308 display from the table of scenes into PNG files:
//   sn3308_pages <folder> [size]   (size in pixels, 430 by default)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display_scenes.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sn3308_pages <folder> [size]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const uint32_t size = argc > 2 ? uint32_t(std::atoi(argv[2])) : 430;
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "sn3308_pages: size must be 16 to 1024 pixels\n");
    return 2;
  }
  int failed = 0;
  for (const ehsitest::Scene& scene : ehsitest::PageScenes()) {
    ehsitest::RunToScene(scene);
    const auto pixels = ehsitest::DrawPage(size, size);
    const std::string path = folder + "/sn3308_" + scene.name + ".png";
    if (!ehsitest::WritePng(path, pixels, size, size)) {
      std::fprintf(stderr, "sn3308_pages: cannot write %s\n", path.c_str());
      failed = 1;
      continue;
    }
    std::printf("%s  %08x\n", path.c_str(), ehsitest::PixelHash(pixels));
  }
  return failed;
}
