// The manager's pictures, each drawn at the size its dialog shows it (dialog units of the
// "MS Shell Dlg" 8 templates are about 1.5 x 1.625 pixels).
#pragma once

#include <cstdint>
#include <vector>

#include "IconFiles.h"

namespace managerart {

// Rows top to bottom, 3 bytes (R, G, B) per pixel.
struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

RgbImage ButtonFace(bool pressed);    // 130 and 131: under the buttons' captions
RgbImage DialogBackground();          // 141: stretched over the main dialog
RgbImage HeaderPicture();             // 145: above the aircraft list
RgbImage CreatedPicture();            // 146: shown when a variation has been created
RgbaImage ApplicationIcon(int size);  // 128, 32 and 16 pixels
RgbaImage DragCursor();               // 136: 32 x 32, hot spot (7, 7)

}  // namespace managerart
