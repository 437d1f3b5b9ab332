// Bytes of the files the resource compiler embeds: 24-bit BMP and RIFF WAVE.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// A bottom-up 24-bit BMP (file header + BITMAPINFOHEADER) from top-down RGB rows.
std::vector<uint8_t> EncodeBmp24(int width, int height, const std::vector<uint8_t>& rgb);

// PCM WAVE of signed samples in -1..1 (8 or 16 bits, interleaved channels).
std::vector<uint8_t> EncodeWavePcm(const std::vector<float>& samples, int channels, int rate,
                                   int bits);

// IMA ADPCM WAVE (format tag 0x11, 4 bits, 2 extra format bytes, a fact chunk), mono: a
// non-PCM format for code that must refuse or convert it.
std::vector<uint8_t> EncodeWaveImaAdpcm(const std::vector<float>& samples, int rate);

}  // namespace artgen
