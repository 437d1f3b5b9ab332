// Test controls of our stand-in weather module (WxCells.dll): tests load the DLL at run time and
// build its cell list through these exports (the SN3308 itself only reads WxCellData).
#pragma once

#include <cstdint>

extern "C" {
typedef void (*WxTestClearFn)(int withHeader);
// Appends a cell; dataMissing ends the walk at this node. Returns the node count.
typedef int (*WxTestAddCellFn)(int32_t kind, int32_t level, uint8_t sizeSelect, float sizeA,
                               float sizeB, int64_t lat, int64_t lon, int dataMissing);
typedef void (*WxTestSetCountFn)(int32_t count);  // the header's count (AddCell keeps it)
}
