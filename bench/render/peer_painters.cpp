/*
 * Wraps each renderer with its own image behind one interface, so the callers can draw, hash and
 * save frames without knowing which one they hold. MakePeerFrame picks the renderer by name; Draw
 * then overwrites the same image each time, and Checksum and WritePng read what the last Draw left
 * there. The cairo and AGG frames keep their drawing state to themselves, while OursFrame works
 * through the global state behind Gfx().
 */
#include "peer_painters.h"

#include <cairo.h>

#include <cstdlib>
#include <vector>

#include "agg_painter.h"
#include "cairo_painter.h"
#include "raster_state.h"
#include "sn3308_scene.h"

namespace {

// 32-bit FNV-1a: each byte is XORed in before the multiply, and the product is meant to wrap. No
// bytes give the starting value.
uint32_t Fnv(const uint8_t* p, size_t n) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
  return h;
}

// RGB555 pixels as a cairo RGB24 surface, for a PNG.
void WriteRgb555Png(const uint16_t* px, const std::string& path) {
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPeerSide, kPeerSide);
  uint32_t* dst = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(out));
  const int stride = cairo_image_surface_get_stride(out) / 4;
  for (unsigned y = 0; y < kPeerSide; ++y)
    for (unsigned x = 0; x < kPeerSide; ++x) {
      const uint16_t p = px[y * kPeerSide + x];
      // Moves each 5-bit channel to the top of its 8-bit one and leaves the low three bits zero,
      // so white 0x7FFF becomes 0xF8F8F8.
      dst[y * stride + x] = ((p >> 10) & 31) << 19 | ((p >> 5) & 31) << 11 | (p & 31) << 3;
    }
  // cairo must be told that its pixels were written directly before it reads them for the PNG.
  cairo_surface_mark_dirty(out);
  cairo_surface_write_to_png(out, path.c_str());
  cairo_surface_destroy(out);
}

void* AllocBlock(uint32_t size, uint32_t alignment) { return std::aligned_alloc(alignment, size); }
void FreeBlock(void* p) { std::free(p); }

// Construction resets the global renderer state and destruction releases its frame buffer, so two
// of these must not be alive at once, nor may other code reset that state between Draws.
class OursFrame : public PeerFrame {
 public:
  OursFrame() : element_(kPeerSide * kPeerSide) {
    Gfx() = RasterState{};
    GfxInitTables();
    // Static, so the pointer handed to the renderer stays valid after the constructor returns.
    static const FrameBufferSource src{&AllocBlock, &FreeBlock};
    GfxSetFrameBufferSource(&src);
    GfxAcquireFrameBuffer();
  }
  ~OursFrame() override {
    GfxReleaseFrameBuffer();
    GfxSetFrameBufferSource(nullptr);
  }
  void Draw(float heading) override {
    RenderSn3308Frame(element_.data(), kPeerSide * 2, kPeerSide, kPeerSide, heading);
  }
  uint32_t Checksum() const override {
    return Fnv(reinterpret_cast<const uint8_t*>(element_.data()), element_.size() * 2);
  }
  void WritePng(const std::string& path) const override { WriteRgb555Png(element_.data(), path); }

 private:
  std::vector<uint16_t> element_;
};

class CairoFrame : public PeerFrame {
 public:
  explicit CairoFrame(bool matched)
      : surface_(cairo_image_surface_create(matched ? CAIRO_FORMAT_RGB16_565 : CAIRO_FORMAT_RGB24,
                                            kPeerSide, kPeerSide)),
        cr_(cairo_create(surface_)),
        painter_(cr_, matched ? CairoPainter::Smoothing::kMatched : CairoPainter::Smoothing::kAll) {
  }
  ~CairoFrame() override {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  void Draw(float heading) override {
    DrawSn3308Scene(painter_, heading);
    // Completes pending drawing, so that its cost falls within Draw and Checksum can read the
    // pixels directly.
    cairo_surface_flush(surface_);
  }
  // Hashes whole rows by stride in the surface's own pixel format, so a checksum compares runs of
  // one renderer, not cairo with the RGB555 frames.
  uint32_t Checksum() const override {
    return Fnv(cairo_image_surface_get_data(surface_),
               size_t(cairo_image_surface_get_stride(surface_)) * kPeerSide);
  }
  void WritePng(const std::string& path) const override {
    cairo_surface_write_to_png(surface_, path.c_str());
  }

 private:
  // Members are built in this order: the context needs the surface, and the painter needs the
  // context.
  cairo_surface_t* surface_;
  cairo_t* cr_;
  CairoPainter painter_;
};

class AggFrame : public PeerFrame {
 public:
  AggFrame() : pixels_(kPeerSide * kPeerSide), painter_(pixels_.data(), kPeerSide, kPeerSide) {}
  void Draw(float heading) override { DrawSn3308Scene(painter_, heading); }
  uint32_t Checksum() const override {
    return Fnv(reinterpret_cast<const uint8_t*>(pixels_.data()), pixels_.size() * 2);
  }
  void WritePng(const std::string& path) const override { WriteRgb555Png(pixels_.data(), path); }

 private:
  // Must stay declared before painter_, whose constructor takes this vector's data pointer; the
  // vector must not be resized afterwards.
  std::vector<uint16_t> pixels_;
  AggPainter painter_;
};

}  // namespace

// An unknown name gives nullptr, which the caller has to check before drawing.
std::unique_ptr<PeerFrame> MakePeerFrame(const std::string& name) {
  if (name == "ours") return std::make_unique<OursFrame>();
  if (name == "cairo") return std::make_unique<CairoFrame>(true);
  if (name == "cairo-aa") return std::make_unique<CairoFrame>(false);
  if (name == "agg") return std::make_unique<AggFrame>();
  return nullptr;
}
