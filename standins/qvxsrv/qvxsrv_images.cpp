// Image operations of the stand-in service module, on RGB555 pixels.
//
// srvImageDraw fits the source into the destination rectangle and turns it about the centre by
// the angle (positive = clockwise on screen, rows going down). Pixel value 0 is transparent, so
// a pointer or card image lands on the background already in the destination. srvImageCopy
// copies the overlapping top-left part row by row.
#include <cmath>
#include <cstring>

#include "qvxsrv_internal.h"
#include "standins/platform_busy.h"

namespace {

uint16_t* Row(const ImageDesc& img, int y) {
  return reinterpret_cast<uint16_t*>(static_cast<uintptr_t>(img.pixels) +
                                     static_cast<uintptr_t>(y) * img.pitch);
}

bool Usable(const ImageDesc* img) {
  return img && img->pixels && img->width > 0 && img->height > 0 && img->pitch >= img->width * 2u;
}

}  // namespace

void QVX_SRVAPI ImagesDraw(const ImageDesc* src, const ImageDesc* dst, float degrees) {
  if (!Usable(src) || !Usable(dst) || !std::isfinite(degrees)) return;
  StandInBusy busy;
  const double a = degrees * 3.14159265358979323846 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const double sx = double(src->width) / dst->width, sy = double(src->height) / dst->height;
  const double dcx = dst->width / 2.0, dcy = dst->height / 2.0;
  const double scx = src->width / 2.0, scy = src->height / 2.0;
  for (int y = 0; y < dst->height; ++y) {
    uint16_t* out = Row(*dst, y);
    const double dy = y + 0.5 - dcy;
    for (int x = 0; x < dst->width; ++x) {
      const double dx = x + 0.5 - dcx;
      // Inverse turn: which source point lands here.
      const double u = (c * dx + s * dy) * sx + scx;
      const double v = (-s * dx + c * dy) * sy + scy;
      if (u < 0 || v < 0 || u >= src->width || v >= src->height) continue;
      const uint16_t p = Row(*src, int(v))[int(u)];
      if (p != 0) out[x] = p;
    }
  }
}

void QVX_SRVAPI ImagesCopy(const ImageDesc* src, const ImageDesc* dst) {
  if (!Usable(src) || !Usable(dst)) return;
  StandInBusy busy;
  const int w = src->width < dst->width ? src->width : dst->width;
  const int h = src->height < dst->height ? src->height : dst->height;
  for (int y = 0; y < h; ++y) std::memmove(Row(*dst, y), Row(*src, y), w * 2u);
}
