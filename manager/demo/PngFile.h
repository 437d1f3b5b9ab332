// Pictures saved as PNG files by the demo command and the walk through the program.
#pragma once

#include <cstdint>
#include <vector>

#include "afxwin.h"

// rgb: rows top to bottom, 3 bytes (R, G, B) per pixel.
bool WritePngFile(const CString& path, int width, int height, const std::vector<uint8_t>& rgb);
