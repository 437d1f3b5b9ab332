// The drawing of each bitmap kind and the synthesis of the wave kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "manifest.h"

namespace artgen {

bool IsWaveKind(const std::string& kind);

// Draws a bitmap item into a canvas of the item's size. False with *error on a bad item.
bool DrawItem(const ArtItem& item, Canvas* canvas, std::string* error);

// The bytes of a wave item's .wav file. False with *error on a bad item.
bool SynthesiseWave(const ArtItem& item, std::vector<uint8_t>* file, std::string* error);

}  // namespace artgen
