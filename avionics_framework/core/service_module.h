// The avionics service module's function table, as the module "QvxSrv.dll" exports it: a data
// export "QvxSrv" whose first word points to this table. Entries take no object argument.
//
// Every entry is stdcall (the host's FSAPI convention, used by every other table the gauges
// call through). Our stand-in module includes this same header, so the two sides cannot drift
// apart.
//
// Win32-free on purpose: the renderer and portable tests include it natively.
#pragma once

#include <cstdint>

#include "gauge_host/host_abi.h"  // MODULE_VAR (layout of the event-range record)

#define QVX_SRVAPI FSAPI

#pragma pack(push, 4)

// An RGB555 image as srvImageDraw / srvImageCopy take it. The pixel address is a 32-bit word:
// the module lives in a 32-bit process.
struct ImageDesc {
  uint32_t pixels;
  uint16_t width;
  uint16_t height;
  uint16_t pitch;  // bytes per row
  uint16_t reserved;
};

// Module version of the builds the avionics libraries were made for; older modules are refused.
enum : uint32_t { kServiceModuleMinVersion = 0x05010007u };

// srvQuery ids.
enum : uint32_t {
  kSrvQueryVersion = 0xFFFF,        // out: uint32
  kSrvQueryActiveSourceName = 11,   // out: char[4], the active device's three-letter code
  kSrvQueryAircraftPath = 1002,     // out: const char*, relative to the simulator folder, "...\"
  kSrvQueryFlightPlanBuffer = 801,  // out: void*, the shared flight-plan buffer
  kSrvQueryVolume1 = 1101,          // out: int32
  kSrvQueryVolume2 = 1102,          // out: int32
  kSrvQueryAudioRecord = 1103,      // out: 56-byte record
  kSrvQueryIdle = 1500,             // out: int32
};

enum : uint32_t {
  kSrvKeyCommandNameSize = 64,  // srvNextKeyCommand's buffer
  kSrvDeviceTextSize = 64,      // srvActiveDeviceName's text
  kSrvDeviceCodeSize = 4,       // three letters and the terminator
  kSrvFlightPlanBufferSize = 2048,
  kSrvAudioRecordSize = 56,
  kSrvNavOutputRecordSize = 192,
};

typedef void(QVX_SRVAPI* SrvKeyCallback)(void);
typedef void(QVX_SRVAPI* SrvDeviceCallback)(void);
// Answers a read of a host variable in a registered range: the record carries the variable id in
// its first word and the float64 value where a MODULE_VAR has it. Returns 1 when it answered.
typedef int(QVX_SRVAPI* SrvEventRangeCallback)(MODULE_VAR* record);
typedef int(QVX_SRVAPI* SrvUnusedEntry)(void);

struct ServiceModule {
  int(QVX_SRVAPI* srvQuery)(uint32_t id, void* out);                                   // 0
  int(QVX_SRVAPI* srvSetValue)(uint32_t id, const void* in);                           // 1
  int(QVX_SRVAPI* srvRegisterKeyClient)(SrvKeyCallback callback);                      // 2
  void(QVX_SRVAPI* srvUnregisterKeyClient)(int client);                                // 3
  void(QVX_SRVAPI* srvActivateKeyClient)(int client);                                  // 4
  SrvUnusedEntry unused5;                                                              // 5
  SrvUnusedEntry unused6;                                                              // 6
  void(QVX_SRVAPI* srvBindKey)(int client, const char* command, const char* keyText);  // 7
  int(QVX_SRVAPI* srvNextKeyCommand)(int client, char* name, int reserved);            // 8
  uint16_t(QVX_SRVAPI* srvFindKeyCommand)(const char* command);                        // 9
  void(QVX_SRVAPI* srvPostKeyCommand)(uint16_t id);                                    // 10
  int(QVX_SRVAPI* srvRegisterDevice)(SrvDeviceCallback callback, const char* title,
                                     const char* code);                         // 11
  void(QVX_SRVAPI* srvUnregisterDevice)(int id);                                // 12
  int(QVX_SRVAPI* srvDevicePresent)(int reserved, const char* code);            // 13
  int(QVX_SRVAPI* srvSetActiveDevice)(int id, int reserved, const char* code);  // 14
  int(QVX_SRVAPI* srvDeviceCount)(int reserved);                                // 15
  int(QVX_SRVAPI* srvDeviceName)(int index, char* name, void* out);             // 16
  int(QVX_SRVAPI* srvIsDeviceActive)(int id);                                   // 17
  void(QVX_SRVAPI* srvCycleDevice)(void);                                       // 18
  void(QVX_SRVAPI* srvActiveDeviceName)(char* text, char* code);                // 19
  void*(QVX_SRVAPI* srvNavOutputRecord)(void);                                  // 20
  void*(QVX_SRVAPI* srvRegisterEventRange)(SrvEventRangeCallback callback, uint32_t first,
                                           uint32_t last);               // 21
  void(QVX_SRVAPI* srvUnregisterEventRange)(void* handle);               // 22
  SrvUnusedEntry unused23;                                               // 23
  void*(QVX_SRVAPI* srvAllocBuffer)(uint32_t size, uint32_t alignment);  // 24
  void(QVX_SRVAPI* srvFreeBuffer)(void* buffer);                         // 25
  void(QVX_SRVAPI* srvImageDraw)(const ImageDesc* src, const ImageDesc* dst,
                                 float degrees);                               // 26
  void(QVX_SRVAPI* srvImageCopy)(const ImageDesc* src, const ImageDesc* dst);  // 27
};

// The exported object: its first word is the table.
struct ServiceModuleObject {
  const ServiceModule* table;
};

#pragma pack(pop)

#if defined(__i386__) || defined(_M_IX86)
static_assert(sizeof(ServiceModule) == 28 * 4, "28 table slots");
static_assert(sizeof(ImageDesc) == 12, "ImageDesc");
#endif
