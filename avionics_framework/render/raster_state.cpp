// Renderer state, tables, pixel helpers, the shared frame buffer and the frame set-up.
#include "raster_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "det_math.h"

namespace {

// Builds the lookup tables and the pixel target that the line and fill code draws with, all in the
// one g_gfxState. A frame runs in order: design size, GfxBeginFrame for the scales, GfxSetTarget
// for the pixels, the drawing, GfxCopyToSurface, GfxEndFrame. targetValid carries this order: a
// good design size sets it, GfxBeginFrame needs it, GfxSetTarget sets it anew from the pointer,
// and GfxEndFrame clears it, so each frame gives its size again. GfxInitTables comes before the
// first frame.
uint32_t FloatBits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

float BitsFloat(uint32_t b) {
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}

// 255 x exp(-x^2) sampled every `step` pixels (x scaled by 20/19), mirrored about the centre.
void BuildProfile(uint8_t* profile, double step) {
  // The loop writes entries 64 to 127 and 64 down to 1, so the centre and entry 0 are set after
  // it. Values are cut, not rounded: at a step of 1/32 the first is 254.9, stored as 254, hence
  // the explicit 255.
  for (int k = 0; k < 64; ++k) {
    const double x = (k + 0.5) * step * (20.0 / 19.0);
    double v = 255.0 * detmath::Exp(-x * x);
    if (v > 255.0) v = 255.0;
    const uint8_t b = static_cast<uint8_t>(v);
    profile[kProfileCentre + k] = b;
    profile[kProfileCentre - k] = b;
  }
  profile[kProfileCentre] = 255;
  profile[0] = 0;
}

// Pixels the target can hold per row: the frame buffer's side, or the caller's pitch.
uint32_t TargetCapacity(const RasterState& s) {
  if (!s.target) return kFrameBufferSide;
  // The pitch is in bytes and a pixel takes two: 860 bytes hold 430 pixels.
  uint32_t cap = static_cast<uint32_t>(s.pitch) / 2;
  return cap < kFrameBufferSide ? cap : kFrameBufferSide;
}

// The pitch steps the row address in bytes and must be positive. Only the low 16 bits of pattern
// are used, one of its four equal pixels.
void FillRows(uint16_t* bits, int32_t pitch, uint32_t width, uint32_t height, uint64_t pattern) {
  for (uint32_t r = 0; r < height; ++r)
    GfxFillPixels(reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(bits) +
                                              static_cast<size_t>(r) * pitch),
                  width, static_cast<uint16_t>(pattern));
}

void SetWholeClip(RasterState& s) {
  s.clipX0 = 0.0f;
  s.clipY0 = 0.0f;
  s.clipX1 = s.designW;
  s.clipY1 = s.designH;
}

}  // namespace

RasterState g_gfxState;

// Keeps the top five bits of each channel: 0xFF8000 gives 31, 16 and 0, packed as 0x7E00.
uint16_t GfxRgb555(uint32_t rgb24) {
  const uint32_t r = (rgb24 >> 19) & 0x1F, g = (rgb24 >> 11) & 0x1F, b = (rgb24 >> 3) & 0x1F;
  return static_cast<uint16_t>(r << 10 | g << 5 | b);
}

float GfxFastSqrt(float f) {
  if (!(f > 0.0f)) return 0.0f;
  const uint32_t b = FloatBits(f);
  // The index is the exponent's low bit and the top nine mantissa bits. That bit picks the half of
  // the table: 2 has exponent field 128 and reads sqrt(2) from entry 0, 4 has 129 and reads
  // sqrt(1) from entry 512.
  const uint32_t mantissa = g_gfxState.sqrtTable[(b >> 14) & 0x3FF];
  // Halves the unbiased exponent. The shift is signed so that values below 1 work too: 4 gives 2
  // and 0.25 gives 0.5.
  const uint32_t exponent =
      (static_cast<uint32_t>(static_cast<int32_t>(b - 0x3F800000u) >> 1) + 0x3F800000u) &
      0x7F800000u;
  return BitsFloat(exponent | mantissa);
}

void GfxInitTables() {
  RasterState& s = g_gfxState;
  // Assigning a fresh RasterState clears this flag, so the next call builds the tables again.
  if (s.tablesReady) return;
  BuildProfile(s.profileA, 1.0 / 32.0);
  BuildProfile(s.profileB, 1.0 / 40.0);
  const uint8_t* profiles[2] = {s.profileA, s.profileB};
  for (int k = 0; k < 2; ++k)
    for (int sub = 0; sub < 32; ++sub) {
      uint16_t* t = s.stampTaps[k][sub];
      t[0] = profiles[k][kProfileCentre + 16 + sub];
      t[1] = profiles[k][kProfileCentre - 16 + sub];
      t[2] = profiles[k][kProfileCentre - 48 + sub];
      t[3] = 0;
      // A tap of 255 gives 65025 >> 11 = 31, the largest weight GfxBlend takes.
      for (int i = 0; i < 4; ++i)
        s.stampAlphaFull[k][sub][i] = static_cast<uint16_t>((255 * t[i]) >> 11);
    }
  for (int i = 0; i < 512; ++i) {
    s.sqrtTable[512 + i] = FloatBits(std::sqrt(1.0f + i / 512.0f)) & 0x7FFFFF;
    s.sqrtTable[i] = FloatBits(std::sqrt(2.0f + i / 256.0f)) & 0x7FFFFF;
  }
  static const uint8_t kRamp[9] = {0, 36, 68, 100, 132, 164, 196, 228, 255};
  std::memcpy(s.endRamp, kRamp, sizeof kRamp);
  s.endRampNext[0] = 3;
  s.endRampNext[3] = 6;
  s.endRampNext[6] = 6;
  s.pathWrite = s.pathCount = 0;
  s.glyphs = kVectorFontGlyphs;
  s.dashPattern = 0xFFFF;
  s.dashStep = 4096;
  s.tablesReady = 1;
}

void GfxSetFrameBufferSource(const FrameBufferSource* source) {
  g_gfxState.source = source ? *source : FrameBufferSource{nullptr, nullptr};
}

void GfxAcquireFrameBuffer() {
  RasterState& s = g_gfxState;
  // Counted even when the allocation fails, so every acquire needs its release; the next acquire
  // tries the allocation again.
  ++s.frameBufferHolders;
  if (!s.frameBuffer && s.source.alloc)
    s.frameBuffer = s.source.alloc(kFrameBufferBytes, kFrameBufferAlignment);
}

void GfxReleaseFrameBuffer() {
  RasterState& s = g_gfxState;
  if (s.frameBufferHolders <= 0) return;  // unpaired release: nothing held
  if (--s.frameBufferHolders > 0) return;
  if (s.frameBuffer) {
    // Drops the target first, or later drawing would write to the freed block.
    if (s.target == s.frameBuffer) {
      s.target = nullptr;
      s.targetValid = 0;
    }
    // The source set at this moment gets the block, so it must be the one that supplied it.
    if (s.source.release) s.source.release(s.frameBuffer);
    s.frameBuffer = nullptr;
  }
}

void GfxSetClearColor(int rgb24, int) {
  g_gfxState.clearRgb24 = static_cast<uint32_t>(rgb24);
  g_gfxState.clearPattern = GfxRgb555(static_cast<uint32_t>(rgb24)) * 0x0001000100010001ull;
}

void GfxResetClearColor(int rgb24, int reserved) { GfxSetClearColor(rgb24, reserved); }

void GfxSetDesignSize(float w, float h) {
  RasterState& s = g_gfxState;
  // A zero, negative or NaN size would make every scale meaningless: no frame until a real one.
  if (!(w > 0.0f && h > 0.0f && w < 1e30f && h < 1e30f)) {
    s.targetValid = 0;
    return;
  }
  s.designW = w;
  s.designH = h;
  s.targetValid = 1;
}

void GfxSetDesignSizeClip(float w, float h) {
  GfxSetDesignSize(w, h);
  if (g_gfxState.targetValid) SetWholeClip(g_gfxState);
}

void GfxSetClipRect(float x0, float y0, float x1, float y1) {
  g_gfxState.clipX0 = x0;
  g_gfxState.clipY0 = y0;
  g_gfxState.clipX1 = x1;
  g_gfxState.clipY1 = y1;
}

void GfxResetClipRect() { SetWholeClip(g_gfxState); }

void GfxBeginFrame(unsigned widthPx, unsigned heightPx) {
  RasterState& s = g_gfxState;
  if (!s.targetValid) return;
  // The span table and the shared buffer hold 1024 rows of 1024 pixels: a larger element gets
  // the whole picture scaled into its top-left 1024 x 1024 pixels rather than a write past them.
  s.frameWidthPx = widthPx < kFrameBufferSide ? widthPx : kFrameBufferSide;
  s.heightPx = heightPx < kSpanRows ? heightPx : kSpanRows;
  s.widthPx = std::min(s.frameWidthPx, TargetCapacity(s));
  // The scales come from the frame's own width, not widthPx, so a target with a short pitch cuts
  // the picture off instead of squeezing it.
  s.scaleX = static_cast<float>(s.frameWidthPx) / s.designW;
  s.scaleY = static_cast<float>(s.heightPx) / s.designH;
  s.fixScaleX = s.scaleX * 1048576.0f;
  s.fixScaleY = s.scaleY * 1048576.0f;
  s.aspect = s.scaleY > 0.0f ? s.scaleX / s.scaleY : 1.0f;
  s.quality = s.scaleX > 0.5f;
  SetWholeClip(s);
  s.dashPattern = 0xFFFF;
  s.dashStep = 4096;
  s.dashPhase = 0;
}

void GfxSetTarget(uint16_t* bits, int pitch, int keep) {
  RasterState& s = g_gfxState;
  // The shared buffer wins over bits, which then gets the picture through GfxCopyToSurface.
  if (s.frameBuffer) {
    s.target = static_cast<uint16_t*>(s.frameBuffer);
    s.pitch = kFrameBufferPitch;
  } else if (bits && pitch >= 2) {
    // No shared buffer: draw straight into the caller's image with its own pitch.
    s.target = bits;
    s.pitch = pitch;
  } else {
    s.target = nullptr;
    s.pitch = 0;
  }
  s.widthPx = std::min(s.frameWidthPx, TargetCapacity(s));
  s.targetValid = s.target != nullptr;
  s.sizeBytes = s.heightPx * static_cast<uint32_t>(s.pitch);
  if (s.target && !keep) FillRows(s.target, s.pitch, s.widthPx, s.heightPx, s.clearPattern);
}

void GfxSetTargetNoClear(uint16_t* bits, int pitch) { GfxSetTarget(bits, pitch, 1); }

void GfxFillRect(uint16_t* bits, int pitch, unsigned widthPx, int heightPx) {
  if (!g_gfxState.targetValid || !bits || pitch < 2 || heightPx <= 0) return;
  const uint32_t cap = static_cast<uint32_t>(pitch) / 2;
  FillRows(bits, pitch, widthPx < cap ? widthPx : cap, static_cast<uint32_t>(heightPx),
           g_gfxState.clearPattern);
}

void GfxCopyToSurface(uint16_t* bits, int pitch) {
  const RasterState& s = g_gfxState;
  // With no shared buffer the picture is already in bits. Call this before GfxEndFrame, which
  // drops the target.
  if (!s.target || !bits || bits == s.target || pitch < 2) return;
  // Pixels are copied in whole pairs: a width of 431 copies 430.
  uint32_t width = s.widthPx & ~1u;
  const uint32_t cap = (static_cast<uint32_t>(pitch) / 2) & ~1u;
  if (width > cap) width = cap;
  GfxCopyRows(reinterpret_cast<uint8_t*>(bits), static_cast<size_t>(pitch),
              reinterpret_cast<const uint8_t*>(s.target), static_cast<size_t>(s.pitch), width * 2,
              s.heightPx);
}

void GfxEndFrame() {
  g_gfxState.targetValid = 0;
  // The caller's image may be gone after its draw call; never draw into it later.
  g_gfxState.target = nullptr;
}
