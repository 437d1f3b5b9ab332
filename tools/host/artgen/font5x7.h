// A small 5x7 bitmap font of our own for placards and dial numbers. Upper case, digits and the
// usual punctuation; lower case prints as upper case (as on real placards), anything else as '?'.
// '^' prints as a degree sign.
#pragma once

#include <string>

#include "canvas.h"

namespace artgen {

enum class Align { kLeft, kCentre, kRight };

// Width in pixels of `text` at the given scale (each font pixel is scale x scale).
float TextWidth(const std::string& text, float scale);
float TextHeight(float scale);

// Draws one line of text; (x, y) is the top of the text at its left edge, centre or right edge.
void DrawText(Canvas& canvas, float x, float y, float scale, const Rgb& colour,
              const std::string& text, Align align);

// Draws one line of text centred on (cx, cy) and turned `degrees` clockwise about that point (a
// card's numbers, set radially so they read upright when the card brings them to the top).
void DrawTextTurned(Canvas& canvas, float cx, float cy, float scale, const Rgb& colour,
                    const std::string& text, float degrees);

}  // namespace artgen
