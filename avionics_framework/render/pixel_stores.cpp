// Pixel runs and row copies. Each store width fills or copies a row as one unaligned store at its
// head, aligned stores after it and one unaligned store that ends exactly at the row's end, so
// no byte outside the row is written and the bytes do not depend on the width chosen.
#include "pixel_stores.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
#include <immintrin.h>
#define QVX_HAVE_AVX_PATH 1
#endif

namespace {

#ifdef QVX_HAVE_AVX_PATH
bool DetectAvx() {
  // Also checks that the system saves the 32-byte registers (OSXSAVE and XCR0), not only the
  // processor's flag. Called from a static initialiser: the CPU model must be read first.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx");
}

const bool kCpuHasAvx = DetectAvx();
// Zero until the initialiser above has run: a call made before it takes the baseline.
bool g_wideStores = kCpuHasAvx;

// The AVX functions hold their vectors in registers (no stack slots: the 32-bit Windows stack is
// only 4-byte aligned) and return with vzeroupper, which the compiler adds.
__attribute__((target("avx"))) void FillPixelsAvx(uint16_t* p, uint32_t count, uint16_t colour) {
  const __m256i v = _mm256_set1_epi16(static_cast<short>(colour));
  uint8_t* const begin = reinterpret_cast<uint8_t*>(p);
  uint8_t* const end = begin + static_cast<size_t>(count) * 2;
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(begin), v);
  uint8_t* q = begin + ((32 - (reinterpret_cast<uintptr_t>(begin) & 31)) & 31);
  for (; q + 32 <= end; q += 32) _mm256_store_si256(reinterpret_cast<__m256i*>(q), v);
  if (q < end) _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 32), v);
}

// Aligned stores into the destination (it is written, and write misses cost more than read
// misses); the frame buffer's rows are read unaligned as they come.
__attribute__((target("avx"))) void CopyRowsAvx(uint8_t* dst, size_t dstPitch, const uint8_t* src,
                                                size_t srcPitch, uint32_t bytes, uint32_t rows) {
  for (uint32_t r = 0; r < rows; ++r, dst += dstPitch, src += srcPitch) {
    const size_t head = (32 - (reinterpret_cast<uintptr_t>(dst) & 31)) & 31;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src)));
    size_t i = head;
    for (; i + 32 <= bytes; i += 32)
      _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i),
                         _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)));
    if (i < bytes)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + bytes - 32),
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + bytes - 32)));
  }
}
#else
constexpr bool kCpuHasAvx = false;
bool g_wideStores = false;
#endif

void FillPixelsSse2(uint16_t* p, uint32_t count, uint16_t colour) {
#ifdef __SSE2__
  if (count >= 8) {
    const __m128i v = _mm_set1_epi16(static_cast<short>(colour));
    uint8_t* const begin = reinterpret_cast<uint8_t*>(p);
    uint8_t* const end = begin + static_cast<size_t>(count) * 2;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(begin), v);
    uint8_t* q = begin + ((16 - (reinterpret_cast<uintptr_t>(begin) & 15)) & 15);
    for (; q + 16 <= end; q += 16) _mm_store_si128(reinterpret_cast<__m128i*>(q), v);
    if (q < end) _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 16), v);
    return;
  }
#endif
  for (uint32_t i = 0; i < count; ++i) p[i] = colour;
}

void CopyRowsBaseline(uint8_t* dst, size_t dstPitch, const uint8_t* src, size_t srcPitch,
                      uint32_t bytes, uint32_t rows) {
  for (uint32_t r = 0; r < rows; ++r, dst += dstPitch, src += srcPitch)
    std::memmove(dst, src, bytes);
}

bool BlocksOverlap(const uint8_t* a, size_t aPitch, const uint8_t* b, size_t bPitch, uint32_t bytes,
                   uint32_t rows) {
  const uintptr_t a0 = reinterpret_cast<uintptr_t>(a), b0 = reinterpret_cast<uintptr_t>(b);
  const uintptr_t a1 = a0 + (rows - 1) * aPitch + bytes, b1 = b0 + (rows - 1) * bPitch + bytes;
  return a0 < b1 && b0 < a1;
}

}  // namespace

void GfxFillPixels(uint16_t* p, uint32_t count, uint16_t colour) {
#ifdef QVX_HAVE_AVX_PATH
  if (count >= 16 && g_wideStores) return FillPixelsAvx(p, count, colour);
#endif
  FillPixelsSse2(p, count, colour);
}

void GfxCopyRows(uint8_t* dst, size_t dstPitch, const uint8_t* src, size_t srcPitch, uint32_t bytes,
                 uint32_t rows) {
  if (rows == 0 || bytes == 0) return;
#ifdef QVX_HAVE_AVX_PATH
  if (bytes >= 32 && g_wideStores && !BlocksOverlap(dst, dstPitch, src, srcPitch, bytes, rows))
    return CopyRowsAvx(dst, dstPitch, src, srcPitch, bytes, rows);
#endif
  CopyRowsBaseline(dst, dstPitch, src, srcPitch, bytes, rows);
}

bool GfxCpuHasAvx() { return kCpuHasAvx; }

bool GfxUseWideStores(bool wide) {
  const bool was = g_wideStores;
  g_wideStores = wide && kCpuHasAvx;
  return was;
}
