// Stand-in weather module: an exported data object holding, at 0x223C, a pointer to a cell list
// header (count at 0x14, first node at 0x0C); nodes and cell data laid out at the offsets the
// SN3308 reads. Only what the display reads is modelled.
#include <cstdint>
#include <cstring>

#include "weather_testing.h"

namespace {

enum {
  kMaxNodes = 1100,
  kObjectSize = 0x2240,
  kHeaderSize = 0x20,
  kNodeSize = 0x70,
  kDataSize = 0x30
};

uint8_t g_header[kHeaderSize];
uint8_t g_nodes[kMaxNodes][kNodeSize];
uint8_t g_data[kMaxNodes][kDataSize];
int g_count;

template <typename T>
void Put(uint8_t* base, uint32_t offset, T v) {
  std::memcpy(base + offset, &v, sizeof v);
}

void PutPointer(uint8_t* base, uint32_t offset, const void* p) {
  Put<uint32_t>(base, offset, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)));
}

}  // namespace

extern "C" {

__declspec(dllexport) uint8_t WxCellData[kObjectSize];

__declspec(dllexport) void WxTestClear(int withHeader) {
  std::memset(g_header, 0, sizeof g_header);
  std::memset(g_nodes, 0, sizeof g_nodes);
  std::memset(g_data, 0, sizeof g_data);
  g_count = 0;
  PutPointer(WxCellData, 0x223C, withHeader ? g_header : nullptr);
}

__declspec(dllexport) int WxTestAddCell(int32_t kind, int32_t level, uint8_t sizeSelect,
                                        float sizeA, float sizeB, int64_t lat, int64_t lon,
                                        int dataMissing) {
  if (g_count >= kMaxNodes) return g_count;
  uint8_t* node = g_nodes[g_count];
  uint8_t* data = g_data[g_count];
  Put(node, 0x14, level);
  Put(node, 0x18, kind);
  node[0x6D] = sizeSelect;
  PutPointer(node, 0x5C, dataMissing ? nullptr : data);
  Put(data, 0x0C, sizeA);
  Put(data, 0x14, sizeB);
  Put(data, 0x20, lat);
  Put(data, 0x28, lon);
  if (g_count == 0)
    PutPointer(g_header, 0x0C, node);
  else
    PutPointer(g_nodes[g_count - 1], 0x08, node);
  ++g_count;
  Put<int32_t>(g_header, 0x14, g_count);
  return g_count;
}

__declspec(dllexport) void WxTestSetCount(int32_t count) { Put(g_header, 0x14, count); }

}  // extern "C"
