// DXT (S3TC) blocks: 4 x 4 pixels, given and returned as 16 ARGB values in row order.
#pragma once

#include <cstdint>

namespace texpix {

void DecodeDxt1Block(const uint8_t block[8], uint32_t out[16]);
void DecodeDxt3Block(const uint8_t block[16], uint32_t out[16]);  // also DXT2
void DecodeDxt5Block(const uint8_t block[16], uint32_t out[16]);  // also DXT4

// Colour blocks come from stb_dxt (high-quality mode); DXT1 ignores alpha (opaque blocks).
void EncodeDxt1Block(const uint32_t in[16], uint8_t block[8]);
void EncodeDxt3Block(const uint32_t in[16], uint8_t block[16]);
void EncodeDxt5Block(const uint32_t in[16], uint8_t block[16]);

}  // namespace texpix
