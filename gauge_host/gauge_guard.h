// Guard adapters: the FSAPI functions the host calls, made from plain C++ functions of a gauge.
//
// Each adapter is a template on the gauge's own function, so a gauge file never writes FSAPI
// trampolines or try/catch: it names its function where the host wants a callback (the header
// macro, the element builders and the mouse-row macros do this) and the adapter
//   - gives the host the calling convention and signature it calls,
//   - lets no C++ exception out (the host's process would end): it counts the catch
//     (GaugeGuardCatches) and answers with a neutral value.
//
// What a gauge writes, and what the host then sees:
//   void Fn(PGAUGEHDR, SINT32 service, UINT32 extra)  -> GAUGE_CALLBACK    (GuardedGaugeCallback)
//   void Fn(PPIXPOINT, FLAGS32 flags)                  -> MOUSE_FUNCTION    (GuardedMouse), 0
//   double Fn() or double Fn(ELEMENT_X*)              -> X_UPDATE_CB       (GuardedElementValue)
//   PCSTRINGZ Fn() or the five host arguments          -> MOUSE_ARG_STRING_CB (GuardedTooltipText)
//   double Fn() or the five host arguments             -> MOUSE_ARG_NUMERIC_CB
//   (GuardedTooltipNumber) double Fn(PMODULE_VAR)                             -> MODULE_VAR_CB
//   (GuardedVarValue) any other callback (a window timer, ...): its body in GuardedRun([&] { ... })
#pragma once

#include <cstddef>
#include <type_traits>

#include "host_abi.h"

// How many exceptions the guards of this library have caught since it was loaded.
unsigned GaugeGuardCatches();
void GaugeGuardCaught();

// Runs fn(); an exception ends in the count and `fallback` is returned instead.
template <typename R, typename Fn>
R GuardedRun(R fallback, Fn&& fn) noexcept {
  try {
    return fn();
  } catch (...) {
    GaugeGuardCaught();
    return fallback;
  }
}
template <typename Fn>
void GuardedRun(Fn&& fn) noexcept {
  try {
    fn();
  } catch (...) {
    GaugeGuardCaught();
  }
}

template <auto Fn>
void FSAPI GuardedGaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) noexcept {
  GuardedRun([&] { Fn(gauge, service, extra); });
}

// The gauge callback for a header: null stays null (the host then calls none).
template <auto Fn>
constexpr GAUGE_CALLBACK GaugeCallbackOf() {
  if constexpr (std::is_same_v<decltype(Fn), std::nullptr_t>)
    return nullptr;
  else
    return &GuardedGaugeCallback<Fn>;
}

// Mouse handlers return 0 to the host whatever they do.
template <auto Fn>
BOOL32 FSAPI GuardedMouse(PPIXPOINT point, FLAGS32 flags) noexcept {
  GuardedRun([&] { Fn(point, flags); });
  return 0;
}

// Element value: the value function may take the element or nothing. An icon that fails is
// hidden (-1 selects no image); every other element gets 0.
template <typename Element, auto Fn>
FLOAT64 FSAPI GuardedElementValue(Element* element) noexcept {
  const FLOAT64 fallback = std::is_same_v<Element, ELEMENT_ICON> ? -1.0 : 0.0;
  return GuardedRun(fallback, [&]() -> FLOAT64 {
    if constexpr (std::is_invocable_v<decltype(Fn), Element*>)
      return Fn(element);
    else
      return Fn();
  });
}

// The update callback of an element: null stays null (the host then uses the source token).
template <typename Element, auto Fn, typename Callback>
constexpr Callback ElementValueOf() {
  if constexpr (std::is_same_v<decltype(Fn), std::nullptr_t>)
    return nullptr;
  else
    return &GuardedElementValue<Element, Fn>;
}

template <typename R, auto Fn>
R CallTooltipFunction(FLOAT64 number, ID id, PCSTRINGZ string, PMODULE_VAR var, PGAUGEHDR gauge) {
  if constexpr (std::is_invocable_v<decltype(Fn)>)
    return Fn();
  else if constexpr (std::is_invocable_v<decltype(Fn), FLOAT64>)
    return Fn(number);
  else
    return Fn(number, id, string, var, gauge);
}

template <auto Fn>
PCSTRINGZ FSAPI GuardedTooltipText(FLOAT64 number, ID id, PCSTRINGZ string, PMODULE_VAR var,
                                   PGAUGEHDR gauge) noexcept {
  PCSTRINGZ text = GuardedRun<PCSTRINGZ>(
      "", [&] { return CallTooltipFunction<PCSTRINGZ, Fn>(number, id, string, var, gauge); });
  return text ? text : "";
}

template <auto Fn>
FLOAT64 FSAPI GuardedTooltipNumber(FLOAT64 number, ID id, PCSTRINGZ string, PMODULE_VAR var,
                                   PGAUGEHDR gauge) noexcept {
  return GuardedRun<FLOAT64>(
      0.0, [&] { return CallTooltipFunction<FLOAT64, Fn>(number, id, string, var, gauge); });
}

template <auto Fn>
FLOAT64 FSAPI GuardedVarValue(PMODULE_VAR var) noexcept {
  return GuardedRun<FLOAT64>(0.0, [&] { return Fn(var); });
}
