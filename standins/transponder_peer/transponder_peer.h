// Our stand-in for the program on the other side of the GTX327's shared-memory link: it creates
// the 8-byte block, signals replies and reads what the transponder writes. Used in-process by the
// tests and by the small xpdrpeer.exe of the demo. Not a deliverable.
#pragma once

#include <cstdint>

// The block's name and layout, as both sides use them.
#define TRANSPONDER_LINK_NAME "7383A821-C2DE-4ab5-B399-37C62D303152"

struct TransponderLinkBlock {
  int32_t version;  // 2
  uint8_t running;  // 1 while the transponder updates, 0 after its pre-kill
  uint8_t standby;  // 1 in OFF, SBY or during the start-up
  uint8_t reply;    // the peer sets 1; the transponder clears it
  uint8_t ident;    // 2 after IDENT
};
static_assert(sizeof(TransponderLinkBlock) == 8, "the link is 8 bytes");

// Creates (or opens) the block and writes the version word. False when it cannot be made.
bool TransponderPeerOpen(int32_t version);
void TransponderPeerClose();
// The block while it is open, else null.
volatile TransponderLinkBlock* TransponderPeerBlock();
void TransponderPeerSignalReply();
