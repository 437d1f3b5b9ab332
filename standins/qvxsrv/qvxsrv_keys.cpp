// Key clients of the stand-in service module: each client binds command names to key texts, the
// module queues a command for every client that bound it when the command is posted (or when a
// test "presses" a key text), and calls the client's callback while it has pending commands.
#include <cstring>

#include "qvxsrv_internal.h"

namespace {

const int kMaxClients = 16;
const int kMaxBindings = 512;
const int kMaxCommands = 512;
const int kQueueSize = 64;

struct Client {
  SrvKeyCallback callback;  // null = free slot
  bool active;
  uint16_t queue[kQueueSize];
  int head, count;
};

struct Binding {
  int client;  // 0 = free slot
  uint16_t command;
  char keyText[260];
};

Client g_clients[kMaxClients];
Binding g_bindings[kMaxBindings];
char g_commands[kMaxCommands][kSrvKeyCommandNameSize];  // id = index + 1
int g_commandCount = 0;
bool g_dispatching = false;

Client* ClientById(int client) {
  if (client < 1 || client > kMaxClients || !g_clients[client - 1].callback) return nullptr;
  return &g_clients[client - 1];
}

uint16_t CommandId(const char* name, bool add) {
  if (!name || !*name) return 0;
  for (int i = 0; i < g_commandCount; ++i)
    if (SameText(g_commands[i], name)) return static_cast<uint16_t>(i + 1);
  if (!add || g_commandCount == kMaxCommands) return 0;
  CopyText(g_commands[g_commandCount], name, kSrvKeyCommandNameSize);
  return static_cast<uint16_t>(++g_commandCount);
}

void Enqueue(Client& c, uint16_t command) {
  if (c.count == kQueueSize) return;  // a stalled client loses the newest commands only
  c.queue[(c.head + c.count) % kQueueSize] = command;
  ++c.count;
}

// Calls the callbacks of active clients with pending commands until none is left. Callbacks may
// post commands themselves; those are delivered by the outer loop.
void Dispatch() {
  if (g_dispatching) return;
  g_dispatching = true;
  for (int rounds = 0; rounds < 8; ++rounds) {
    bool called = false;
    for (auto& c : g_clients) {
      if (!c.callback || !c.active || c.count == 0) continue;
      c.callback();
      called = true;
    }
    if (!called) break;
  }
  g_dispatching = false;
}

int DeliverWhere(bool (*match)(const Binding&, const void*), const void* arg) {
  int delivered = 0;
  for (auto& b : g_bindings) {
    if (!b.client || !match(b, arg)) continue;
    if (Client* c = ClientById(b.client)) {
      Enqueue(*c, b.command);
      ++delivered;
    }
  }
  Dispatch();
  return delivered;
}

}  // namespace

int QVX_SRVAPI KeysRegisterClient(SrvKeyCallback callback) {
  if (!callback) return 0;
  for (int i = 0; i < kMaxClients; ++i) {
    if (g_clients[i].callback) continue;
    g_clients[i] = {};
    g_clients[i].callback = callback;
    return i + 1;
  }
  return 0;
}

void QVX_SRVAPI KeysUnregisterClient(int client) {
  if (!ClientById(client)) return;
  g_clients[client - 1] = {};
  for (auto& b : g_bindings)
    if (b.client == client) b = {};
}

void QVX_SRVAPI KeysActivateClient(int client) {
  if (Client* c = ClientById(client)) {
    c->active = true;
    Dispatch();
  }
}

void QVX_SRVAPI KeysBind(int client, const char* command, const char* keyText) {
  if (!ClientById(client)) return;
  const uint16_t id = CommandId(command, true);
  if (!id) return;
  for (auto& b : g_bindings) {
    if (b.client) continue;
    b.client = client;
    b.command = id;
    CopyText(b.keyText, keyText, sizeof b.keyText);
    return;
  }
}

int QVX_SRVAPI KeysNextCommand(int client, char* name, int reserved) {
  Client* c = ClientById(client);
  if (!c || !name || c->count == 0) return 0;
  const uint16_t id = c->queue[c->head];
  c->head = (c->head + 1) % kQueueSize;
  --c->count;
  CopyText(name, g_commands[id - 1], kSrvKeyCommandNameSize);
  return 1;
}

uint16_t QVX_SRVAPI KeysFindCommand(const char* command) { return CommandId(command, false); }

void QVX_SRVAPI KeysPostCommand(uint16_t id) {
  if (id == 0 || id > g_commandCount) return;
  DeliverWhere([](const Binding& b, const void* a) { return b.command == *(const uint16_t*)a; },
               &id);
}

void KeysReset() {
  for (auto& c : g_clients) c = {};
  for (auto& b : g_bindings) b = {};
  g_commandCount = 0;
}

extern "C" {

__declspec(dllexport) int QvxSrvTestPressKey(const char* keyText) {
  if (!keyText || !*keyText) return 0;
  return DeliverWhere(
      [](const Binding& b, const void* a) { return SameText(b.keyText, (const char*)a); }, keyText);
}

__declspec(dllexport) int QvxSrvTestBindingCount(void) {
  int n = 0;
  for (auto& b : g_bindings) n += b.client != 0;
  return n;
}

__declspec(dllexport) int QvxSrvTestBinding(int index, int* client, char* command64,
                                            char* keyText260) {
  for (auto& b : g_bindings) {
    if (!b.client || index-- > 0) continue;
    if (client) *client = b.client;
    if (command64) CopyText(command64, g_commands[b.command - 1], kSrvKeyCommandNameSize);
    if (keyText260) CopyText(keyText260, b.keyText, 260);
    return 1;
  }
  return 0;
}

// 0 = no such client, 1 = registered, 2 = registered and active.
__declspec(dllexport) int QvxSrvTestKeyClientState(int client) {
  const Client* c = ClientById(client);
  return c ? (c->active ? 2 : 1) : 0;
}

__declspec(dllexport) int QvxSrvTestKeyClientCount(void) {
  int n = 0;
  for (auto& c : g_clients) n += c.callback != nullptr;
  return n;
}

}  // extern "C"
