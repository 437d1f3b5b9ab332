// The drawn faces of the KI256 and KI525 at pre-draw: the face element's image becomes the
// renderer's target (through the service module's frame buffer), the target's descriptor serves
// the module's picture copies, and the frame is copied back into the element.
#pragma once

#include <cstdint>

#include "gauge_host/host_abi.h"
#include "service_module.h"

struct FlightFaceFrame {
  ELEMENT_STATIC_IMAGE* element;
  uint16_t* bits;
  int pitch;
  ImageDesc target;  // what the renderer draws into, for srvImageDraw / srvImageCopy
  const ServiceModule* srv;
};

// Starts a frame in a design space of designW x designH on element `elementIndex`. False when
// nothing may be drawn: no image yet, a pitch that does not hold the image's width, or no
// service module (the pictures and the frame buffer are the module's).
bool FlightFaceBegin(PGAUGEHDR gauge, int elementIndex, float designW, float designH,
                     FlightFaceFrame* frame);
// Copies the frame into the element's image and lets the image go.
void FlightFaceEnd(FlightFaceFrame* frame);

// The image of element `elementIndex` a face is drawn into; null before the host made it.
const IMAGE* FlightFaceImage(PGAUGEHDR gauge, int elementIndex);

// A face's last drawing. While the image and the inputs it was drawn from are as they were,
// the image still holds the picture and the host keeps showing it as plotted: it needs no
// drawing (most frames of a steady flight, and a second instance, whose element it shares).
// Forget it when the image may be made anew at the same address (connect, kill).
template <class Args>
class FlightFaceMemo {
 public:
  bool Current(const IMAGE* image, const Args& args) const {
    return image_ && image == image_ && image->image == bits_ && args == args_;
  }
  void Drawn(const IMAGE* image, const Args& args) {
    image_ = image;
    bits_ = image ? image->image : nullptr;
    args_ = args;
  }
  void Forget() { image_ = nullptr; }

 private:
  const IMAGE* image_ = nullptr;
  const void* bits_ = nullptr;
  Args args_{};
};
