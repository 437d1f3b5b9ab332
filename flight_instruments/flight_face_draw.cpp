/*
 * Brackets one drawing pass on a gauge face: FlightFaceBegin checks the element's image, makes it
 * the renderer's target and fills the frame, and FlightFaceEnd copies the picture back. Call
 * FlightFaceEnd only after FlightFaceBegin returned true, because the element, bits and pitch it
 * uses are stored only once every check has passed.
 */
#include "flight_face_draw.h"

#include "flight_lighting.h"
#include "frame_buffer_binding.h"
#include "raster_state.h"
#include "settings.h"

bool FlightFaceBegin(PGAUGEHDR gauge, int elementIndex, float designW, float designH,
                     FlightFaceFrame* f) {
  *f = FlightFaceFrame{};
  auto* face = reinterpret_cast<ELEMENT_STATIC_IMAGE*>(FlightGaugeElement(gauge, elementIndex));
  if (!face || !face->image_data.final) return false;
  IMAGE* image = face->image_data.final;
  auto* bits = reinterpret_cast<uint16_t*>(image->image);
  const int w = image->dim.x, h = image->dim.y, pitch = static_cast<int>(image->pitch);
  // The pitch is in bytes and a pixel takes two, so an image 100 wide needs at least 200.
  if (!bits || w <= 0 || h <= 0 || pitch < 2 * w) return false;
  const ServiceModule* srv = BoundServiceModule();
  if (!srv) return false;

  GfxResetClearColor(0, 0);
  GfxSetDesignSizeClip(designW, designH);
  GfxBeginFrame(static_cast<unsigned>(w), static_cast<unsigned>(h));
  GfxSetTargetNoClear(bits, pitch);
  RasterState& g = Gfx();
  if (!g.targetValid) return false;
  f->element = face;
  f->bits = bits;
  f->pitch = pitch;
  f->srv = srv;
  f->target.pixels = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(g.target));
  f->target.width = static_cast<uint16_t>(g.widthPx);
  f->target.height = static_cast<uint16_t>(g.heightPx);
  f->target.pitch = static_cast<uint16_t>(g.pitch);
  return true;
}

void FlightFaceEnd(FlightFaceFrame* f) {
  GfxCopyToSurface(f->bits, f->pitch);
  // The element's image may be gone before the next draw; never keep drawing into it.
  GfxEndFrame();
  // Clearing the flag makes the host plot the changed image again.
  f->element->image_flags &= ~static_cast<FLAGS>(IMAGE_ON_SCREEN);
}

const IMAGE* FlightFaceImage(PGAUGEHDR gauge, int elementIndex) {
  auto* face = reinterpret_cast<ELEMENT_STATIC_IMAGE*>(FlightGaugeElement(gauge, elementIndex));
  return face ? face->image_data.final : nullptr;
}
