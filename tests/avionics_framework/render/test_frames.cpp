// Frames: clearing, copying, the shared frame buffer and its holders, drawing without it, and
// images beyond the buffer's 1024 x 1024 pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>

#include "render_fixture.h"
#include "sn3308_scene.h"

namespace {

// A frame-buffer source that hands out one block with a guard tail, and counts.
struct FakeModule {
  static constexpr uint32_t kTail = 4096;
  static int allocs, frees;
  static uint8_t* block;
  static void* Alloc(uint32_t size, uint32_t alignment) {
    EXPECT_EQ(size, kFrameBufferBytes);
    EXPECT_EQ(alignment, kFrameBufferAlignment);
    ++allocs;
    block = static_cast<uint8_t*>(std::malloc(size + kTail));
    std::memset(block, 0xA5, size + kTail);
    return block;
  }
  static void Release(void* p) {
    EXPECT_EQ(p, block);
    ++frees;
    std::free(p);
    block = nullptr;
  }
  static bool TailIntact() {
    for (uint32_t i = 0; i < kTail; ++i)
      if (block[kFrameBufferBytes + i] != 0xA5) return false;
    return true;
  }
  static void Install() {
    allocs = frees = 0;
    const FrameBufferSource src{&Alloc, &Release};
    GfxSetFrameBufferSource(&src);
  }
};
int FakeModule::allocs, FakeModule::frees;
uint8_t* FakeModule::block;

TEST(RenderFrame, TargetIsClearedUnlessKeptAndCopiesEvenWidths) {
  Canvas cv(7, 5);
  GfxSetClearColor(0x00FF00, 0);
  GfxSetTarget(cv.bits(), cv.pitch(), 1);  // keep: still black
  EXPECT_EQ(cv.CountEqual(0), 35);
  GfxSetTarget(cv.bits(), cv.pitch(), 0);
  EXPECT_EQ(cv.CountEqual(0x03E0), 35);
  EXPECT_TRUE(cv.GuardsIntact());

  std::vector<uint16_t> surface(5 * 10, 0x1111);
  GfxCopyToSurface(surface.data(), 20);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(surface[y * 10 + x], x < 6 ? 0x03E0 : 0x1111) << x;

  std::vector<uint16_t> other(4 * 8, 0x2222);
  GfxFillRect(other.data(), 16, 3, 2);
  EXPECT_EQ(other[0], 0x03E0);
  EXPECT_EQ(other[8 + 2], 0x03E0);
  EXPECT_EQ(other[3], 0x2222);
  EXPECT_EQ(other[16], 0x2222);
  GfxEndFrame();
  GfxFillRect(other.data(), 16, 8, 4);  // not while no frame is set up
  EXPECT_EQ(other[31], 0x2222);
  GfxLine({0, 0}, {7, 5});  // nothing to draw into after the frame ended
}

TEST(RenderFrame, HoldersShareOneBlockAndTheLastOneFreesIt) {
  Canvas::ResetRenderer();
  GfxReleaseFrameBuffer();  // without a holder: nothing happens
  FakeModule::Install();
  GfxAcquireFrameBuffer();
  GfxAcquireFrameBuffer();
  EXPECT_EQ(FakeModule::allocs, 1);
  GfxSetDesignSizeClip(430, 430);
  GfxBeginFrame(100, 100);
  std::vector<uint16_t> element(100 * 100);
  GfxSetTarget(element.data(), 200, 0);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(Gfx().target), FakeModule::block);
  EXPECT_EQ(Gfx().pitch, 2048);
  GfxReleaseFrameBuffer();
  EXPECT_EQ(FakeModule::frees, 0);
  GfxReleaseFrameBuffer();
  EXPECT_EQ(FakeModule::frees, 1);
  EXPECT_EQ(Gfx().target, nullptr);  // never draws into the freed block
  GfxLine({0, 0}, {100, 100});
  GfxReleaseFrameBuffer();
  EXPECT_EQ(FakeModule::frees, 1);
  GfxSetFrameBufferSource(nullptr);
}

TEST(RenderFrame, WithoutTheModuleTheImageIsDrawnWithItsOwnPitch) {
  // Reference: drawn in the shared buffer and copied out into a 203-pixel-wide element.
  const uint32_t w = 203, h = 151, stride = 205;
  Canvas::ResetRenderer();
  FakeModule::Install();
  GfxAcquireFrameBuffer();
  std::vector<uint16_t> viaBuffer(stride * h, 0x4444);
  RenderSn3308Frame(viaBuffer.data(), int(stride * 2), w, h, 17);
  GfxReleaseFrameBuffer();
  GfxSetFrameBufferSource(nullptr);

  Canvas direct(w, h, 430, 430, stride - w);
  RenderSn3308Frame(direct.bits(), direct.pitch(), w, h, 17);
  EXPECT_TRUE(direct.GuardsIntact());
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w - 1; ++x)  // the copy takes an even width
      ASSERT_EQ(direct.at(int(x), int(y)), viaBuffer[y * stride + x]) << x << "," << y;
}

TEST(RenderFrame, ElementsBeyondTheBufferStayInsideIt) {
  Canvas::ResetRenderer();
  FakeModule::Install();
  GfxAcquireFrameBuffer();
  std::vector<uint16_t> element(1500 * 1200, 0x4444);
  RenderSn3308Frame(element.data(), 3000, 1500, 1200, 200);
  EXPECT_TRUE(FakeModule::TailIntact());
  EXPECT_NE(element[1023], 0x4444);         // the first 1024 columns are drawn
  EXPECT_EQ(element[1024], 0x4444);         // no more
  EXPECT_EQ(element[1500 * 1024], 0x4444);  // nor more rows
  GfxReleaseFrameBuffer();
  GfxSetFrameBufferSource(nullptr);

  // Without the module a large caller image is drawn directly, in its top-left 1024 pixels.
  Canvas big(1100, 1060, 430, 430);
  RenderSn3308Frame(big.bits(), big.pitch(), 1100, 1060, 200);
  EXPECT_TRUE(big.GuardsIntact());
  EXPECT_NE(big.at(1023, 1023), Canvas::kGuard);
  EXPECT_EQ(big.at(1050, 10), Canvas::kGuard);  // left as it was
  EXPECT_EQ(big.at(10, 1050), Canvas::kGuard);
}

TEST(RenderFrame, NarrowTargetLimitsDrawingButNotTheNextFrame) {
  // A 40-pixel frame into an image whose rows hold only 25 pixels: drawn up to column 24.
  Canvas narrow(25, 10, 40, 10, 0);
  GfxSetDesignSizeClip(40, 10);
  GfxBeginFrame(40, 10);
  GfxSetTarget(narrow.bits(), narrow.pitch(), 0);
  EXPECT_EQ(Gfx().widthPx, 25u);
  EXPECT_FLOAT_EQ(Gfx().scaleX, 1.0f);
  Gfx().fillColour = 0x7FFF;
  GfxPathBegin();
  GfxPathAdd(-5, -5);
  GfxPathAdd(45, -5);
  GfxPathAdd(45, 15);
  GfxPathAdd(-5, 15);
  GfxPathAdd(-5, -5);
  GfxPathFillOutsideStroke();
  GfxPathFill();
  GfxLine({0, 5}, {40, 5});
  EXPECT_TRUE(narrow.GuardsIntact());
  // The next frame, begun before its wide target is set, gets its full width again.
  Canvas wide(40, 10, 40, 10);
  GfxSetDesignSizeClip(40, 10);
  GfxBeginFrame(40, 10);
  GfxSetTarget(wide.bits(), wide.pitch(), 0);
  EXPECT_EQ(Gfx().widthPx, 40u);
}

// A frame cleared in the shared buffer, drawn and copied out to an odd place in a wider image
// comes out the same with each store width, and nothing round it is written.
TEST(RenderFrame, ClearAndCopyAgreeAcrossStoreWidths) {
  std::vector<std::vector<uint16_t>> images;
  for (const bool wide : StoreWidths()) {
    const StoreWidthScope scope(wide);
    Canvas::ResetRenderer();
    FakeModule::Install();
    GfxAcquireFrameBuffer();
    std::vector<uint16_t> image(433 * 219, 0x7777);
    uint16_t* const bits = image.data() + 433 + 1;
    GfxSetClearColor(0x3060C0, 0);
    GfxSetDesignSizeClip(431, 217);
    GfxBeginFrame(431, 217);
    GfxSetTarget(bits, 433 * 2, 0);
    Gfx().lineColour = GfxSpread(0x7FFF);
    GfxLine({10, 10}, {400, 200});
    GfxCopyToSurface(bits, 433 * 2);
    GfxEndFrame();
    EXPECT_TRUE(FakeModule::TailIntact());
    GfxReleaseFrameBuffer();
    GfxSetFrameBufferSource(nullptr);
    for (uint32_t y = 0; y < 219; ++y)
      for (uint32_t x = 0; x < 433; ++x)
        if (y == 0 || y == 218 || x == 0 || x >= 431) {  // 430 pixels: the width made even
          ASSERT_EQ(image[y * 433 + x], 0x7777) << x << "," << y;
        }
    EXPECT_EQ(image[433 * 100 + 2], GfxRgb555(0x3060C0));
    images.push_back(image);
  }
  for (size_t k = 1; k < images.size(); ++k) {
    EXPECT_EQ(images[0], images[k]);
  }
}

TEST(RenderFrame, BadDesignSizesAndPitchesDrawNothing) {
  Canvas cv(20, 20);
  GfxEndFrame();
  for (float bad : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
    GfxSetDesignSize(bad, 20);
    EXPECT_EQ(Gfx().targetValid, 0);
    GfxBeginFrame(20, 20);
    GfxSetTarget(nullptr, 40, 0);
    GfxLine({0, 0}, {20, 20});
    GfxPathBegin();
    GfxPathAdd(0, 0);
    GfxPathAdd(20, 20);
    GfxPathFill();
  }
  GfxSetDesignSize(20, 20);
  GfxBeginFrame(20, 20);
  GfxSetTarget(cv.bits(), 0, 0);  // a pitch of 0 cannot be an image
  EXPECT_EQ(Gfx().targetValid, 0);
  GfxLine({0, 0}, {20, 20});
  EXPECT_EQ(cv.CountEqual(0), 400);
  EXPECT_TRUE(cv.GuardsIntact());
}

}  // namespace
