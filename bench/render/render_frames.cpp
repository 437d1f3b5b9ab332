// Draws N frames of the SN3308 test scene with one painter and nothing else, so an instruction
// counter (valgrind --tool=callgrind) gives a per-frame cost that a loaded machine cannot skew:
//   render_frames ours|cairo|agg N
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "peer_painters.h"
#include "raster_state.h"
#include "sn3308_scene.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: render_frames ours|cairo|agg N\n");
    return 2;
  }
  const int frames = std::atoi(argv[2]);
  std::unique_ptr<PeerFrame> peer = MakePeerFrame(argv[1]);
  if (!peer) {
    std::fprintf(stderr, "unknown painter %s\n", argv[1]);
    return 2;
  }
  float heading = 0;
  for (int i = 0; i < frames; ++i, heading += 1.5f) peer->Draw(heading);
  std::printf("%s: %d frames, checksum %08x\n", argv[1], frames, peer->Checksum());
  return 0;
}
