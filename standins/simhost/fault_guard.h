// Calls into gauge code so that a hardware fault inside it (access violation, illegal
// instruction, divide by zero, ...) is caught, described and the call abandoned, instead of
// ending the host or being swallowed unseen. Guards nest (a gauge call may reach a host service
// that calls another gauge). C++ exceptions are not faults: host code must not let them through.
#pragma once

#include <string>
#include <type_traits>

namespace simhost {

// Runs fn(ctx). True when it returned; false when it faulted, with a description in *what.
bool GuardedCall(void (*fn)(void*), void* ctx, std::string* what);

// Convenience over any callable.
template <class F>
bool Guarded(F&& f, std::string* what) {
  using Fn = typename std::remove_reference<F>::type;
  return GuardedCall([](void* p) { (*static_cast<Fn*>(p))(); }, &f, what);
}

}  // namespace simhost
