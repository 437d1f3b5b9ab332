// DXTexture on the real Direct3D 8 device (under Wine on Xvfb; skipped without a display):
// file layout, DXT3 and 32-bit output, the alpha map, flips, level counts, the way back to a
// 24-bit BMP, and refused files with their reports.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DXTexture.h"
#include "ImageFile.h"
#include "PixelFormat.h"
#include "TestDevice.h"
#include "TestImages.h"
#include "core/Fs70File.h"
#include "temp_folder.h"

namespace {

struct Report {
  std::string context;
  std::string description;  // "(none)" for a null description
};
// Shared by the whole program and filled by ReportError. Tests that count entries clear it first,
// because it otherwise keeps what earlier conversions reported.
std::vector<Report> reports;

}  // namespace

// Defined outside the unnamed namespace so that the converter's calls can link to it. It copies
// both texts, so the pointers need not outlive the call, and it turns null into a value that the
// tests can compare.
void ReportError(const char*, int, const char* description, const char* context) {
  reports.push_back({context ? context : "", description ? description : "(none)"});
}

namespace {

using texpix::ArgbImage;

const char kCutShort[] = "The file is cut short: it holds less than its headers say";

// The four characters of the code read as a little-endian number, so 'D' (0x44) is the lowest byte
// and the digit the highest.
constexpr uint32_t kFourCcDxt1 = 0x31545844, kFourCcDxt3 = 0x33545844;

// A converted file split into its header fields and decoded levels (rows as stored).
struct ConvertedFile {
  std::vector<uint8_t> bytes;
  // These stay zero when the file is too short for its header.
  uint32_t width = 0, height = 0, bitsPerPixel = 0, compression = 0, imageSize = 0;
  std::vector<ArgbImage> levels;
};

// The cast matters for the last byte only: 0x80 or more shifted by 24 does not fit a signed int,
// while the other three bytes do.
uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

// Reads up to levelCount levels that lie back to back after the header. It reports no failure
// itself: a missing or short file gives fewer levels, so callers check levels.size() before they
// index.
ConvertedFile Load(const std::string& path, size_t levelCount) {
  ConvertedFile file;
  file.bytes = testimg::ReadFile(path);
  // The header fields below are read without further checks, so a file shorter than the 74 header
  // bytes stops here.
  if (file.bytes.size() < 74) return file;
  const uint8_t* b = file.bytes.data();
  file.width = Le32(b + 18);
  file.height = Le32(b + 22);
  file.bitsPerPixel = b[28] | b[29] << 8;
  file.compression = Le32(b + 30);
  file.imageSize = Le32(b + 34);
  // Everything but DXT3 is decoded as 32-bit, which is enough because the tests load only files
  // converted to one of these two formats.
  uint32_t format = file.compression == kFourCcDxt3 ? texpix::kDXT3 : texpix::kA8R8G8B8;
  size_t offset = 74;
  for (size_t level = 0; level < levelCount; ++level) {
    // Each level halves both sides but not below one: at level 6 a 64 x 32 image would be 1 x 0
    // and counts as 1 x 1.
    uint32_t w = std::max(1u, file.width >> level), h = std::max(1u, file.height >> level);
    uint64_t size = texpix::SurfaceBytes(format, w, h);
    // A level that is not wholly in the file ends the loop, so the decoder does not read past the
    // vector.
    if (offset + size > file.bytes.size()) break;
    ArgbImage image;
    texpix::DecodeSurface(format, b + offset, ptrdiff_t(texpix::SurfaceRowBytes(format, w)), w, h,
                          image);
    file.levels.push_back(image);
    offset += size;
  }
  return file;
}

// Takes the low byte of each grey pixel as alpha and keeps the colour: 0xFF102030 with grey
// 0xFF808080 gives 0x80102030. Both images need the same size, since the loop counts the colour
// image's pixels only.
ArgbImage WithAlpha(const ArgbImage& colour, const ArgbImage& grey) {
  ArgbImage out = colour;
  for (size_t i = 0; i < out.pixels.size(); ++i)
    out.pixels[i] = (out.pixels[i] & 0x00FFFFFFu) | (grey.pixels[i] & 255) << 24;
  return out;
}

// Packs one level with no gap between its rows and does not flip it: row 0 of the image becomes
// the first stored row.
std::vector<uint8_t> EncodeLevel(uint32_t format, const ArgbImage& image) {
  std::vector<uint8_t> bytes(texpix::SurfaceBytes(format, image.width, image.height));
  texpix::EncodeSurface(format, image, bytes.data(),
                        ptrdiff_t(texpix::SurfaceRowBytes(format, image.width)));
  return bytes;
}

// Gives each test its own scratch folder and an empty report list on top of the device that the
// base class holds. The scratch folder matters because the converter looks for an alpha map beside
// the source, where another test's file could be picked up.
class DXTextureTest : public testimg::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    reports.clear();
    // The separator at the end lets Path simply append the file name.
    folder = scratch_.Root() + TempFolder::kSeparator;
  }
  // The converter gets plain pointers to the fixture's device. Tests keep it in a local variable,
  // so it is gone before the fixture is torn down.
  std::unique_ptr<DXTexture> Converter() {
    return std::make_unique<DXTexture>(device_->d3d(), device_->device());
  }
  // Returns a temporary: Path(...).c_str() is valid only to the end of the call it is written in
  // and must not be stored.
  std::string Path(const std::string& name) const { return folder + name; }

  TempFolder scratch_{"dxtexture"};
  std::string folder;
};

TEST_F(DXTextureTest, BmpWithGreyAlphaMapBecomesOneLevelDxt3FileFlippedOnce) {
  ArgbImage picture = testimg::Picture(256, 256), grey = testimg::GreyMap(256, 256);
  testimg::WriteBmp24(Path("paint.bmp"), picture);
  // The map is not passed to Convert. It is found by its name, the source's name with "_a" before
  // the extension.
  testimg::WriteGreyBmp8(Path("paint_a.bmp"), grey);
  auto converter = Converter();
  ASSERT_TRUE(converter->Convert(Path("out.bmp").c_str(), Path("paint.bmp").c_str(), D3DFMT_DXT3));
  EXPECT_TRUE(reports.empty());

  ConvertedFile file = Load(Path("out.bmp"), 1);
  // 74 header bytes and 64 x 64 blocks of 16 bytes, 65536. The assertion also makes sure that the
  // header comparison below stays inside the file.
  ASSERT_EQ(file.bytes.size(), 65610u);
  auto expectedHeader = testimg::SimulatorHeader(256, 256, 16, kFourCcDxt3, 65536);
  EXPECT_TRUE(std::equal(expectedHeader.begin(), expectedHeader.end(), file.bytes.begin()));
  ASSERT_EQ(file.levels.size(), 1u);
  // Stored bottom-up: the file's first row is the picture's last.
  ArgbImage expected = testimg::FlipVertically(WithAlpha(picture, grey));
  // DXT3 keeps four bits of alpha, so its values are 17 apart and the nearest one is at most 8
  // away.
  EXPECT_LE(testimg::MaxChannelError(file.levels[0], expected, 0xFF000000u), 8);
  // DXT3 colours are lossy, with four colours to a 4 x 4 block, so the colours are held to an
  // overall quality and not to equality.
  EXPECT_GT(testimg::ColourPsnr(file.levels[0], expected), 30.0);
}

TEST_F(DXTextureTest, EveryOutputKeepsTheOneLevelOfItsBmpSource) {
  // The simulator gets what the template gives: one level, whatever the size and format.
  const struct {
    uint32_t w, h;
    D3DFORMAT format;
    // Size of one level: 64 x 32 in DXT3 is 16 * 8 blocks of 16 bytes, 2048, and 16 x 8 at four
    // bytes a pixel is 512. A second level would lengthen the first file by 512, so the exact size
    // shows that there is none.
    size_t dataBytes;
  } cases[] = {{64, 32, D3DFMT_DXT3, 2048}, {16, 8, D3DFMT_A8R8G8B8, 512}};
  for (const auto& c : cases) {
    ArgbImage picture = testimg::Picture(c.w, c.h), grey = testimg::GreyMap(c.w, c.h);
    testimg::WriteBmp24(Path("level.bmp"), picture);
    testimg::WriteGreyBmp8(Path("level_a.bmp"), grey);
    auto converter = Converter();
    ASSERT_TRUE(
        converter->Convert(Path("level_out.bmp").c_str(), Path("level.bmp").c_str(), c.format));
    ConvertedFile file = Load(Path("level_out.bmp"), 1);
    EXPECT_EQ(file.bytes.size(), 74u + c.dataBytes) << c.w;
    // The size field counts the pixel data without the 74 header bytes.
    EXPECT_EQ(file.imageSize, c.dataBytes) << c.w;
    ASSERT_EQ(file.levels.size(), 1u) << c.w;
    // Only the 32-bit format is lossless and can be compared pixel by pixel. The quality of DXT3
    // output is measured in the test above.
    if (c.format == D3DFMT_A8R8G8B8) {
      EXPECT_EQ(file.bitsPerPixel, 32u);
      EXPECT_EQ(file.compression, 0u);
      EXPECT_EQ(file.levels[0].pixels, testimg::FlipVertically(WithAlpha(picture, grey)).pixels);
    }
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(DXTextureTest, BmpWithoutAlphaMapIsOpaqueAndFlipped) {
  ArgbImage picture = testimg::Picture(8, 8);
  testimg::WriteBmp24(Path("plain.bmp"), picture);
  auto converter = Converter();
  ASSERT_TRUE(converter->Convert(Path("plain_out.bmp").c_str(), Path("plain.bmp").c_str(),
                                 D3DFMT_A8R8G8B8));
  ConvertedFile file = Load(Path("plain_out.bmp"), 1);
  ASSERT_EQ(file.levels.size(), 1u);
  // The comparison includes alpha. The 24-bit source has none and no map lies beside it, so the
  // opaque value has to come from the conversion.
  EXPECT_EQ(file.levels[0].pixels, testimg::FlipVertically(picture).pixels);
}

TEST_F(DXTextureTest, SimulatorFilesAreReadInTheirOwnRowOrder) {
  // One DXT1 file with a transparent block and one DXT3 file, each with an "_a.bmp" or not.
  ArgbImage stored = testimg::Picture(16, 16);
  // Two pixels with alpha 0 in the first 4 x 4 block bring the one-bit transparency of DXT1 into
  // the test.
  stored.at(0, 0) = stored.at(1, 0) = 0;
  for (uint32_t format : {uint32_t(texpix::kDXT1), uint32_t(texpix::kDXT3)}) {
    auto data = EncodeLevel(format, stored);
    testimg::WriteSimulatorFile(Path("sim.bmp"), 16, 16, 16, format, data);
    // The expected pixels are decoded from the stored blocks and not taken from the picture,
    // because encoding has already changed the colours. Against these, the 32-bit output can be
    // compared exactly.
    ArgbImage decoded;
    texpix::DecodeSurface(format, data.data(), ptrdiff_t(texpix::SurfaceRowBytes(format, 16)), 16,
                          16, decoded);
    auto converter = Converter();
    ASSERT_TRUE(
        converter->Convert(Path("sim_out.bmp").c_str(), Path("sim.bmp").c_str(), D3DFMT_A8R8G8B8));
    ConvertedFile file = Load(Path("sim_out.bmp"), 1);
    ASSERT_EQ(file.levels.size(), 1u);
    EXPECT_EQ(file.levels[0].pixels, decoded.pixels) << format;  // not flipped

    // With an alpha map the colours keep their rows and the map's top row lands on the
    // image's top row (the file's last row).
    ArgbImage grey = testimg::GreyMap(16, 16);
    testimg::WriteGreyBmp8(Path("sim_a.bmp"), grey);
    ASSERT_TRUE(
        converter->Convert(Path("sim_out.bmp").c_str(), Path("sim.bmp").c_str(), D3DFMT_A8R8G8B8));
    file = Load(Path("sim_out.bmp"), 1);
    ASSERT_EQ(file.levels.size(), 1u);
    EXPECT_EQ(file.levels[0].pixels, WithAlpha(decoded, testimg::FlipVertically(grey)).pixels)
        << format;
    // The next format writes sim.bmp again and first converts it without a map. A map left here
    // would change the alpha of that result.
    DeleteFileA(Path("sim_a.bmp").c_str());
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(DXTextureTest, Dxt3FileConvertedToDxt3IsCopiedUnchanged) {
  auto data = EncodeLevel(texpix::kDXT3, testimg::Picture(64, 64));
  testimg::WriteSimulatorFile(Path("same.bmp"), 64, 64, 16, kFourCcDxt3, data);
  auto converter = Converter();
  ASSERT_TRUE(
      converter->Convert(Path("same_out.bmp").c_str(), Path("same.bmp").c_str(), D3DFMT_DXT3));
  // Compares whole files, header included. Decoding the blocks and encoding them again could
  // change bytes, so equality shows that the data passed through untouched.
  EXPECT_EQ(testimg::ReadFile(Path("same_out.bmp")), testimg::ReadFile(Path("same.bmp")));
}

TEST_F(DXTextureTest, TgaSourceIsNeitherFlippedNorGivenAlpha) {
  ArgbImage picture = testimg::Picture(8, 8);
  // A minimal uncompressed TGA (type 2, 24 bits, origin top-left).
  std::vector<uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 8, 0, 24, 0x20};
  // TGA stores blue, green, red. The pixels are added from the top row down, which matches the
  // top-left origin set by 0x20 in the header's last byte.
  for (uint32_t c : picture.pixels) {
    tga.push_back(uint8_t(c));
    tga.push_back(uint8_t(c >> 8));
    tga.push_back(uint8_t(c >> 16));
  }
  testimg::WriteFile(Path("photo.tga"), tga);
  // The map has the name that a BMP source would look for, so the untouched alpha below shows that
  // it is ignored for a TGA and not merely absent.
  testimg::WriteGreyBmp8(Path("photo_a.bmp"), testimg::GreyMap(8, 8));
  auto converter = Converter();
  ASSERT_TRUE(converter->Convert(Path("photo_out.bmp").c_str(), Path("photo.tga").c_str(),
                                 D3DFMT_A8R8G8B8));
  ConvertedFile file = Load(Path("photo_out.bmp"), 1);
  ASSERT_EQ(file.levels.size(), 1u);
  EXPECT_EQ(file.levels[0].pixels, picture.pixels);
}

TEST_F(DXTextureTest, SimulatorFileBackToBmpReadsTheWholeLevel) {
  // Distinct colours in the level's last 74 bytes and more (the image's top rows).
  ArgbImage stored = testimg::Picture(32, 32);
  // The last block row is 8 blocks: 128 bytes in DXT3 but only 64 in DXT1. A read that ended 74
  // bytes early would lose this whole row in the DXT1 file.
  for (uint32_t x = 0; x < 32; ++x)
    for (uint32_t y = 28; y < 32; ++y) stored.at(x, y) = 0xFF00FF00u;  // the last block row
  for (uint32_t format :
       {uint32_t(texpix::kDXT3), uint32_t(texpix::kDXT1), uint32_t(texpix::kA8R8G8B8)}) {
    auto data = EncodeLevel(format, stored);
    ArgbImage decoded;
    texpix::DecodeSurface(format, data.data(), ptrdiff_t(texpix::SurfaceRowBytes(format, 32)), 32,
                          32, decoded);
    // Simulator files with DXT data are written with a depth of 16, and 32-bit ones with 32 and a
    // compression of 0.
    uint32_t bpp = format == texpix::kA8R8G8B8 ? 32 : 16;
    testimg::WriteSimulatorFile(Path("back.bmp"), 32, 32, bpp,
                                format == texpix::kA8R8G8B8 ? 0 : format, data);
    auto converter = Converter();
    ASSERT_TRUE(converter->ConvertFSBMP24Bit(Path("back.bmp").c_str(), Path("back24.bmp").c_str()));
    auto bytes = testimg::ReadFile(Path("back24.bmp"));
    // Makes sure that the plain BMP's 54 header bytes exist before its depth is read.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes[28], 24);
    ArgbImage plain;
    ASSERT_TRUE(texpix::DecodeImage(bytes.data(), bytes.size(), plain));
    // The plain BMP shows the picture upright: its top row is the file's last stored row.
    EXPECT_EQ(testimg::MaxChannelError(plain, testimg::FlipVertically(decoded), 0x00FFFFFFu), 0)
        << format;
    // Row 0 here is stored row 31, and column 30 lies in the last block of the level. Pure green
    // can be compared exactly because the 5-6-5 colours of DXT hold it without loss.
    EXPECT_EQ(plain.at(30, 0), 0xFF00FF00u) << format;  // in the level's last bytes
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(DXTextureTest, ItsOwn32BitOutputAndTopDownBmpsAreSources) {
  ArgbImage picture = testimg::Picture(16, 8), grey = testimg::GreyMap(16, 8);
  testimg::WriteBmp24(Path("own.bmp"), picture);
  testimg::WriteGreyBmp8(Path("own_a.bmp"), grey);
  auto converter = Converter();
  ASSERT_TRUE(
      converter->Convert(Path("own32.bmp").c_str(), Path("own.bmp").c_str(), D3DFMT_A8R8G8B8));
  // Kept as the reference for the second conversion. There is no own32_a.bmp, so the alpha in the
  // next outputs can come only from this file's own pixels.
  const std::vector<uint8_t> own32 = testimg::ReadFile(Path("own32.bmp"));
  // Converted again, to 32 bits and to DXT3: the same pixels, alpha and row order.
  ASSERT_TRUE(
      converter->Convert(Path("again32.bmp").c_str(), Path("own32.bmp").c_str(), D3DFMT_A8R8G8B8));
  // Equal bytes also show that the converter recognises its own output as a simulator file:
  // treated as a plain BMP, it would be flipped a second time.
  EXPECT_EQ(testimg::ReadFile(Path("again32.bmp")), own32);
  ASSERT_TRUE(
      converter->Convert(Path("again3.bmp").c_str(), Path("own32.bmp").c_str(), D3DFMT_DXT3));
  ConvertedFile dxt3 = Load(Path("again3.bmp"), 1);
  ASSERT_EQ(dxt3.levels.size(), 1u);
  EXPECT_LE(testimg::MaxChannelError(
                dxt3.levels[0], testimg::FlipVertically(WithAlpha(picture, grey)), 0xFF000000u),
            8);

  // A top-down 24-bit BMP gives the file its bottom-up twin gives.
  testimg::WriteBmp24(Path("up.bmp"), picture);
  ASSERT_TRUE(
      converter->Convert(Path("up32.bmp").c_str(), Path("up.bmp").c_str(), D3DFMT_A8R8G8B8));
  std::vector<uint8_t> topDown = testimg::ReadFile(Path("up.bmp"));
  // 48 is a multiple of four, so the rows have no padding and the pixel data is 8 * 48 bytes.
  const size_t rowBytes = 16 * 3;
  // The loop needs this copy because it overwrites topDown as it goes. Without it, rows 4 to 7
  // would be filled from rows that have already been replaced.
  const std::vector<uint8_t> rows(topDown.begin() + 54, topDown.end());
  for (size_t r = 0; r < 8; ++r)
    std::copy(rows.begin() + (7 - r) * rowBytes, rows.begin() + (8 - r) * rowBytes,
              topDown.begin() + 54 + r * rowBytes);
  const int32_t negative = -8;
  // Reversed rows and a negative height describe the same picture again. memcpy is used because
  // offset 22 is not aligned for a 32-bit store.
  std::memcpy(&topDown[22], &negative, 4);
  testimg::WriteFile(Path("down.bmp"), topDown);
  ASSERT_TRUE(
      converter->Convert(Path("down32.bmp").c_str(), Path("down.bmp").c_str(), D3DFMT_A8R8G8B8));
  EXPECT_EQ(testimg::ReadFile(Path("down32.bmp")), testimg::ReadFile(Path("up32.bmp")));
  EXPECT_TRUE(reports.empty());
}

TEST_F(DXTextureTest, RefusedInputsReportTheirStepAndWriteNothing) {
  auto dxt3 = EncodeLevel(texpix::kDXT3, testimg::Picture(256, 256));
  // The header promises 65536 bytes for 256 x 256, and 1000 follow.
  std::vector<uint8_t> truncated(dxt3.begin(), dxt3.begin() + 1000);
  testimg::WriteSimulatorFile(Path("truncated.bmp"), 256, 256, 16, kFourCcDxt3, truncated);
  // 65536 x 65536 in DXT3 is 16384 * 16384 blocks of 16 bytes, exactly 2^32, which becomes 0 in 32
  // bits. The size has to be refused for itself and not through a byte count that may wrap.
  testimg::WriteSimulatorFile(Path("lying.bmp"), 0x10000, 0x10000, 16, kFourCcDxt3, dxt3);
  // DXT5 needs as many bytes as DXT3, so the data is complete and only the format is left as a
  // reason.
  testimg::WriteSimulatorFile(Path("dxt5.bmp"), 256, 256, 16, 0x35545844, dxt3);
  // Starts with the right letters but ends inside the file size field, before any width or format.
  testimg::WriteFile(Path("short.bmp"), {'B', 'M', 1, 2, 3});
  // 250 is not a multiple of the four-pixel block. The file itself is sound, so the refusal is
  // expected in the format step and not while reading.
  testimg::WriteBmp24(Path("odd.bmp"), testimg::Picture(250, 256));
  testimg::WriteBmp24(Path("good.bmp"), testimg::Picture(8, 8));
  // Plain BMP files that D3DX does not read either: cut short by a page, run-length encoded,
  // and one claiming a width of 2^31 - 1.
  testimg::WriteBmp24(Path("big.bmp"), testimg::Picture(64, 64));
  std::vector<uint8_t> cut = testimg::ReadFile(Path("big.bmp"));
  // Leaves 8192 of the 64 * 192 = 12288 pixel bytes, with the header unchanged.
  cut.resize(cut.size() - 4096);
  testimg::WriteFile(Path("cut24.bmp"), cut);
  testimg::WriteGreyBmp8(Path("grey.bmp"), testimg::GreyMap(8, 8));
  std::vector<uint8_t> rle = testimg::ReadFile(Path("grey.bmp"));
  rle[30] = 1;  // BI_RLE8
  testimg::WriteFile(Path("rle8.bmp"), rle);
  std::vector<uint8_t> wide = testimg::ReadFile(Path("good.bmp"));
  wide[18] = wide[19] = wide[20] = 0xFF;
  wide[21] = 0x7F;
  testimg::WriteFile(Path("wide.bmp"), wide);

  struct Case {
    const char* source;
    D3DFORMAT format;
    const char* destination;
    const char* context;
    // "(none)" is what ReportError records when the step gives no description.
    const char* description;  // the reason a damaged file gives
  } cases[] = {
      {"truncated.bmp", D3DFMT_DXT3, "x1.bmp", "OpenTexture::ReadDXTBMP",
       "The file holds less texture data than its header says"},
      {"lying.bmp", D3DFMT_DXT3, "x2.bmp", "OpenTexture::ReadDXTBMP",
       "The texture size in the header is not valid"},
      {"dxt5.bmp", D3DFMT_DXT3, "x3.bmp", "OpenTexture::ReadDXTBMP",
       "The texture is neither DXT1, DXT3 nor 32-bit"},
      {"short.bmp", D3DFMT_DXT3, "x4.bmp", "OpenTexture::ReadDXTBMP", kCutShort},
      {"missing.bmp", D3DFMT_DXT3, "x5.bmp", "OpenTexture::ReadDXTBMP", "ERROR_FILE_NOT_FOUND"},
      {"cut24.bmp", D3DFMT_DXT3, "x9.bmp", "OpenTexture::ReadDXTBMP", kCutShort},
      {"rle8.bmp", D3DFMT_DXT3, "x10.bmp", "OpenTexture::ReadDXTBMP",
       "The bitmap's format is not supported (only uncompressed bitmaps are)"},
      {"wide.bmp", D3DFMT_DXT3, "x11.bmp", "OpenTexture::ReadDXTBMP",
       "The bitmap's width or height is not valid"},
      {"odd.bmp", D3DFMT_DXT3, "x6.bmp", "Compress::ChangeFormat", "(none)"},
      {"good.bmp", D3DFORMAT(0), "x7.bmp", "Compress::ChangeFormat", "(none)"},
      {"good.bmp", D3DFMT_DXT3, "no such folder\\x8.bmp", "Convert::ConvertDDSFSBMP", "(none)"},
  };
  for (const Case& c : cases) {
    // Each case must produce exactly one report of its own.
    reports.clear();
    auto converter = Converter();
    EXPECT_FALSE(converter->Convert(Path(c.destination).c_str(), Path(c.source).c_str(), c.format))
        << c.source;
    // Stops the test before reports[0] is read from an empty vector, which also skips the
    // remaining cases.
    ASSERT_EQ(reports.size(), 1u) << c.source;
    EXPECT_EQ(reports[0].context, c.context) << c.source;
    EXPECT_EQ(reports[0].description, c.description) << c.source;
    // Each case has its own destination name, so a file left by one case cannot be taken for the
    // output of another.
    EXPECT_EQ(GetFileAttributesA(Path(c.destination).c_str()), INVALID_FILE_ATTRIBUTES) << c.source;
  }

  struct BackCase {
    // The same damaged files on the way back to a 24-bit BMP. The reasons match those above except
    // for short.bmp, which this route measures against the texture header.
    const char* source;
    const char* context;
    const char* description;
  } backCases[] = {
      {"truncated.bmp", "ConvertFSBMP24Bit::ReadHeader",
       "The file holds less texture data than its header says"},
      {"lying.bmp", "ConvertFSBMP24Bit::ReadHeader", "The texture size in the header is not valid"},
      {"dxt5.bmp", "ConvertFSBMP24Bit::ReadHeader", "The texture is neither DXT1, DXT3 nor 32-bit"},
      {"short.bmp", "ConvertFSBMP24Bit::ReadHeader", "The file is too short for a texture header"},
      {"missing.bmp", "ConvertFSBMP24Bit::ReadFile", "ERROR_FILE_NOT_FOUND"},
  };
  for (const BackCase& c : backCases) {
    reports.clear();
    auto converter = Converter();
    // The cases share one destination, which is checked once after the loop: it must not exist
    // after the last of them.
    EXPECT_FALSE(converter->ConvertFSBMP24Bit(Path(c.source).c_str(), Path("y.bmp").c_str()));
    ASSERT_EQ(reports.size(), 1u) << c.source;
    EXPECT_EQ(reports[0].context, c.context) << c.source;
    EXPECT_EQ(reports[0].description, c.description) << c.source;
  }
  EXPECT_EQ(GetFileAttributesA(Path("y.bmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A plain TEST without the fixture, so it asks for no device. It has to clear the reports and make
// its folder itself.
TEST(DXTextureWithoutDevice, EveryConversionFailsWithItsReport) {
  reports.clear();
  TempFolder scratch("dxtexture-nodev");
  const std::string folder = scratch.Root() + TempFolder::kSeparator;
  // The source is a valid 8 x 8 bitmap, so the missing device is the only reason to fail, and the
  // report has to name the step that loads the texture.
  testimg::WriteBmp24(folder + "nodev.bmp", testimg::Picture(8, 8));
  DXTexture converter(nullptr, nullptr);
  EXPECT_FALSE(
      converter.Convert((folder + "out.bmp").c_str(), (folder + "nodev.bmp").c_str(), D3DFMT_DXT3));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].context, "OpenTexture::D3DXCreateTextureFromFileEx");
  EXPECT_EQ(reports[0].description, "D3DERR_INVALIDCALL");
}

}  // namespace
