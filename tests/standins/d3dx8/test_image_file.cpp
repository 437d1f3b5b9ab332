// Image files: kind and pixel format from the file's header; the simulator's DXT BMP files
// and damaged files are refused; rows come out top to bottom whatever the file's order.
#include <gtest/gtest.h>

#include "ImageFile.h"
#include "TestImages.h"
#include "temp_folder.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

using namespace texpix;

namespace {

// Builds image files in memory, with the stb writers or through a temporary folder, and feeds the
// bytes to ReadImageInfo and DecodeImage, which must agree on what they accept. This callback
// gathers the stb output: a writer may deliver a file in several pieces, so each is added at the
// end of the vector passed as context.
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// Turns 0xAARRGGBB pixels into the R, G, B, A byte order the stb writers take: 0x80FF2010 becomes
// FF 20 10 80.
std::vector<uint8_t> Rgba(const ArgbImage& image) {
  std::vector<uint8_t> rgba;
  for (uint32_t c : image.pixels) {
    rgba.push_back(uint8_t(c >> 16));
    rgba.push_back(uint8_t(c >> 8));
    rgba.push_back(uint8_t(c));
    rgba.push_back(uint8_t(c >> 24));
  }
  return rgba;
}

// The name also picks the writer: one containing "grey" gives an 8-bit file, any other a 24-bit
// one. The bytes are read back while scratch is still alive.
std::vector<uint8_t> FileBytes(const std::string& name, const ArgbImage& image) {
  TempFolder scratch("imagefile");
  const std::string path = scratch.Path(name);
  if (name.find("grey") != std::string::npos)
    testimg::WriteGreyBmp8(path, image);
  else
    testimg::WriteBmp24(path, image);
  return testimg::ReadFile(path);
}

}  // namespace

TEST(ImageFile, KindsAndFormatsFromTheHeaders) {
  ArgbImage picture = testimg::Picture(8, 4);
  std::vector<uint8_t> png, tga, jpg;
  auto rgba = Rgba(picture);
  ASSERT_TRUE(stbi_write_png_to_func(Append, &png, 8, 4, 4, rgba.data(), 32));
  ASSERT_TRUE(stbi_write_tga_to_func(Append, &tga, 8, 4, 4, rgba.data()));
  ASSERT_TRUE(stbi_write_jpg_to_func(Append, &jpg, 8, 4, 4, rgba.data(), 95));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    FileKind kind;
    uint32_t format;
  } cases[] = {
      {"24-bit bmp", FileBytes("a.bmp", picture), FileKind::Bmp, kR8G8B8},
      {"8-bit bmp", FileBytes("grey.bmp", picture), FileKind::Bmp, kP8},
      {"png with alpha", png, FileKind::Png, kA8R8G8B8},
      {"tga with alpha", tga, FileKind::Tga, kA8R8G8B8},
      {"jpg", jpg, FileKind::Jpg, kR8G8B8},
  };
  for (const Case& c : cases) {
    ImageInfo info;
    ASSERT_TRUE(ReadImageInfo(c.bytes.data(), c.bytes.size(), info)) << c.name;
    EXPECT_EQ(info.kind, c.kind) << c.name;
    EXPECT_EQ(info.format, c.format) << c.name;
    EXPECT_EQ(info.width, 8u) << c.name;
    EXPECT_EQ(info.height, 4u) << c.name;
    ArgbImage decoded;
    ASSERT_TRUE(DecodeImage(c.bytes.data(), c.bytes.size(), decoded)) << c.name;
    // JPG is lossy and the 8-bit file cannot hold the picture's full colours, so only the other
    // kinds must match exactly.
    if (c.kind != FileKind::Jpg && c.format != kP8) {
      EXPECT_EQ(testimg::MaxChannelError(decoded, picture), 0) << c.name;  // top row first
    }
  }
}

TEST(ImageFile, RefusesSimulatorDxtFilesAndDamagedFiles) {
  std::vector<uint8_t> dxt = testimg::SimulatorHeader(4, 4, 16, FourCC('D', 'X', 'T', '3'), 16);
  // One 4 x 4 DXT3 block takes 16 bytes, so the pixel data is complete and only its format is left
  // to refuse.
  dxt.resize(dxt.size() + 16, 0);
  std::vector<uint8_t> bmp = FileBytes("b.bmp", testimg::Picture(4, 4));
  std::vector<uint8_t> rle = bmp;
  rle[30] = 1;  // BI_RLE8
  // Ends inside the 54 bytes of headers, while the next case keeps the headers and loses the last
  // 4 of its 48 pixel bytes.
  std::vector<uint8_t> truncated(bmp.begin(), bmp.begin() + 20);
  std::vector<uint8_t> shortRows(bmp.begin(), bmp.end() - 4);
  std::vector<uint8_t> dds = {'D', 'D', 'S', ' ', 124, 0, 0, 0};
  dds.resize(128, 0);
  std::vector<uint8_t> huge = bmp;
  // The width is stored at offset 18, low byte first. Four rows of 65536 pixels would need 786432
  // bytes, far more than the file has.
  huge[18] = 0x00;
  huge[19] = 0x00;
  huge[20] = 0x01;  // width 65536
  for (const auto* bytes : {&dxt, &rle, &truncated, &shortRows, &dds, &huge}) {
    ImageInfo info;
    EXPECT_FALSE(ReadImageInfo(bytes->data(), bytes->size(), info));
    ArgbImage image;
    EXPECT_FALSE(DecodeImage(bytes->data(), bytes->size(), image));
  }
  ImageInfo info;
  EXPECT_FALSE(ReadImageInfo(nullptr, 0, info));
}

TEST(ImageFile, Bmp24WriterStoresRowsBottomUpAndPadsThem) {
  ArgbImage picture = testimg::Picture(3, 2);
  std::vector<uint8_t> bytes = EncodeBmp24(picture);
  ASSERT_EQ(bytes.size(), 54u + 2 * 12);  // 9 bytes of pixels padded to 12 per row
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[28], 24);
  // Row 1 is the lower of the two rows, so it comes first after the 54 header bytes, each pixel
  // stored as blue, green, red.
  uint32_t bottomLeft = picture.at(0, 1);
  EXPECT_EQ(bytes[54], uint8_t(bottomLeft));
  EXPECT_EQ(bytes[56], uint8_t(bottomLeft >> 16));
  ArgbImage back;
  ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), back));
  EXPECT_EQ(back.pixels, picture.pixels);
}
