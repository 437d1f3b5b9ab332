// Internals shared by the stand-in service module's source files.
#pragma once

#include "service_module.h"

// Entries of the table, one group per source file.
int QVX_SRVAPI KeysRegisterClient(SrvKeyCallback callback);
void QVX_SRVAPI KeysUnregisterClient(int client);
void QVX_SRVAPI KeysActivateClient(int client);
void QVX_SRVAPI KeysBind(int client, const char* command, const char* keyText);
int QVX_SRVAPI KeysNextCommand(int client, char* name, int reserved);
uint16_t QVX_SRVAPI KeysFindCommand(const char* command);
void QVX_SRVAPI KeysPostCommand(uint16_t id);
void KeysReset();

int QVX_SRVAPI DevicesRegister(SrvDeviceCallback callback, const char* title, const char* code);
void QVX_SRVAPI DevicesUnregister(int id);
int QVX_SRVAPI DevicesPresent(int reserved, const char* code);
int QVX_SRVAPI DevicesSetActive(int id, int reserved, const char* code);
int QVX_SRVAPI DevicesCount(int reserved);
int QVX_SRVAPI DevicesName(int index, char* name, void* out);
int QVX_SRVAPI DevicesIsActive(int id);
void QVX_SRVAPI DevicesCycle(void);
void QVX_SRVAPI DevicesActiveName(char* text, char* code);
void DevicesReset();

void QVX_SRVAPI ImagesDraw(const ImageDesc* src, const ImageDesc* dst, float degrees);
void QVX_SRVAPI ImagesCopy(const ImageDesc* src, const ImageDesc* dst);

// Bounded copy that always terminates (size > 0).
void CopyText(char* dst, const char* src, unsigned size);
// ASCII case-insensitive equality; null equals nothing.
bool SameText(const char* a, const char* b);
