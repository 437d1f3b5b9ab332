// The layouts are pinned at compile time in host_abi.h; these checks cover what a static_assert
// cannot: the bitfield order of IMAGE and the values a host matches on.
#include <gtest/gtest.h>

#include <cstring>

#include "host_abi.h"

TEST(HostAbi, ImageFormatOccupiesTheLowSixteenBits) {
  IMAGE img;
  std::memset(&img, 0, sizeof img);
  img.format = IMG_15_BIT;
  img.flags = 0xABCD;
  uint32_t word;
  std::memcpy(&word, &img, 4);
  EXPECT_EQ(word, 0xABCD0000u | IMG_15_BIT);
}

namespace {
SINT32 g_last_service = 0;
void FSAPI ProbeCallback(PGAUGEHDR, SINT32 service, UINT32 extra) {
  g_last_service = service + extra;
}
}  // namespace

TEST(HostAbi, CallbackConventionIsStdcall) {
  // A stdcall callee pops its arguments; calling through the typedef must keep ESP balanced.
  GAUGE_CALLBACK cb = &ProbeCallback;
  for (int i = 0; i < 1000; ++i) cb(nullptr, i, 1);
  EXPECT_EQ(g_last_service, 1000);
}

TEST(HostAbi, MouseFlagCombinations) {
  EXPECT_EQ(MOUSE_LEFTALL, MOUSE_LEFTSINGLE | MOUSE_LEFTDRAG | MOUSE_LEFTRELEASE);
  EXPECT_EQ(MOUSE_RIGHTALL, MOUSE_RIGHTSINGLE | MOUSE_RIGHTDRAG | MOUSE_RIGHTRELEASE);
  EXPECT_EQ(MOUSE_WHEEL, MOUSE_WHEEL_UP | MOUSE_WHEEL_DOWN);
}
