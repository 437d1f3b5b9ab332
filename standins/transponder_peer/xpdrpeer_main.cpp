// xpdrpeer.exe [seconds]: holds the transponder link open for the demo, answering with a reply
// every 3 s while the transponder is out of standby, and logging IDENT. Ends after `seconds`
// (default 60).
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "transponder_peer.h"

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  if (!TransponderPeerOpen(2)) {
    std::fprintf(stderr, "xpdrpeer: cannot create the link\n");
    return 1;
  }
  for (int tick = 0; tick < seconds * 10; ++tick) {
    volatile TransponderLinkBlock* b = TransponderPeerBlock();
    if (b->running && !b->standby && tick % 30 == 0) TransponderPeerSignalReply();
    if (b->ident == 2) {
      std::printf("xpdrpeer: IDENT\n");
      std::fflush(stdout);
      b->ident = 0;
    }
    Sleep(100);
  }
  TransponderPeerClose();
  return 0;
}
