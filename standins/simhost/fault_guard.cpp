#include "fault_guard.h"

#include <windows.h>

#include <cstdio>

namespace simhost {
namespace {

// An SEH registration of our own around each gauge call: faults that the code inside handles
// itself (system routines probing memory) never reach it; anything that would otherwise leave
// the gauge unhandled does. The handler re-points the faulting context at Landing(), which
// jumps back into GuardedCall.
struct SehRegistration {
  SehRegistration* next;
  void* handler;
};

struct Frame {
  void* jump[5];  // __builtin_setjmp buffer
  Frame* outer;
  DWORD code;
  void* address;
  ULONG_PTR info[2];
  DWORD info_count;
};

Frame* g_top = nullptr;  // the innermost active guard (the host is single-threaded)

bool IsFault(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_FLT_DENORMAL_OPERAND:
    case EXCEPTION_FLT_DIVIDE_BY_ZERO:
    case EXCEPTION_FLT_INEXACT_RESULT:
    case EXCEPTION_FLT_INVALID_OPERATION:
    case EXCEPTION_FLT_OVERFLOW:
    case EXCEPTION_FLT_STACK_CHECK:
    case EXCEPTION_FLT_UNDERFLOW:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_IN_PAGE_ERROR:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_STACK_OVERFLOW:
    case EXCEPTION_BREAKPOINT:
    case 0xC0000409:  // stack buffer overrun
      return true;
    default:
      return false;
  }
}

__attribute__((noreturn, noinline)) void Landing() { __builtin_longjmp(g_top->jump, 1); }

extern "C" EXCEPTION_DISPOSITION __cdecl GuardHandler(EXCEPTION_RECORD* rec, void*, CONTEXT* ctx,
                                                      void*) {
  if (!g_top || (rec->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND)) ||
      !IsFault(rec->ExceptionCode))
    return ExceptionContinueSearch;
  g_top->code = rec->ExceptionCode;
  g_top->address = rec->ExceptionAddress;
  g_top->info_count = rec->NumberParameters < 2 ? rec->NumberParameters : 2;
  for (DWORD i = 0; i < g_top->info_count; ++i) g_top->info[i] = rec->ExceptionInformation[i];
  // Continue in Landing() on the faulting stack, aligned as if called.
  ctx->Esp = (ctx->Esp & ~DWORD(15)) - 64 - 4;
  ctx->Eip = DWORD(reinterpret_cast<uintptr_t>(&Landing));
  return ExceptionContinueExecution;
}

std::string ModuleOf(void* address) {
  HMODULE module = nullptr;
  char path[MAX_PATH] = "";
  if (!GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCSTR>(address), &module) ||
      !GetModuleFileNameA(module, path, sizeof path))
    return "?";
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/') name = p + 1;
  char buf[MAX_PATH + 16];
  std::snprintf(
      buf, sizeof buf, "%s+0x%lx", name,
      static_cast<unsigned long>(static_cast<char*>(address) - reinterpret_cast<char*>(module)));
  return buf;
}

std::string Describe(const Frame& f) {
  char buf[160];
  const char* kind = "exception";
  switch (f.code) {
    case EXCEPTION_ACCESS_VIOLATION:
      kind = "access violation";
      break;
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
      kind = "integer divide by zero";
      break;
    case EXCEPTION_ILLEGAL_INSTRUCTION:
      kind = "illegal instruction";
      break;
    case EXCEPTION_STACK_OVERFLOW:
      kind = "stack overflow";
      break;
    case EXCEPTION_BREAKPOINT:
      kind = "breakpoint";
      break;
    default:
      break;
  }
  if (f.code == EXCEPTION_ACCESS_VIOLATION && f.info_count == 2)
    std::snprintf(buf, sizeof buf, "%s %s 0x%08lx", kind,
                  f.info[0] == 0   ? "reading"
                  : f.info[0] == 1 ? "writing"
                                   : "executing",
                  static_cast<unsigned long>(f.info[1]));
  else
    std::snprintf(buf, sizeof buf, "%s (0x%08lx)", kind, static_cast<unsigned long>(f.code));
  return std::string(buf) + " at " + ModuleOf(f.address);
}

}  // namespace

__attribute__((noinline)) bool GuardedCall(void (*fn)(void*), void* ctx, std::string* what) {
  Frame frame{};
  frame.outer = g_top;
  SehRegistration reg;
  reg.handler = reinterpret_cast<void*>(&GuardHandler);
  asm volatile("movl %%fs:0, %0" : "=r"(reg.next));
  asm volatile("movl %0, %%fs:0" : : "r"(&reg) : "memory");
  g_top = &frame;
  volatile bool returned = false;
  if (__builtin_setjmp(frame.jump) == 0) {
    fn(ctx);
    returned = true;
  }
  // Both paths: drop our registration (and anything the abandoned code left above it).
  asm volatile("movl %0, %%fs:0" : : "r"(reg.next) : "memory");
  g_top = frame.outer;
  if (!returned) {
    asm volatile("fninit");  // the abandoned code may have left the x87 stack unbalanced
    if (what) *what = Describe(frame);
  }
  return returned;
}

}  // namespace simhost
