// The KI256 face, drawn with the renderer in a 400 x 400 design space: the attitude sphere
// image turned by the bank, the horizon and pitch ladder, the bank scale, the flight-director
// command bars and the fixed aircraft symbol. Portable (no Win32).
#pragma once

#include "service_module.h"

enum : unsigned { kKi256SphereSide = 256, kKi256SphereStride = 256 };

struct Ki256DrawArgs {
  double bank, pitch;  // degrees
  double barAngle;     // 0 in view, 150 stowed
  double rollCommand;  // degrees
  double pitchError;   // degrees, [-25, 25]
  int flightDirector;  // the bars are drawn only when on
};

inline bool operator==(const Ki256DrawArgs& a, const Ki256DrawArgs& b) {
  return a.bank == b.bank && a.pitch == b.pitch && a.barAngle == b.barAngle &&
         a.rollCommand == b.rollCommand && a.pitchError == b.pitchError &&
         a.flightDirector == b.flightDirector;
}

// srvImageDraw, or null without the service module (the sphere is then left out).
typedef void(QVX_SRVAPI* Ki256ImageDrawFn)(const ImageDesc* src, const ImageDesc* dst,
                                           float degrees);

// The sphere picture, 256 x 256 RGB555 (pitch 512): sky over ground, filled once.
const uint16_t* Ki256SphereImage();
ImageDesc Ki256SphereDesc();

// Draws into the renderer's current target; target describes it for the sphere image.
void Ki256Draw(const Ki256DrawArgs& a, Ki256ImageDrawFn imageDraw, const ImageDesc* target);
