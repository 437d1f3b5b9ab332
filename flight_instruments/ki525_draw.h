// The KI525 card area, drawn with the renderer in a 432 x 390 design space about the card centre
// (216, 213): the background picture, the turning course-pointer disc, the compass card with its
// ticks and labels, the heading bug, the deviation dots and bar, the TO/FROM arrow, the course
// pointer, the glideslope scale and pointers, the lubber mark and the aircraft symbol.
// Portable (no Win32).
#pragma once

#include "service_module.h"

enum : unsigned {
  kKi525BackgroundWidth = 432,
  kKi525BackgroundHeight = 390,
  kKi525PointerSide = 256,
};

const uint16_t kKi525TickColour = 0x737D;

struct Ki525DrawArgs {
  double cardHeading;  // degrees
  double course;       // token 854
  double bug;          // token 107
  double latDev;       // smoothed, [-1, 1]
  double gsDev;        // smoothed; 1.333 stowed
  double toFrom;       // token 853: > 0 TO, < 0 FROM, 0 none
  double cover;        // -1.0 card shown, 0.0 covered
};

inline bool operator==(const Ki525DrawArgs& a, const Ki525DrawArgs& b) {
  return a.cardHeading == b.cardHeading && a.course == b.course && a.bug == b.bug &&
         a.latDev == b.latDev && a.gsDev == b.gsDev && a.toFrom == b.toFrom && a.cover == b.cover;
}

// srvImageCopy / srvImageDraw, or null without the service module (the pictures are then left
// out and only the vector parts are drawn).
typedef void(QVX_SRVAPI* Ki525ImageCopyFn)(const ImageDesc* src, const ImageDesc* dst);
typedef void(QVX_SRVAPI* Ki525ImageDrawFn)(const ImageDesc* src, const ImageDesc* dst,
                                           float degrees);

struct Ki525Images {
  ImageDesc background;  // 432 x 390, pitch 864
  ImageDesc pointer;     // 256 x 256, pitch 512
};

// Connect: the two pictures' descriptors, the card glyphs scaled by 0.9, the tick colour.
Ki525Images Ki525BuildImages();

// Draws into the renderer's current target; target describes it for the two pictures.
void Ki525DrawCard(const Ki525DrawArgs& a, Ki525ImageCopyFn imageCopy, Ki525ImageDrawFn imageDraw,
                   const ImageDesc* target);
