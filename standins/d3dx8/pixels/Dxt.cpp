/*
 * Converts single 4 x 4 blocks between ARGB pixels and the DXT layouts. The decoders share
 * DecodeColourBlock for the 8 colour bytes; those for DXT3 and DXT5 then replace the alpha it has
 * set, so the colour half must be decoded first. The encoders reorder the pixels with ToRgba and
 * leave the compression to stb_dxt, except for DXT3's alpha, which is packed here.
 */
#include "Dxt.h"

#include <cstring>  // stb_dxt uses memcpy without including it

#define STB_DXT_IMPLEMENTATION
#include <stb_dxt.h>

namespace texpix {
namespace {

inline uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

// The top bits are repeated in the low ones so that the full range is reached: 31 becomes 248 | 7
// = 255, and a red of 16 becomes 128 | 4 = 132.
void Unpack565(uint32_t v, uint32_t rgb[3]) {
  uint32_t r = v >> 11 & 31, g = v >> 5 & 63, b = v & 31;
  rgb[0] = r << 3 | r >> 2;
  rgb[1] = g << 2 | g >> 4;
  rgb[2] = b << 3 | b >> 2;
}

// Colour half of every DXT block. DXT2..5 always use the four-colour table; DXT1 switches to
// three colours and transparent black when the first colour is not above the second.
void DecodeColourBlock(const uint8_t* block, bool dxt1, uint32_t out[16]) {
  uint32_t c0 = uint32_t(block[0] | block[1] << 8), c1 = uint32_t(block[2] | block[3] << 8);
  uint32_t e0[3], e1[3];
  Unpack565(c0, e0);
  Unpack565(c1, e1);
  uint32_t table[4];
  table[0] = Argb(255, e0[0], e0[1], e0[2]);
  table[1] = Argb(255, e1[0], e1[1], e1[2]);
  if (!dxt1 || c0 > c1) {
    table[2] = Argb(255, (2 * e0[0] + e1[0]) / 3, (2 * e0[1] + e1[1]) / 3, (2 * e0[2] + e1[2]) / 3);
    table[3] = Argb(255, (e0[0] + 2 * e1[0]) / 3, (e0[1] + 2 * e1[1]) / 3, (e0[2] + 2 * e1[2]) / 3);
  } else {
    table[2] = Argb(255, (e0[0] + e1[0]) / 2, (e0[1] + e1[1]) / 2, (e0[2] + e1[2]) / 2);
    table[3] = 0;
  }
  // Two bits per pixel, with pixel 0 in the lowest.
  uint32_t indices = uint32_t(block[4]) | uint32_t(block[5]) << 8 | uint32_t(block[6]) << 16 |
                     uint32_t(block[7]) << 24;
  for (int i = 0; i < 16; ++i) out[i] = table[indices >> (2 * i) & 3];
}

void ToRgba(const uint32_t in[16], unsigned char rgba[64]) {
  for (int i = 0; i < 16; ++i) {
    rgba[4 * i + 0] = static_cast<unsigned char>(in[i] >> 16);
    rgba[4 * i + 1] = static_cast<unsigned char>(in[i] >> 8);
    rgba[4 * i + 2] = static_cast<unsigned char>(in[i]);
    rgba[4 * i + 3] = static_cast<unsigned char>(in[i] >> 24);
  }
}

}  // namespace

void DecodeDxt1Block(const uint8_t block[8], uint32_t out[16]) {
  DecodeColourBlock(block, true, out);
}

void DecodeDxt3Block(const uint8_t block[16], uint32_t out[16]) {
  DecodeColourBlock(block + 8, false, out);
  for (int i = 0; i < 16; ++i) {
    // Even pixels are in the low nibble. The factor 17 spreads 0..15 over 0..255: 8 gives 136 and
    // 15 gives 255.
    uint32_t a = block[i / 2] >> (4 * (i & 1)) & 15;
    out[i] = (out[i] & 0x00FFFFFFu) | (a * 17) << 24;
  }
}

void DecodeDxt5Block(const uint8_t block[16], uint32_t out[16]) {
  DecodeColourBlock(block + 8, false, out);
  uint32_t a0 = block[0], a1 = block[1];
  uint32_t table[8] = {a0, a1};
  // The order of the end points picks the table. 255 and 0 give six values in between, the first 6
  // * 255 / 7 = 218; 0 and 255 give four, 51 to 204, plus the fixed 0 and 255.
  if (a0 > a1) {
    for (uint32_t i = 1; i < 7; ++i) table[i + 1] = ((7 - i) * a0 + i * a1) / 7;
  } else {
    for (uint32_t i = 1; i < 5; ++i) table[i + 1] = ((5 - i) * a0 + i * a1) / 5;
    table[6] = 0;
    table[7] = 255;
  }
  // The 16 indices of 3 bits cross byte borders, so the 6 bytes are joined before they are split.
  uint64_t bits = 0;
  for (int i = 0; i < 6; ++i) bits |= uint64_t(block[2 + i]) << (8 * i);
  for (int i = 0; i < 16; ++i) out[i] = (out[i] & 0x00FFFFFFu) | table[bits >> (3 * i) & 7] << 24;
}

void EncodeDxt1Block(const uint32_t in[16], uint8_t block[8]) {
  unsigned char rgba[64];
  ToRgba(in, rgba);
  stb_compress_dxt_block(block, rgba, 0, STB_DXT_HIGHQUAL);
}

void EncodeDxt3Block(const uint32_t in[16], uint8_t block[16]) {
  for (int i = 0; i < 8; ++i) {
    // Rounds to the nearest of 16 levels: 128 gives 2047 / 255 = 8, which decodes to 136.
    uint32_t lo = ((in[2 * i] >> 24) * 15 + 127) / 255;
    uint32_t hi = ((in[2 * i + 1] >> 24) * 15 + 127) / 255;
    block[i] = uint8_t(lo | hi << 4);
  }
  EncodeDxt1Block(in, block + 8);
}

void EncodeDxt5Block(const uint32_t in[16], uint8_t block[16]) {
  unsigned char rgba[64];
  ToRgba(in, rgba);
  stb_compress_dxt_block(block, rgba, 1, STB_DXT_HIGHQUAL);
}

}  // namespace texpix
