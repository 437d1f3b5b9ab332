#include "frame_buffer_binding.h"

#include "raster_state.h"
#include "service_module.h"
#include "settings.h"

namespace {

// The renderer calls these with its own (cdecl) convention; the module's slots are stdcall.
void* AllocFromModule(uint32_t size, uint32_t alignment) {
  const ServiceModule* m = BoundServiceModule();
  return (m && m->srvAllocBuffer) ? m->srvAllocBuffer(size, alignment) : nullptr;
}

void FreeToModule(void* block) {
  const ServiceModule* m = BoundServiceModule();
  if (m && m->srvFreeBuffer && block) m->srvFreeBuffer(block);
}

const FrameBufferSource kModuleSource = {&AllocFromModule, &FreeToModule};

}  // namespace

void BindRendererFrameBuffer() {
  GfxSetFrameBufferSource(BoundServiceModule() ? &kModuleSource : nullptr);
}
