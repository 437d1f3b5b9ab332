#include "display_state_machine.h"

#include <cstring>

namespace {

DisplayStateMachine* g_currentMachine = nullptr;

// Sets the current-machine pointer for one dispatching operation; the caller puts the returned
// value back afterwards, so a dispatch nested inside a handler leaves the outer handler able to
// reach its machine.
DisplayStateMachine* EnterMachine(DisplayStateMachine* machine) {
  DisplayStateMachine* saved = g_currentMachine;
  g_currentMachine = machine;
  return saved;
}

void LeaveMachine(DisplayStateMachine* saved) { g_currentMachine = saved; }

void Deliver(DisplayState* state, DisplayEventWord word, DisplayArg first, DisplayArg second) {
  if (state && state->handler) state->handler(word, first, second);
}

DisplayEventWord MakeWord(DisplayEventWord kind, uint32_t code) {
  return (kind & 0xFFFF0000u) | (code & 0xFFFFu);
}

void Route(DisplayStateMachine* machine, DisplayEventWord word) {
  Deliver(word >= SM_TOP_ROUTED ? machine->top : machine->current, word, 0, 0);
}

// An expired timer's owner gets the deadline; the timer then runs on from that deadline unless
// the handler stopped or restarted it.
void PollTimer(TickTimer* timer, DisplayState* owner) {
  if (!TickTimerPoll(timer)) return;
  Deliver(owner, SM_TIMEOUT, static_cast<DisplayArg>(timer->deadlineMs), 0);
  TickTimerRearm(timer);
}

}  // namespace

DisplayStateMachine* DisplayCurrentMachine() { return g_currentMachine; }

void DisplayStateMachineInit(DisplayStateMachine* machine, DisplayState* topState) {
  g_currentMachine = nullptr;
  if (!machine) return;
  machine->active = 0;
  if (machine->current) TickTimerStop(&machine->current->timer);
  DisplayQueueClear(machine);
  machine->current = nullptr;
  machine->previous = nullptr;
  machine->top = topState;
}

void DisplayStateMachineStart(DisplayStateMachine* machine) {
  if (!machine || machine->active) return;
  DisplayStateMachine* saved = EnterMachine(machine);
  machine->active = 1;
  Deliver(machine->top, SM_ENTRY, 0, 0);
  LeaveMachine(saved);
}

void DisplayStateMachineStop(DisplayStateMachine* machine) {
  if (!machine) return;
  // Only a started machine has states to leave: an initialised one that never started has not
  // loaded anything its exits would save.
  const bool wasActive = machine->active != 0;
  DisplayStateMachine* saved = EnterMachine(machine);
  machine->active = 0;
  if (machine->current) TickTimerStop(&machine->current->timer);
  DisplayQueueClear(machine);
  if (wasActive) {
    Deliver(machine->current, SM_EXIT, 0, 0);
    Deliver(machine->top, SM_EXIT, 0, 0);
  }
  machine->current = nullptr;
  machine->previous = nullptr;
  machine->top = nullptr;
  LeaveMachine(saved);
}

void DisplayStateMachineTick(DisplayStateMachine* machine) {
  if (!machine || !machine->active) return;
  DisplayStateMachine* saved = EnterMachine(machine);
  PollTimer(&machine->timer, machine->top);
  if (DisplayState* state = machine->current) PollTimer(&state->timer, state);
  // Words posted by the handlers during the drain are taken too, but never more than a full
  // queue per tick: a handler that posts for every word it gets cannot hang the host.
  for (int taken = 0; taken < kDisplayQueueSize - 1 && machine->active; ++taken) {
    const DisplayEventWord word = DisplayTake(machine);
    if (word == 0) break;
    Route(machine, word);
  }
  LeaveMachine(saved);
}

bool DisplayPost(DisplayStateMachine* machine, DisplayEventWord kind, uint32_t code) {
  if (!machine) return false;
  const DisplayEventWord word = MakeWord(kind, code);
  DisplayEventQueue& q = machine->queue;
  const int32_t next = (q.writeIndex + 1) % kDisplayQueueSize;
  // Full: the new word is dropped; wrapping onto readIndex would make all pending words vanish.
  if (word == 0 || next == q.readIndex) return false;
  q.words[q.writeIndex] = word;
  q.writeIndex = next;
  return true;
}

DisplayEventWord DisplayTake(DisplayStateMachine* machine) {
  if (!machine) return 0;
  DisplayEventQueue& q = machine->queue;
  if (q.readIndex == q.writeIndex) return 0;
  const DisplayEventWord word = q.words[q.readIndex];
  q.words[q.readIndex] = 0;
  q.readIndex = (q.readIndex + 1) % kDisplayQueueSize;
  return word;
}

void DisplayQueueClear(DisplayStateMachine* machine) {
  if (!machine) return;
  std::memset(machine->queue.words, 0, sizeof machine->queue.words);
  machine->queue.writeIndex = 0;
  machine->queue.readIndex = 0;
}

void DisplayDispatch(DisplayStateMachine* machine, DisplayEventWord kind, uint32_t code) {
  if (!machine) return;
  DisplayStateMachine* saved = EnterMachine(machine);
  if (machine->active) Route(machine, MakeWord(kind, code));
  LeaveMachine(saved);
}

void DispatchToTop(DisplayStateMachine* machine, DisplayEventWord word) {
  if (machine && machine->active) Deliver(machine->top, word, 0, 0);
}

void DisplayPostHostData(DisplayStateMachine* machine, const void* frame, uint32_t timeMs) {
  if (!machine) return;
  DisplayStateMachine* saved = EnterMachine(machine);
  if (machine->active)
    Deliver(machine->top, SM_HOSTDATA, reinterpret_cast<DisplayArg>(frame),
            static_cast<DisplayArg>(timeMs));
  LeaveMachine(saved);
}

void DisplayTransition(DisplayStateMachine* machine, DisplayState* newState, DisplayArg first,
                       DisplayArg second) {
  if (!machine || !newState) return;
  if (DisplayState* old = machine->current) {
    Deliver(old, SM_EXIT, 0, 0);
    TickTimerStop(&old->timer);
  }
  machine->previous = machine->current;
  machine->current = newState;
  DisplayQueueClear(machine);
  Deliver(newState, SM_ENTRY, first, second);
  Deliver(newState, SM_PAINT, first, second);
}

void MachineTimerStart(DisplayStateMachine* machine, uint32_t ms) {
  if (machine) TickTimerStart(&machine->timer, ms);
}

void MachineTimerStop(DisplayStateMachine* machine) {
  if (machine) TickTimerStop(&machine->timer);
}

void StateTimerStart(DisplayStateMachine* machine, uint32_t ms) {
  if (machine && machine->current) TickTimerStart(&machine->current->timer, ms);
}

void StateTimerStop(DisplayStateMachine* machine) {
  if (machine && machine->current) TickTimerStop(&machine->current->timer);
}
