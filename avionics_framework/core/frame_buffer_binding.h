// Gives the renderer its shared frame buffer from the bound service module's aligned allocator.
#pragma once

// Points the renderer's frame-buffer source at the service module when one is bound, or at
// nothing (no block; drawing then goes straight to the target) when none is. Gauges call it in
// connect after BindServiceModule, before GfxAcquireFrameBuffer.
void BindRendererFrameBuffer();
