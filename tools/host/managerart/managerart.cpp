// managerart <output folder>: draws the manager program's pictures into the folder as the
// files its resource script names: 130.bmp, 131.bmp (button faces, normal and pressed),
// 141.bmp (main dialog background), 145.bmp (header picture), 146.bmp (variation created),
// 128.ico (application icon, 32 and 16 pixels) and 136.cur (the preview's drag cursor).
// Same program, same bytes.
#include <cstdio>
#include <string>

#include "IconFiles.h"
#include "Pictures.h"
#include "file_formats.h"

namespace {

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

bool WriteBmp(const std::string& path, const managerart::RgbImage& image) {
  return Write(path, artgen::EncodeBmp24(image.width, image.height, image.rgb));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: managerart <output folder>\n");
    return 2;
  }
  using namespace managerart;
  const std::string dir = std::string(argv[1]) + "/";
  const bool ok =
      WriteBmp(dir + "130.bmp", ButtonFace(false)) && WriteBmp(dir + "131.bmp", ButtonFace(true)) &&
      WriteBmp(dir + "141.bmp", DialogBackground()) && WriteBmp(dir + "145.bmp", HeaderPicture()) &&
      WriteBmp(dir + "146.bmp", CreatedPicture()) &&
      Write(dir + "128.ico", EncodeIcon({ApplicationIcon(32), ApplicationIcon(16)})) &&
      Write(dir + "136.cur", EncodeCursor16(DragCursor(), 7, 7));
  if (!ok) std::fprintf(stderr, "managerart: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
