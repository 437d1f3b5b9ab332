// modelgen <output folder> <archive password>
// Makes the demo aircraft's files for the manager: Model\CVT64.cvm (the model as a .x text file,
// deflated and encrypted in a zip archive), the same model as CVT64.x for inspection, back.jpg,
// textures\<texture folder>\cvt64_t.bmp and cvt64_wing.bmp for each demo variation, and the
// aircraft's own canopy glass textures\texture\cvt64_glass.bmp.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Aircraft.h"
#include "Pictures.h"
#include "ZipWrite.h"

namespace fs = std::filesystem;
using namespace modelgen;

namespace {

bool Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) std::fprintf(stderr, "modelgen: cannot write %s\n", path.string().c_str());
  return bool(out);
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || !*argv[2]) {
    std::fprintf(stderr, "usage: modelgen <output folder> <archive password>\n");
    return 2;
  }
  const fs::path out = argv[1];
  const std::string model = XFileText(BuildAircraft());
  std::vector<uint8_t> zip = MakeEncryptedZip({{"CVT64.x", Bytes(model)}}, argv[2]);
  bool ok = !zip.empty() && Write(out / "Model" / "CVT64.cvm", zip) &&
            Write(out / "CVT64.x", Bytes(model));
  const int bw = 640, bh = 360;
  ok = ok && Write(out / "back.jpg", Jpeg(PaintBackground(bw, bh), bw, bh));
  const int tw = 256, th = 128;
  for (const Livery& livery : DemoLiveries()) {
    const fs::path folder = out / "textures" / livery.folder;
    ok = ok &&
         Write(folder / kFuselageTexture, SimulatorTexture(PaintFuselage(livery, tw, th), tw, th));
    ok = ok && Write(folder / kWingTexture, SimulatorTexture(PaintWing(livery, tw, th), tw, th));
  }
  ok = ok &&
       Write(out / "textures" / "texture" / kGlassTexture, Bmp24(PaintGlass(128, 64), 128, 64));
  return ok ? 0 : 1;
}
