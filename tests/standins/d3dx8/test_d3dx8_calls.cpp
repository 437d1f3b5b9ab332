// Our D3DX 8 calls on the real Direct3D 8 device (under Wine on Xvfb; device tests skip
// without a display), and the DirectX error texts.
#include <gtest/gtest.h>

#include <string>

#include "TestDevice.h"
#include "ImageFile.h"
#include "Resample.h"
#include "TestImages.h"
#include "temp_folder.h"
#include "d3dx8.h"
#include "dxerr8.h"

namespace {

using texpix::ArgbImage;

// Gives each test the suite's shared device and a scratch folder of its own. folder ends in a
// separator, so tests append bare file names.
class D3DXTest : public testimg::DeviceTest {
 protected:
  void SetUp() override {
    // A skip inside the base method returns only from that method. The lines after it still run,
    // so they must not use the device.
    DeviceTest::SetUp();
    folder = scratch_.Root() + TempFolder::kSeparator;
  }
  IDirect3DDevice8* dev() { return device_->device(); }

  // A texture of format holding image in level 0, filled through our surface loader.
  IDirect3DTexture8* TextureWith(const ArgbImage& image, D3DFORMAT format) {
    // The pixels go into an A8R8G8B8 texture first, because the encoder writes them there
    // directly. The surface loader then converts to the wanted format, which is how the DXT
    // textures get compressed.
    IDirect3DTexture8* staging = nullptr;
    IDirect3DTexture8* texture = nullptr;
    EXPECT_EQ(D3DXCreateTexture(dev(), image.width, image.height, 1, 0, D3DFMT_A8R8G8B8,
                                D3DPOOL_MANAGED, &staging),
              D3D_OK);
    EXPECT_EQ(D3DXCreateTexture(dev(), image.width, image.height, 1, 0, format, D3DPOOL_MANAGED,
                                &texture),
              D3D_OK);
    // The checks above are EXPECTs, since ASSERT cannot be used in a function that returns a
    // value; this return keeps a failed creation from being dereferenced.
    if (!staging || !texture) return nullptr;
    D3DLOCKED_RECT locked;
    staging->LockRect(0, &locked, nullptr, 0);
    texpix::EncodeSurface(texpix::kA8R8G8B8, image, static_cast<uint8_t*>(locked.pBits),
                          locked.Pitch);
    staging->UnlockRect(0);
    IDirect3DSurface8 *from, *to;
    staging->GetSurfaceLevel(0, &from);
    texture->GetSurfaceLevel(0, &to);
    EXPECT_EQ(D3DXLoadSurfaceFromSurface(to, nullptr, nullptr, from, nullptr, nullptr,
                                         D3DX_FILTER_NONE, 0),
              D3D_OK);
    // GetSurfaceLevel adds a reference, so each surface is released apart from its texture. The
    // caller owns the returned texture.
    from->Release();
    to->Release();
    staging->Release();
    return texture;
  }

  // Decodes by the level's own format, so compressed and plain textures both come back as ARGB
  // pixels. A failed lock gives an empty image, which then fails the comparison with a picture.
  ArgbImage Read(IDirect3DTexture8* texture, UINT level) {
    D3DSURFACE_DESC desc;
    texture->GetLevelDesc(level, &desc);
    D3DLOCKED_RECT locked;
    ArgbImage image;
    if (SUCCEEDED(texture->LockRect(level, &locked, nullptr, D3DLOCK_READONLY))) {
      texpix::DecodeSurface(desc.Format, static_cast<const uint8_t*>(locked.pBits), locked.Pitch,
                            desc.Width, desc.Height, image);
      texture->UnlockRect(level);
    }
    return image;
  }

  TempFolder scratch_{"d3dx8"};
  std::string folder;
};

TEST_F(D3DXTest, ImageInfoNamesKindFormatAndRefusesSimulatorFiles) {
  testimg::WriteBmp24(folder + "info.bmp", testimg::Picture(12, 6));
  D3DXIMAGE_INFO info = {};
  ASSERT_EQ(D3DXGetImageInfoFromFile((folder + "info.bmp").c_str(), &info), D3D_OK);
  EXPECT_EQ(info.Width, 12u);
  EXPECT_EQ(info.Height, 6u);
  EXPECT_EQ(info.MipLevels, 1u);
  EXPECT_EQ(info.Format, D3DFMT_R8G8B8);
  EXPECT_EQ(info.ResourceType, D3DRTYPE_TEXTURE);
  EXPECT_EQ(info.ImageFileFormat, D3DXIFF_BMP);

  // The compression value is the FourCC DXT3, stored low byte first, and 16 bytes are one 4x4
  // block of it. The file is well formed for the simulator, so the refusal is due to its kind.
  testimg::WriteSimulatorFile(folder + "dxt.bmp", 4, 4, 16, 0x33545844, std::vector<uint8_t>(16));
  EXPECT_EQ(D3DXGetImageInfoFromFile((folder + "dxt.bmp").c_str(), &info), D3DXERR_INVALIDDATA);
  EXPECT_EQ(D3DXGetImageInfoFromFile((folder + "none.bmp").c_str(), &info),
            HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
}

TEST_F(D3DXTest, TextureFromFileIsTopDownWithAFullChainByDefault) {
  ArgbImage picture = testimg::Picture(16, 8);
  testimg::WriteBmp24(folder + "tex.bmp", picture);
  IDirect3DTexture8* texture = nullptr;
  ASSERT_EQ(D3DXCreateTextureFromFile(dev(), (folder + "tex.bmp").c_str(), &texture), D3D_OK);
  // The full chain for 16x8 is 16x8, 8x4, 4x2, 2x1 and 1x1.
  EXPECT_EQ(texture->GetLevelCount(), 5u);
  // The file holds its rows bottom-up, so equality also proves that the loader turned them over.
  EXPECT_EQ(Read(texture, 0).pixels, picture.pixels);
  // MaxChannelError returns a huge value for differing sizes, so 0 also confirms that level 1 is
  // 8x4.
  EXPECT_EQ(testimg::MaxChannelError(Read(texture, 1),
                                     texpix::Resample(picture, 8, 4, texpix::Filter::Box)),
            0);
  texture->Release();

  // Scaled on load: the alpha-map path asks for the surface's size.
  ASSERT_EQ(D3DXCreateTextureFromFileEx(dev(), (folder + "tex.bmp").c_str(), 8, 4, 1, 0,
                                        D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, D3DX_DEFAULT,
                                        D3DX_DEFAULT, 0, nullptr, nullptr, &texture),
            D3D_OK);
  EXPECT_EQ(Read(texture, 0).pixels, texpix::Resample(picture, 8, 4, texpix::Filter::Box).pixels);
  texture->Release();
}

TEST_F(D3DXTest, SurfaceLoadDecodesDxt1AndEncodesDxt3) {
  ArgbImage picture = testimg::Picture(32, 16);
  // The picture is opaque everywhere, so one translucent pixel gives the alpha check something to
  // lose.
  picture.at(0, 0) = 0x40FFFFFFu;
  IDirect3DTexture8* dxt3 = TextureWith(picture, D3DFMT_DXT3);
  ASSERT_NE(dxt3, nullptr);
  ArgbImage back = Read(dxt3, 0);
  // DXT3 keeps four bits of alpha, in steps of 17, so rounding to the nearest step is off by at
  // most 8. Here 0x40, or 64, becomes 68.
  EXPECT_LE(testimg::MaxChannelError(back, picture, 0xFF000000u), 8);
  EXPECT_GT(testimg::ColourPsnr(back, picture), 30.0);

  IDirect3DTexture8* dxt1 = TextureWith(picture, D3DFMT_DXT1);
  ASSERT_NE(dxt1, nullptr);
  IDirect3DTexture8* plain = TextureWith(ArgbImage(32, 16), D3DFMT_X8R8G8B8);
  IDirect3DSurface8 *from, *to;
  dxt1->GetSurfaceLevel(0, &from);
  plain->GetSurfaceLevel(0, &to);
  ASSERT_EQ(
      D3DXLoadSurfaceFromSurface(to, nullptr, nullptr, from, nullptr, nullptr, D3DX_DEFAULT, 0),
      D3D_OK);
  // Both sides come from the same compressed texture, so compression loss cancels out and an exact
  // match can be asked for. The target has no alpha, so the expected pixels are made opaque first.
  EXPECT_EQ(Read(plain, 0).pixels, [&] {
    ArgbImage opaque = Read(dxt1, 0);
    for (uint32_t& c : opaque.pixels) c |= 0xFF000000u;
    return opaque.pixels;
  }());
  // A rectangle outside the source is refused.
  RECT outside = {0, 0, 64, 16};
  // The rectangle is 64 wide, but the source has only 32 columns.
  EXPECT_EQ(
      D3DXLoadSurfaceFromSurface(to, nullptr, nullptr, from, nullptr, &outside, D3DX_DEFAULT, 0),
      D3DERR_INVALIDCALL);
  from->Release();
  to->Release();
  plain->Release();
  dxt1->Release();
  dxt3->Release();
}

TEST_F(D3DXTest, SavedBmpReadsBackAsTheSurface) {
  ArgbImage picture = testimg::Picture(10, 6);
  IDirect3DTexture8* texture = TextureWith(picture, D3DFMT_X8R8G8B8);
  ASSERT_NE(texture, nullptr);
  IDirect3DSurface8* surface;
  texture->GetSurfaceLevel(0, &surface);
  ASSERT_EQ(
      D3DXSaveSurfaceToFile((folder + "saved.bmp").c_str(), D3DXIFF_BMP, surface, nullptr, nullptr),
      D3D_OK);
  // PNG is a valid D3DX file format, but this library's save call refuses it.
  EXPECT_EQ(
      D3DXSaveSurfaceToFile((folder + "saved.png").c_str(), D3DXIFF_PNG, surface, nullptr, nullptr),
      D3DERR_INVALIDCALL);
  surface->Release();
  texture->Release();
  auto bytes = testimg::ReadFile(folder + "saved.bmp");
  ArgbImage back;
  // Decoding from memory keeps the device out of the check, so a mismatch points to the saving or
  // decoding of the file.
  ASSERT_TRUE(texpix::DecodeImage(bytes.data(), bytes.size(), back));
  EXPECT_EQ(back.pixels, picture.pixels);
}

TEST_F(D3DXTest, NullArgumentsAreRefused) {
  IDirect3DTexture8* texture = nullptr;
  EXPECT_EQ(D3DXCreateTexture(nullptr, 4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture),
            D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DXCreateTextureFromFile(dev(), nullptr, &texture), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DXLoadSurfaceFromSurface(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       D3DX_DEFAULT, 0),
            D3DERR_INVALIDCALL);
  // The refused calls must leave the caller's pointer as it was.
  EXPECT_EQ(texture, nullptr);
}

TEST(DxErrorText, NamesTheConstant) {
  EXPECT_STREQ(DXGetErrorString8(D3DERR_INVALIDCALL), "D3DERR_INVALIDCALL");
  EXPECT_STREQ(DXGetErrorString8(D3DERR_OUTOFVIDEOMEMORY), "D3DERR_OUTOFVIDEOMEMORY");
  EXPECT_STREQ(DXGetErrorString8(D3DXERR_INVALIDDATA), "D3DXERR_INVALIDDATA");
  EXPECT_STREQ(DXGetErrorString8(E_OUTOFMEMORY), "E_OUTOFMEMORY");
  // S_FALSE is 1, which is also a plain Win32 error code; the HRESULT name has to win.
  EXPECT_STREQ(DXGetErrorString8(S_FALSE), "S_FALSE");
  EXPECT_STREQ(DXGetErrorString8(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)), "ERROR_FILE_NOT_FOUND");
  // A bare Win32 code is named too, without the HRESULT wrapping used in the line before.
  EXPECT_STREQ(DXGetErrorString8(HRESULT(ERROR_PATH_NOT_FOUND)), "ERROR_PATH_NOT_FOUND");
  // An unlisted code gives a fixed text instead of a null pointer, so callers can print the result
  // directly.
  EXPECT_STREQ(DXGetErrorString8(HRESULT(0x8BAD0001)), "Unknown");
}

}  // namespace
