// A small canvas for renderer tests: a caller-owned RGB555 image with guard rows and guard
// columns around it, so any write outside the image shows up.
#pragma once

#include <cstdint>
#include <vector>

#include "raster_state.h"

class Canvas {
 public:
  static constexpr uint16_t kGuard = 0x5A5A;
  static constexpr uint16_t kWhite = 0x7FFF;

  // An image of w x h pixels in design units dw x dh, drawn without the shared buffer.
  Canvas(uint32_t w, uint32_t h, float dw, float dh, uint32_t extraColumns = 3)
      : w_(w), h_(h), stride_(w + extraColumns), mem_((h + 2 * kGuardRows) * stride_, kGuard) {
    ResetRenderer();
    GfxSetDesignSizeClip(dw, dh);
    GfxBeginFrame(w, h);
    GfxSetTarget(bits(), pitch(), 0);
    Gfx().lineColour = GfxSpread(kWhite);
    Gfx().fillColour = kWhite;
  }
  Canvas(uint32_t w, uint32_t h) : Canvas(w, h, float(w), float(h)) {}

  // A fresh renderer state with its tables, black clear colour, no shared buffer.
  static void ResetRenderer() {
    Gfx() = RasterState{};
    GfxInitTables();
    GfxSetClearColor(0, 0);
  }

  uint16_t* bits() { return &mem_[kGuardRows * stride_]; }
  int pitch() const { return int(stride_ * 2); }
  uint16_t at(int x, int y) const { return mem_[(kGuardRows + y) * stride_ + x]; }
  uint32_t blue(int x, int y) const { return at(x, y) & 31; }
  uint32_t width() const { return w_; }
  uint32_t height() const { return h_; }

  // Image pixels only, row by row.
  std::vector<uint16_t> Pixels() const {
    std::vector<uint16_t> out;
    for (uint32_t y = 0; y < h_; ++y)
      for (uint32_t x = 0; x < w_; ++x) out.push_back(at(int(x), int(y)));
    return out;
  }

  bool GuardsIntact() const {
    for (uint32_t i = 0; i < mem_.size(); ++i) {
      const uint32_t row = i / stride_, col = i % stride_;
      const bool inside = row >= kGuardRows && row < kGuardRows + h_ && col < w_;
      if (!inside && mem_[i] != kGuard) return false;
    }
    return true;
  }

  int CountEqual(uint16_t value) const {
    int n = 0;
    for (uint16_t p : Pixels()) n += p == value;
    return n;
  }

 private:
  static constexpr uint32_t kGuardRows = 3;
  uint32_t w_, h_, stride_;
  std::vector<uint16_t> mem_;
};

// The store widths the processor offers: the SSE2 baseline always, AVX where it runs.
inline std::vector<bool> StoreWidths() {
  std::vector<bool> wide{false};
  if (GfxCpuHasAvx()) wide.push_back(true);
  return wide;
}

// Chooses a store width for one scope and restores the start-up choice after it.
struct StoreWidthScope {
  explicit StoreWidthScope(bool wide) : was(GfxUseWideStores(wide)) {}
  ~StoreWidthScope() { GfxUseWideStores(was); }
  bool was;
};

uint32_t Fnv1a(const std::vector<uint16_t>& pixels);
// Writes the pixels as a PNG into $QVX_RENDER_PNG_DIR when that is set (for a person to look at).
void MaybeWritePng(const char* name, const std::vector<uint16_t>& pixels, uint32_t w, uint32_t h);
