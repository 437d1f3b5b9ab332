// One 430 x 430 frame of the SN3308 test scene per Draw, by one of the compared renderers:
//   "ours"     our renderer into the shared frame buffer, copied into an RGB555 element image;
//   "cairo"    cairo matched to our smoothing, on an RGB16_565 surface;
//   "cairo-aa" cairo as it draws by default (everything anti-aliased, true arcs), RGB24;
//   "agg"      AGG matched to our smoothing, RGB555.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class PeerFrame {
 public:
  virtual ~PeerFrame() = default;
  virtual void Draw(float heading) = 0;
  virtual uint32_t Checksum() const = 0;  // of the last frame's pixels
  virtual void WritePng(const std::string& path) const = 0;
};

constexpr unsigned kPeerSide = 430;

std::unique_ptr<PeerFrame> MakePeerFrame(const std::string& name);
