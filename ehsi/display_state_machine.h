// The SN3308 display's hierarchical state machine: one top state that is always present and one
// current state (the page shown) under it, driven by 32-bit event words. Buttons are queued and
// handled at the next tick; every other event is delivered at once. Portable: no Win32.
#pragma once

#include <cstdint>

#include "timed_values.h"

// Event word: high 16 bits the kind, low 16 bits the code.
typedef uint32_t DisplayEventWord;
// Handler arguments carry a pointer for SM_HOSTDATA, so they are pointer-sized (32 bits in the
// gauge library, 64 in native test builds).
typedef intptr_t DisplayArg;

enum : DisplayEventWord {
  SM_ENTRY = 0x10000,
  SM_EXIT = 0x30000,
  SM_PAINT = 0x40000,
  SM_TIMEOUT = 0x50000,
  SM_BUTTON = 0x60000,
  SM_HOSTDATA = 0x800000,
  // Words at or above this go to the top state whatever the current state is.
  SM_TOP_ROUTED = 0x80000000u,
};

typedef int32_t (*DisplayHandler)(DisplayEventWord word, DisplayArg first, DisplayArg second);

struct DisplayState {
  DisplayHandler handler;  // null: the state ignores everything
  TickTimer timer;         // the state's own timer, polled while it is current
};

// Order of the display's state records in their one static array.
enum SndlStateIndex : int32_t {
  kSndlTop,
  kSndlNormal,
  kSndlSubFunction,
  kSndlNavOptions,
  kSndlBearingSetup,
  kSndlStormscope,
  kSndlMapSetup,
  kSndlOff,
  kSndlSplash,
  kSndlSelfTest,
  kSndlStateCount
};

enum { kDisplayQueueSize = 256 };

// A ring of event words; readIndex == writeIndex means empty, so at most 255 are pending.
struct DisplayEventQueue {
  DisplayEventWord words[kDisplayQueueSize];
  int32_t writeIndex;
  int32_t readIndex;
};

struct DisplayStartBlock;

struct DisplayStateMachine {
  int32_t active;  // 1 between start and stop
  DisplayState* top;
  DisplayState* current;
  DisplayState* previous;
  TickTimer timer;  // the machine's own timer; its expiry goes to the top state
  DisplayEventQueue queue;
  int32_t pageCode;                     // set by each state at its entry
  const DisplayStartBlock* startBlock;  // read by the top state at its entry
  uint32_t pageStartMs;                 // free for the current state
};

// The machine being dispatched, or null outside the dispatching operations. State handlers reach
// the machine only through it.
DisplayStateMachine* DisplayCurrentMachine();

void DisplayStateMachineInit(DisplayStateMachine* machine, DisplayState* topState);
void DisplayStateMachineStart(DisplayStateMachine* machine);
void DisplayStateMachineStop(DisplayStateMachine* machine);
// Once per host update: the two timers, then the queued words.
void DisplayStateMachineTick(DisplayStateMachine* machine);

// Queues (kind & 0xFFFF0000) | (code & 0xFFFF), also while inactive. Returns false (and queues
// nothing) for the word 0, which would read as an empty queue, and when 255 words are pending.
bool DisplayPost(DisplayStateMachine* machine, DisplayEventWord kind, uint32_t code);
// The oldest pending word, or 0 when none is.
DisplayEventWord DisplayTake(DisplayStateMachine* machine);
void DisplayQueueClear(DisplayStateMachine* machine);

// Delivers the word at once (while active): to the top state when at or above SM_TOP_ROUTED,
// else to the current state.
void DisplayDispatch(DisplayStateMachine* machine, DisplayEventWord kind, uint32_t code);
// For the buttons a state does not handle.
void DispatchToTop(DisplayStateMachine* machine, DisplayEventWord word);
// The host data frame of one update, to the top state, with the time in ms.
void DisplayPostHostData(DisplayStateMachine* machine, const void* frame, uint32_t timeMs);

// Leaves the current state and enters newState; words still queued are dropped.
void DisplayTransition(DisplayStateMachine* machine, DisplayState* newState, DisplayArg first,
                       DisplayArg second);
inline void DisplayGoto(DisplayStateMachine* machine, DisplayState* newState) {
  DisplayTransition(machine, newState, 0, 0);
}

void MachineTimerStart(DisplayStateMachine* machine, uint32_t ms);
void MachineTimerStop(DisplayStateMachine* machine);
// The current state's timer; starting always restarts it.
void StateTimerStart(DisplayStateMachine* machine, uint32_t ms);
void StateTimerStop(DisplayStateMachine* machine);
