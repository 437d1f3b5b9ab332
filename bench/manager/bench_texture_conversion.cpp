// Times the Win32-free core of a texture conversion: a 1024 x 1024 24-bit paint template and
// its grey alpha map (as BMP files in memory) become a one-level DXT3 simulator file, as the
// manager writes it from a template (decode, alpha merge, flip, DXT3 encode, file layout). Then
// compares our DXT3 encoder (stb_dxt) with libsquish on the same image: throughput and PSNR.
//   bench_texture_conversion [repetitions]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "ImageFile.h"
#include "PixelFormat.h"
#include "core/Fs70File.h"
#include "core/PixelRows.h"

#ifdef HAVE_SQUISH
#include <squish.h>
#endif

namespace {

using texpix::ArgbImage;
// Side of the square test images in pixels. It is a multiple of 4, so the 4 x 4 blocks of DXT3
// cover the image without padding; Quality's row size relies on that.
constexpr uint32_t kSize = 1024;

// Something like a livery: smooth gradients, stripes and panel lines, lettering-like blocks
// and a little noise, so the encoder meets both flat and busy blocks.
ArgbImage PaintTemplate() {
  ArgbImage image(kSize, kSize);
  // A fixed seed gives the same image in every run, so PSNR values from different runs can be
  // compared. The multiplication wraps at 32 bits, which is well defined for unsigned values.
  uint32_t lcg = 12345;
  for (uint32_t y = 0; y < kSize; ++y)
    for (uint32_t x = 0; x < kSize; ++x) {
      lcg = lcg * 1664525u + 1013904223u;
      // The top four bits give 0 to 15, so the noise runs from -8 to 7. The low bits of such a
      // generator repeat after short periods and would leave a visible pattern.
      int noise = int(lcg >> 28) - 8;
      int r = 40 + int(150.0 * y / kSize), g = 60 + int(100.0 * x / kSize), b = 180;
      // The tests run from back to front, and each one overwrites the colour before it: letters
      // cover panel lines, which cover stripes. The stripe takes rows 96 to 191, then 384 to 479,
      // and so on.
      if ((y / 96) % 3 == 1) r = 200, g = 30, b = 30;    // stripe
      if (x % 128 == 0 || y % 160 == 0) r = g = b = 20;  // panel lines
      if ((x / 24) % 2 == 0 && (y / 32) % 4 == 0 && x > 300 && x < 700) r = g = b = 240;  // letters
      // With the present colours the sums stay within 12 to 247. The clamp matters if a colour is
      // changed, because a negative or too large value would spill into the neighbouring channels
      // when shifted.
      auto clamp = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
      image.at(x, y) =
          0xFF000000u | clamp(r + noise) << 16 | clamp(g + noise) << 8 | clamp(b + noise);
    }
  return image;
}

ArgbImage AlphaMap() {
  ArgbImage image(kSize, kSize);
  for (uint32_t y = 0; y < kSize; ++y)
    for (uint32_t x = 0; x < kSize; ++x) {
      // Squares of 256 pixels alternate between opaque 255 and a wave from 28 to 228, so the
      // encoder gets both constant and changing alpha.
      uint32_t v = (x / 256 + y / 256) % 2 ? 255 : uint32_t(128 + 100 * std::sin(x * 0.05));
      // The multiplication copies v into all three colour bytes: 0x80 becomes 0x808080. v is at
      // most 255, so nothing carries over.
      image.at(x, y) = 0xFF000000u | v * 0x010101u;
    }
  return image;
}

// DXT3 stores each 4 x 4 block in 16 bytes. A 1024 x 1024 image therefore takes 256 blocks or 4096
// bytes per block row, and 1048576 bytes in all.
std::vector<uint8_t> EncodeLevel(const ArgbImage& image) {
  std::vector<uint8_t> bytes(texpix::SurfaceBytes(texpix::kDXT3, image.width, image.height));
  texpix::EncodeSurface(texpix::kDXT3, image, bytes.data(),
                        ptrdiff_t(texpix::SurfaceRowBytes(texpix::kDXT3, image.width)));
  return bytes;
}

// Time spent per step over all repetitions.
struct StepTimes {
  double decode = 0, merge = 0, encode = 0, layout = 0;
};

// Adds the time between its construction and its destruction to the total it refers to. That total
// has to outlive the clock.
class StepClock {
 public:
  explicit StepClock(double& total) : total(total), start(std::chrono::steady_clock::now()) {}
  ~StepClock() {
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  double& total;
  std::chrono::steady_clock::time_point start;
};

// The conversion as DXTexture does it, without the device: returns the file's bytes.
std::vector<uint8_t> Convert(const std::vector<uint8_t>& templateBmp,
                             const std::vector<uint8_t>& alphaBmp, StepTimes& steps) {
  ArgbImage image, alpha;
  // emplace destroys the clock it holds before it builds the next, so each call below books the
  // finished step and starts the following one without overlap. The last clock is destroyed on
  // return.
  std::optional<StepClock> clock(std::in_place, steps.decode);
  texpix::DecodeImage(templateBmp.data(), templateBmp.size(), image);
  texpix::DecodeImage(alphaBmp.data(), alphaBmp.size(), alpha);
  clock.emplace(steps.merge);
  auto* bits = reinterpret_cast<uint8_t*>(image.pixels.data());
  // The map is walked with the template's width and height, so it must be at least as large; here
  // both are kSize square. Any colour channel of the grey map would do, as the three are equal.
  fs70::MergeAlphaFromBlue(bits, image.width * 4,
                           reinterpret_cast<const uint8_t*>(alpha.pixels.data()), alpha.width * 4,
                           image.width, image.height);
  // Flipped after the merge, so that colour and alpha turn over together, and before the encoding,
  // which packs four pixel rows into each block row.
  fs70::FlipRows(bits, image.width * 4, image.width * 4, image.height);
  clock.emplace(steps.encode);
  std::vector<uint8_t> data = EncodeLevel(image);
  clock.emplace(steps.layout);
  // The header records the size of the encoded data, so it can only be made after the encoding.
  auto header =
      fs70::MakeHeader(fs70::DataKind::Dxt3, image.width, image.height, uint32_t(data.size()));
  std::vector<uint8_t> file(header.size() + data.size());
  std::copy(header.begin(), header.end(), file.begin());
  std::copy(data.begin(), data.end(), file.begin() + header.size());
  return file;
}

// Needs at least one repetition. Five runs give the third fastest; an even count gives the upper
// of the two middle times.
double MedianSeconds(int repetitions, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < repetitions; ++i) {
    auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// PSNR of the colour channels and of alpha after decoding blocks with our decoder.
void Quality(const ArgbImage& source, const std::vector<uint8_t>& blocks, double& colour,
             double& alpha) {
  ArgbImage back;
  // The row size is 256 blocks of 16 bytes, so the source must be a kSize square. Blocks of every
  // encoder pass through this same decoder, which keeps their figures comparable.
  texpix::DecodeSurface(texpix::kDXT3, blocks.data(), kSize / 4 * 16, kSize, kSize, back);
  double sumColour = 0, sumAlpha = 0;
  for (size_t i = 0; i < source.pixels.size(); ++i)
    for (int k = 0; k < 4; ++k) {
      // The shift binds tighter than the mask, so this takes byte k of the pixel: blue, green,
      // red, then alpha for k = 3.
      double d =
          double(source.pixels[i] >> (8 * k) & 255) - double(back.pixels[i] >> (8 * k) & 255);
      (k == 3 ? sumAlpha : sumColour) += d * d;
    }
  // A perfect match would divide by zero, so it is reported as 99 dB. A mean squared error of 1
  // gives about 48.1 dB.
  auto psnr = [](double mse) { return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse); };
  colour = psnr(sumColour / (source.pixels.size() * 3.0));
  alpha = psnr(sumAlpha / double(source.pixels.size()));
}

void ReportEncoder(const char* name, double seconds, const ArgbImage& source,
                   const std::vector<uint8_t>& blocks) {
  double colour, alpha;
  Quality(source, blocks, colour, alpha);
  // 1048576 pixels in 10 ms print as 104.9 Mpixel/s.
  std::printf("%-32s %8.1f ms  %7.1f Mpixel/s  PSNR colour %5.2f dB  alpha %5.2f dB\n", name,
              seconds * 1e3, kSize * kSize / seconds / 1e6, colour, alpha);
}

}  // namespace

int main(int argc, char** argv) {
  int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  ArgbImage paint = PaintTemplate(), grey = AlphaMap();
  // A 24-bit BMP has no alpha channel, which is why the alpha travels as a second, grey image.
  // Both are encoded before any timing starts.
  std::vector<uint8_t> templateBmp = texpix::EncodeBmp24(paint),
                       alphaBmp = texpix::EncodeBmp24(grey);

  std::vector<uint8_t> file;
  StepTimes steps;
  double convert =
      MedianSeconds(repetitions, [&] { file = Convert(templateBmp, alphaBmp, steps); });
  std::printf(
      "conversion 1024x1024 24-bit + alpha map -> one-level DXT3: %.1f ms (median of %d), "
      "file %zu bytes\n",
      convert * 1e3, repetitions, file.size());
  // These are means over all repetitions while the line above gives a median, so the steps needn't
  // add up to it.
  std::printf(
      "  per conversion: decode %.1f ms, alpha merge + flip %.1f ms, DXT3 encode %.1f ms, file "
      "%.1f ms\n",
      steps.decode * 1e3 / repetitions, steps.merge * 1e3 / repetitions,
      steps.encode * 1e3 / repetitions, steps.layout * 1e3 / repetitions);

  // The encoders are compared on the merged image built directly here. It has the same colour and
  // alpha as the one in Convert but isn't flipped.
  ArgbImage source = paint;
  for (size_t i = 0; i < source.pixels.size(); ++i)
    source.pixels[i] = (source.pixels[i] & 0x00FFFFFFu) | (grey.pixels[i] & 255) << 24;
  std::vector<uint8_t> ours;
  double oursTime = MedianSeconds(repetitions, [&] { ours = EncodeLevel(source); });
  ReportEncoder("DXT3 encode, ours (stb_dxt HQ)", oursTime, source, ours);

#ifdef HAVE_SQUISH
  // squish reads bytes in the order red, green, blue, alpha, so the packed pixels are rearranged
  // once, outside the timed calls.
  std::vector<uint8_t> rgba;
  for (uint32_t c : source.pixels) {
    rgba.push_back(uint8_t(c >> 16));
    rgba.push_back(uint8_t(c >> 8));
    rgba.push_back(uint8_t(c));
    rgba.push_back(uint8_t(c >> 24));
  }
  struct Mode {
    const char* name;
    int flags;
  } modes[] = {{"DXT3 encode, squish range fit", squish::kDxt3 | squish::kColourRangeFit},
               {"DXT3 encode, squish cluster fit", squish::kDxt3 | squish::kColourClusterFit}};
  for (const Mode& mode : modes) {
    // The flags tell squish the format, so the same value has to go to the size query and to the
    // compression.
    std::vector<uint8_t> blocks(size_t(squish::GetStorageRequirements(kSize, kSize, mode.flags)));
    double t = MedianSeconds(repetitions, [&] {
      squish::CompressImage(rgba.data(), kSize, kSize, blocks.data(), mode.flags);
    });
    ReportEncoder(mode.name, t, source, blocks);
  }
#else
  std::printf("libsquish not found: no comparison\n");
#endif
  return 0;
}
