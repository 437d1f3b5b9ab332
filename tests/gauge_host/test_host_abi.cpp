// The layouts are pinned at compile time in host_abi.h; these checks cover what a static_assert
// cannot: the bitfield order of IMAGE and the values a host matches on.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "gauge_host/gauge_guard.h"
#include "gauge_host/host_abi.h"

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

SINT32 g_lastService = 0;
void FSAPI ProbeCallback(PGAUGEHDR, SINT32 service, UINT32 extra) {
  g_lastService = service + extra;
}
void KitCallback(PGAUGEHDR, SINT32 service, UINT32) { g_lastService = service; }
void KitMouse(PPIXPOINT, FLAGS32 flags) { g_lastService = static_cast<SINT32>(flags); }

// Calls fn with three 4-byte arguments pushed by hand and returns how many argument bytes are
// still on the stack afterwards: 0 when the callee removed them (stdcall), 12 when it left them
// for the caller (cdecl). Calling through a typedef cannot tell the two apart, because the
// compiler pops for whichever convention the typedef says.
int BytesLeftAfterThreeArgumentCall(const void* fn) {
  int left;
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "pushl $5\n\t"
      "pushl $6\n\t"
      "pushl $0\n\t"
      "call *%1\n\t"
      "movl %%esi, %%eax\n\t"
      "subl %%esp, %%eax\n\t"
      "movl %%esi, %%esp\n\t"
      : "=a"(left)
      : "D"(fn)
      : "esi", "ecx", "edx", "memory", "cc");
  return left;
}

int BytesLeftAfterTwoArgumentCall(const void* fn) {
  int left;
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "pushl $7\n\t"
      "pushl $0\n\t"
      "call *%1\n\t"
      "movl %%esi, %%eax\n\t"
      "subl %%esp, %%eax\n\t"
      "movl %%esi, %%esp\n\t"
      : "=a"(left)
      : "D"(fn)
      : "esi", "ecx", "edx", "memory", "cc");
  return left;
}

}  // namespace

TEST(HostAbi, CallbacksRemoveTheirOwnArguments) {
  // The host pushes the arguments and relies on the callee to remove them (FSAPI = stdcall).
  GAUGE_CALLBACK own = &ProbeCallback;
  EXPECT_EQ(0, BytesLeftAfterThreeArgumentCall(reinterpret_cast<const void*>(own)));
  EXPECT_EQ(6 + 5, g_lastService);
  // The kit's adapters, made from templates, keep the convention too.
  GAUGE_CALLBACK kit = &GuardedGaugeCallback<KitCallback>;
  EXPECT_EQ(0, BytesLeftAfterThreeArgumentCall(reinterpret_cast<const void*>(kit)));
  EXPECT_EQ(6, g_lastService);
  MOUSE_FUNCTION mouse = &GuardedMouse<KitMouse>;
  EXPECT_EQ(0, BytesLeftAfterTwoArgumentCall(reinterpret_cast<const void*>(mouse)));
  EXPECT_EQ(7, g_lastService);
}

TEST(HostAbi, RecordsOfThisHostGeneration) {
  EXPECT_EQ(204u, sizeof(GAUGEHDR)) << "ends at reserved7";
  EXPECT_EQ(328u, sizeof(PANELS)) << "slots 0-75";
  EXPECT_EQ(0x030u, offsetof(PANELS, tooltip_units_getset));
  EXPECT_EQ(0x13Cu, offsetof(PANELS, send_key_event));
  EXPECT_EQ(0x144u, offsetof(PANELS, unregister_key_event_handler));
}

TEST(HostAbi, MouseFlagCombinations) {
  EXPECT_EQ(MOUSE_LEFTALL, MOUSE_LEFTSINGLE | MOUSE_LEFTDRAG | MOUSE_LEFTRELEASE);
  EXPECT_EQ(MOUSE_RIGHTALL, MOUSE_RIGHTSINGLE | MOUSE_RIGHTDRAG | MOUSE_RIGHTRELEASE);
  EXPECT_EQ(MOUSE_WHEEL, MOUSE_WHEEL_UP | MOUSE_WHEEL_DOWN);
}
