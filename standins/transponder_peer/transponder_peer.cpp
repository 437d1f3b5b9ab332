/*
 * Keeps one named shared-memory block and its mapping handle for the process; opening must succeed
 * before the block can be used, and closing releases both so that it can be opened again.
 */
#include "transponder_peer.h"

#include <windows.h>

namespace {

HANDLE g_mapping = nullptr;
volatile TransponderLinkBlock* g_block = nullptr;

}  // namespace

bool TransponderPeerOpen(int32_t version) {
  // A repeated open keeps the existing view and only rewrites the version.
  if (!g_block) {
    g_mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                   sizeof(TransponderLinkBlock), TRANSPONDER_LINK_NAME);
    if (!g_mapping) return false;
    g_block = static_cast<volatile TransponderLinkBlock*>(
        MapViewOfFile(g_mapping, FILE_MAP_WRITE, 0, 0, sizeof(TransponderLinkBlock)));
    if (!g_block) {
      // Dropping the handle lets a later open start afresh.
      CloseHandle(g_mapping);
      g_mapping = nullptr;
      return false;
    }
  }
  g_block->version = version;
  return true;
}

void TransponderPeerClose() {
  if (g_block) UnmapViewOfFile(const_cast<TransponderLinkBlock*>(g_block));
  if (g_mapping) CloseHandle(g_mapping);
  g_block = nullptr;
  g_mapping = nullptr;
}

volatile TransponderLinkBlock* TransponderPeerBlock() { return g_block; }

void TransponderPeerSignalReply() {
  if (g_block) g_block->reply = 1;
}
