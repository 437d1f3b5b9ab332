// Composing a gauge's elements into an image, and writing panel windows and gauges as PNG.
#include <algorithm>
#include <cmath>

#include "host_impl.h"

namespace simhost {
namespace {

const double kDegToRad = 3.14159265358979323846 / 180.0;

const Raster* First(const ElementState& st) {
  return st.bitmaps.empty() || st.bitmaps[0].empty() ? nullptr : &st.bitmaps[0];
}

}  // namespace

Raster Host::Impl::RenderDesign(Instance* inst) {
  Raster canvas(inst->design_w, inst->design_h, kUncovered);
  PELEMENT_HEADER root = inst->header->elements_list ? inst->header->elements_list[0] : nullptr;
  auto draw = [&](PELEMENT_HEADER e) {
    auto it = elements.find(e);
    if (it == elements.end() || (e->image_flags & IMAGE_HIDDEN)) return;
    ElementState& st = it->second;
    const bool transparent = (e->image_flags & IMAGE_USE_TRANSPARENCY) != 0;
    const Raster* bmp = First(st);
    // Element positions are in the gauge's pixels, whatever the element's parent.
    switch (e->element_type) {
      case ELEMENT_TYPE_STATIC_IMAGE:
        if (st.bits) {
          const Raster live = st.has_plotted ? st.plotted
                                             : FromRgb1555(st.bits, st.final_image.dim.x,
                                                           st.final_image.dim.y, st.pitch);
          Blit(canvas, live, e->position.x, e->position.y, transparent);
        } else if (bmp) {
          Blit(canvas, *bmp, e->position.x, e->position.y, transparent);
        }
        break;
      case ELEMENT_TYPE_NEEDLE:
        // The bitmap points right from its `ofs` pivot pixel, which lands on the `position` pixel.
        if (bmp)
          BlitRotated(canvas, *bmp, e->ofs.x + 0.5, e->ofs.y + 0.5, e->position.x + 0.5,
                      e->position.y + 0.5, st.needle_degrees * kDegToRad);
        break;
      case ELEMENT_TYPE_ICON:
        if (st.icon >= 0 && size_t(st.icon) < st.bitmaps.size() &&
            !st.bitmaps[size_t(st.icon)].empty())
          Blit(canvas, st.bitmaps[size_t(st.icon)], e->position.x, e->position.y, transparent);
        break;
      case ELEMENT_TYPE_SLIDER: {
        auto* s = reinterpret_cast<ELEMENT_SLIDER*>(e);
        if (bmp)
          Blit(canvas, *bmp, e->position.x + int(std::lround(st.value_x * s->scale_x)),
               e->position.y + int(std::lround(st.value_y * s->scale_y)), transparent);
        break;
      }
      case ELEMENT_TYPE_MOVING_IMAGE: {
        // The image moves by its value's distance from the minimum, clamped to the range.
        auto* m = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
        auto travel = [](double v, double lo, double hi) {
          if (hi < lo) std::swap(lo, hi);
          return std::lround(std::min(std::max(v, lo), hi) - lo);
        };
        if (bmp && st.bitmaps.size() > 1) {
          // Masked: the value range spans the picture's travel past the window.
          const Raster& mask = st.bitmaps[0];
          const Raster& image = st.bitmaps[1];
          auto shift = [](double v, double lo, double hi, int room) {
            if (hi == lo || room <= 0) return 0;
            const double t =
                (std::min(std::max(v, std::min(lo, hi)), std::max(lo, hi)) - lo) / (hi - lo);
            return int(std::lround(t * room));
          };
          const int sx = shift(st.value_x, m->min_x, m->max_x, image.w - mask.w);
          const int sy = shift(st.value_y, m->min_y, m->max_y, image.h - mask.h);
          Raster window(mask.w, mask.h);
          for (int y = 0; y < mask.h; ++y)
            for (int x = 0; x < mask.w; ++x)
              if (mask.at(x, y) != 0 && x + sx < image.w && y + sy < image.h)
                window.set(x, y, image.at(x + sx, y + sy));
          Blit(canvas, window, e->position.x, e->position.y, true);
        } else if (bmp) {
          Blit(canvas, *bmp, e->position.x + int(travel(st.value_x, m->min_x, m->max_x)),
               e->position.y + int(travel(st.value_y, m->min_y, m->max_y)), transparent);
        }
        break;
      }
      case ELEMENT_TYPE_SPRITE: {
        // x/y shift the picture along its own (turned) axes, value 0 turns it about its `ofs`
        // centre (radians), each times its scale; the centre lands on `position`. A sprite
        // with a mask (its picture at the next id) is seen through the mask's window, the
        // mask centred on `position`: an attitude card's pitch shift stays square to its bank.
        auto* s = reinterpret_cast<ELEMENT_SPRITE*>(e);
        const double angle = st.value_0 * (s->scale_0 != 0 ? s->scale_0 : 1.0);
        const double pivot_x = e->ofs.x + 0.5 - st.value_x * s->scale_x;
        const double pivot_y = e->ofs.y + 0.5 - st.value_y * s->scale_y;
        if (bmp && st.bitmaps.size() > 1) {
          const Raster& mask = st.bitmaps[0];
          Raster turned(mask.w, mask.h);
          BlitRotated(turned, st.bitmaps[1], pivot_x, pivot_y, mask.w / 2.0, mask.h / 2.0, angle);
          Raster window(mask.w, mask.h);
          for (int y = 0; y < mask.h; ++y)
            for (int x = 0; x < mask.w; ++x)
              if (mask.at(x, y) != 0) window.set(x, y, turned.at(x, y));
          Blit(canvas, window, e->position.x - mask.w / 2, e->position.y - mask.h / 2, true);
        } else if (bmp) {
          BlitRotated(canvas, *bmp, pivot_x, pivot_y, e->position.x + 0.5, e->position.y + 0.5,
                      angle);
        }
        break;
      }
      case ELEMENT_TYPE_STRING:
        if (!st.text.empty()) Blit(canvas, st.text, e->position.x, e->position.y, transparent);
        break;
      default:
        break;
    }
  };
  // Element records are gauge memory: walk them under the guard.
  CallIntoGauge(inst->name + " element render", [&] { ForEachElement(root, draw); });
  return canvas;
}

Raster Host::Impl::RenderPlaced(Instance* inst) {
  return Scaled(RenderDesign(inst), inst->w, inst->h);
}

bool Host::RenderInstancePixels(Instance* inst, std::vector<uint8_t>* rgb, int* w, int* h) {
  if (!inst) return false;
  const Raster r = impl_->RenderPlaced(inst);
  if (rgb) *rgb = ToRgb24(r);
  if (w) *w = r.w;
  if (h) *h = r.h;
  return true;
}

bool Host::RenderInstance(Instance* inst, const std::string& png) {
  if (!inst) return false;
  std::string error;
  if (!WritePng(png, impl_->RenderPlaced(inst), &error)) {
    impl_->last_error = error;
    impl_->Event("png failed: " + error);
    return false;
  }
  impl_->Event("png " + png + " (" + inst->name + ")");
  return true;
}

bool Host::RenderWindow(uint32_t ident, const std::string& png) {
  Impl& I = *impl_;
  int w = 0, h = 0;
  for (auto& inst : I.instances)
    if (inst->window == ident && !inst->killed) {
      w = std::max(w, inst->x + inst->w);
      h = std::max(h, inst->y + inst->h);
    }
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
    I.last_error = "window " + std::to_string(ident) + " has no gauges to render";
    I.Event("png failed: " + I.last_error);
    return false;
  }
  Raster canvas(w, h);
  for (auto& inst : I.instances)
    if (inst->window == ident && !inst->killed)
      BlitCovered(canvas, I.RenderPlaced(inst.get()), inst->x, inst->y);
  std::string error;
  if (!WritePng(png, canvas, &error)) {
    I.last_error = error;
    I.Event("png failed: " + error);
    return false;
  }
  I.Event("png " + png + " (window " + std::to_string(ident) + ", " + std::to_string(w) + "x" +
          std::to_string(h) + ")");
  return true;
}

}  // namespace simhost
