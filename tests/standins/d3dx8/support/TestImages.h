// Fixture files for the texture tests, written byte by byte here (not through the code under
// test): 24-bit and 8-bit grey BMP files, and the simulator's texture files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PixelFormat.h"

namespace testimg {

// Rows of image are top to bottom; the file stores them bottom-up as BMP files do.
void WriteBmp24(const std::string& path, const texpix::ArgbImage& image);
// 8-bit palette BMP with a grey palette; pixel values are the blue byte of image.
void WriteGreyBmp8(const std::string& path, const texpix::ArgbImage& image);
// "BM" + 40-byte info header + "FS70" block, then data; compression is a FourCC or 0.
void WriteSimulatorFile(const std::string& path, uint32_t width, uint32_t height,
                        uint32_t bitsPerPixel, uint32_t compression,
                        const std::vector<uint8_t>& data);
std::vector<uint8_t> SimulatorHeader(uint32_t width, uint32_t height, uint32_t bitsPerPixel,
                                     uint32_t compression, uint32_t dataBytes);

std::vector<uint8_t> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// A colourful test picture: gradients plus a few hard edges, alpha = 255.
texpix::ArgbImage Picture(uint32_t width, uint32_t height);
// A grey map (blue = green = red) that differs from row to row and column to column.
texpix::ArgbImage GreyMap(uint32_t width, uint32_t height);
texpix::ArgbImage FlipVertically(const texpix::ArgbImage& image);

// Largest per-channel difference of two images of one size (channels selected by mask).
int MaxChannelError(const texpix::ArgbImage& a, const texpix::ArgbImage& b,
                    uint32_t mask = 0xFFFFFFFFu);
// Peak signal-to-noise ratio over the colour channels, in dB.
double ColourPsnr(const texpix::ArgbImage& a, const texpix::ArgbImage& b);

}  // namespace testimg
