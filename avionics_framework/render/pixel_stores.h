// Pixel runs and row copies with the widest stores the processor offers: SSE2 (16 bytes) is the
// baseline every build has; where the processor and the system support AVX, 32-byte stores are
// chosen once at start-up. Both give the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// `count` pixels of one colour from p on.
void GfxFillPixels(uint16_t* p, uint32_t count, uint16_t colour);
// `rows` rows of `bytes` bytes from src (rows `srcPitch` apart) to dst (rows `dstPitch` apart).
// Overlapping blocks are copied row by row as memmove would.
void GfxCopyRows(uint8_t* dst, size_t dstPitch, const uint8_t* src, size_t srcPitch, uint32_t bytes,
                 uint32_t rows);

// The two store widths, for the tests and the benchmarks that compare them.
bool GfxCpuHasAvx();
// Chooses the 32-byte stores (where the processor has them) or the SSE2 baseline; returns whether
// the 32-byte stores were in use before.
bool GfxUseWideStores(bool wide);
