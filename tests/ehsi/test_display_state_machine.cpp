// The display state machine on a driven clock: lifecycle, transitions, routing, the event queue,
// both timers and the current-machine pointer, with recording state handlers.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "clock.h"
#include "display_state_machine.h"

namespace {

// Time seen by both timers of the machine. It moves just when a test assigns it, so deadlines can
// be hit to the millisecond.
uint32_t g_now = 0;
uint32_t DrivenClock() { return g_now; }

// One handler call as the tests see it: which state was called, with which word and arguments.
// Tests compare whole vectors of these, which also proves that nothing extra was delivered.
struct Delivery {
  int state;
  DisplayEventWord word;
  DisplayArg first, second;
  bool operator==(const Delivery& o) const {
    return state == o.state && word == o.word && first == o.first && second == o.second;
  }
};

// Used by GoogleTest when a comparison fails. The word is printed in hex because its kind and code
// are bit fields; std::dec switches back for the arguments.
std::ostream& operator<<(std::ostream& os, const Delivery& d) {
  return os << "{state " << d.state << ", 0x" << std::hex << d.word << std::dec << ", " << d.first
            << ", " << d.second << "}";
}

enum { kTop, kA, kB, kStates };

std::vector<Delivery> g_log;
std::vector<DisplayStateMachine*> g_machineSeen;  // DisplayCurrentMachine() at each delivery
// What a handler does besides recording, chosen by each test. Empty means record and return.
std::function<void(int, DisplayEventWord)> g_action;
DisplayState g_states[kStates];

// A handler receives no hint of which state it belongs to, so each state gets its own instance
// with its number built in. The call is logged before g_action runs; deliveries caused by the
// action therefore follow their cause in g_log.
template <int N>
int32_t Record(DisplayEventWord word, DisplayArg first, DisplayArg second) {
  g_log.push_back({N, word, first, second});
  g_machineSeen.push_back(DisplayCurrentMachine());
  if (g_action) g_action(N, word);
  return 0;
}

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 10000;
    SetClockSource(DrivenClock);
    g_log.clear();
    g_machineSeen.clear();
    g_action = nullptr;
    // Assigning whole states also clears the timers inside them, which would otherwise carry over
    // from the previous test because g_states is global.
    g_states[kTop] = DisplayState{Record<kTop>, {}};
    g_states[kA] = DisplayState{Record<kA>, {}};
    g_states[kB] = DisplayState{Record<kB>, {}};
    m = DisplayStateMachine{};
    // Init names the top state but does not enter it. The machine stays inactive until a test
    // starts it, which several tests rely on.
    DisplayStateMachineInit(&m, &g_states[kTop]);
  }
  void TearDown() override {
    // An action may hold references to the fixture or to a test's locals, so it must not outlive
    // the test.
    g_action = nullptr;
    SetClockSource(nullptr);
  }
  // Started, with the top state's entry going to state A, and the log emptied.
  void StartInA() {
    // The transition runs inside the top state's entry, the way a machine picks its first page
    // state. The action is removed before the log is emptied, so the test begins with A current
    // and no leftovers.
    g_action = [this](int state, DisplayEventWord word) {
      if (state == kTop && word == SM_ENTRY) DisplayGoto(DisplayCurrentMachine(), &g_states[kA]);
    };
    DisplayStateMachineStart(&m);
    g_action = nullptr;
    g_log.clear();
    g_machineSeen.clear();
  }

  DisplayStateMachine m;
};

TEST_F(StateMachineTest, StartEntersTopOnceAndStopLeavesCurrentThenTop) {
  g_action = [](int state, DisplayEventWord word) {
    if (state == kTop && word == SM_ENTRY) DisplayGoto(DisplayCurrentMachine(), &g_states[kA]);
  };
  DisplayStateMachineStart(&m);
  DisplayStateMachineStart(&m);  // already active: nothing
  // The top state gets an entry but no paint; A gets both. The second Start would have added
  // another entry for the top state if it were not ignored.
  const std::vector<Delivery> started = {
      {kTop, SM_ENTRY, 0, 0}, {kA, SM_ENTRY, 0, 0}, {kA, SM_PAINT, 0, 0}};
  EXPECT_EQ(started, g_log);
  EXPECT_EQ(1, m.active);
  EXPECT_EQ(&g_states[kA], m.current);
  // The top state is not a current state, so going from it to A leaves no previous one.
  EXPECT_EQ(nullptr, m.previous);

  g_log.clear();
  // A queued word and a running timer are left pending on purpose: Stop must discard both, and
  // button 1 must not reach a handler. The exits run from the inside out, A before the top state.
  DisplayPost(&m, SM_BUTTON, 1);
  StateTimerStart(&m, 100);
  DisplayStateMachineStop(&m);
  const std::vector<Delivery> stopped = {{kA, SM_EXIT, 0, 0}, {kTop, SM_EXIT, 0, 0}};
  EXPECT_EQ(stopped, g_log);
  EXPECT_EQ(0, m.active);
  EXPECT_EQ(nullptr, m.top);
  EXPECT_EQ(nullptr, m.current);
  EXPECT_EQ(kTimerStopped, g_states[kA].timer.state);
  EXPECT_EQ(0u, DisplayTake(&m)) << "stop clears the queue";

  g_log.clear();
  DisplayStateMachineStop(&m);  // a second instance's disconnect
  DisplayDispatch(&m, SM_BUTTON, 2);
  DisplayStateMachineTick(&m);
  EXPECT_TRUE(g_log.empty());
}

TEST_F(StateMachineTest, StopOfAMachineThatNeverStartedSendsNoExit) {
  DisplayStateMachineStop(&m);
  EXPECT_TRUE(g_log.empty()) << "nothing was loaded that an exit could save";
  EXPECT_EQ(nullptr, m.top);
}

TEST_F(StateMachineTest, TransitionLeavesStopsTimerDropsQueueAndEntersWithArguments) {
  StartInA();
  StateTimerStart(&m, 500);
  DisplayPost(&m, SM_BUTTON, 4);
  m.pageCode = 7;
  DisplayTransition(&m, &g_states[kB], 5, 6);
  // The arguments 5 and 6 go to both the entry and the paint of the new state, while the exit of
  // the old one gets zeros. Button 4 was meant for A and does not show up in B.
  const std::vector<Delivery> expected = {
      {kA, SM_EXIT, 0, 0}, {kB, SM_ENTRY, 5, 6}, {kB, SM_PAINT, 5, 6}};
  EXPECT_EQ(expected, g_log);
  EXPECT_EQ(kTimerStopped, g_states[kA].timer.state);
  EXPECT_EQ(&g_states[kA], m.previous);
  EXPECT_EQ(&g_states[kB], m.current);
  EXPECT_EQ(0u, DisplayTake(&m));
  EXPECT_EQ(7, m.pageCode) << "clearing the queue keeps the page code";
}

enum How { kDispatch, kQueued, kToTop, kHostData };

// One way of sending an event and the single delivery it must cause. For kToTop the kind is the
// complete word and code is unused; kHostData uses neither.
struct RouteCase {
  How how;
  DisplayEventWord kind;
  uint32_t code;
  Delivery expected;
};

TEST_F(StateMachineTest, EventsReachTheTopOrTheCurrentState) {
  // Just the address matters: it must arrive unchanged as the first argument of SM_HOSTDATA.
  static int frame;
  const DisplayArg framePtr = reinterpret_cast<DisplayArg>(&frame);
  // The 0x8001 and 0x8002 kinds go to the top state, buttons to the current one, and DispatchToTop
  // overrides that for a button. In the masked row the kind loses its low 16 bits and the code
  // keeps its own, so 0x1234 and 0x12345 give 0x2345; a plain OR of the low halves would give
  // 0x3375.
  const RouteCase cases[] = {
      {kDispatch, SM_BUTTON, 10, {kA, SM_BUTTON | 10, 0, 0}},
      {kDispatch, 0x80010000u, 3, {kTop, 0x80010003u, 0, 0}},
      {kQueued, SM_BUTTON, 0x302, {kA, SM_BUTTON | 0x302, 0, 0}},
      {kQueued, 0x80020000u, 1, {kTop, 0x80020001u, 0, 0}},
      {kQueued, SM_BUTTON | 0x1234, 0x12345, {kA, SM_BUTTON | 0x2345, 0, 0}},  // masked
      {kToTop, SM_BUTTON | 5, 0, {kTop, SM_BUTTON | 5, 0, 0}},
      {kHostData, 0, 0, {kTop, SM_HOSTDATA, framePtr, 12345}},
  };
  StartInA();
  for (const RouteCase& c : cases) {
    g_log.clear();
    switch (c.how) {
      case kDispatch:
        DisplayDispatch(&m, c.kind, c.code);
        break;
      case kQueued:
        ASSERT_TRUE(DisplayPost(&m, c.kind, c.code));
        EXPECT_TRUE(g_log.empty()) << "queued words wait for the tick";
        DisplayStateMachineTick(&m);
        break;
      case kToTop:
        DispatchToTop(&m, c.kind);
        break;
      case kHostData:
        DisplayPostHostData(&m, &frame, 12345);
        break;
    }
    ASSERT_EQ(1u, g_log.size()) << c.expected;
    EXPECT_EQ(c.expected, g_log[0]);
  }
}

TEST_F(StateMachineTest, InactiveMachineDeliversNothingButStillQueues) {
  static int frame;
  DisplayDispatch(&m, SM_BUTTON, 1);
  DispatchToTop(&m, SM_BUTTON | 1);
  DisplayPostHostData(&m, &frame, 1);
  DisplayStateMachineTick(&m);
  // Posting needs no active machine. The four calls before it are dropped for good, whereas this
  // word waits in the queue.
  EXPECT_TRUE(DisplayPost(&m, 0x80010000u, 9));
  EXPECT_TRUE(g_log.empty());
  DisplayStateMachineStart(&m);  // start keeps the queue: the word arrives at the first tick
  DisplayStateMachineTick(&m);
  // Start delivers the entry directly, so it precedes the queued word even though that word was
  // posted earlier.
  const std::vector<Delivery> expected = {{kTop, SM_ENTRY, 0, 0}, {kTop, 0x80010009u, 0, 0}};
  EXPECT_EQ(expected, g_log);
}

TEST_F(StateMachineTest, QueueHoldsAtMost255WordsAndRefusesTheEmptyWord) {
  for (uint32_t i = 1; i <= 255; ++i) ASSERT_TRUE(DisplayPost(&m, SM_BUTTON, i)) << i;
  EXPECT_FALSE(DisplayPost(&m, SM_BUTTON, 256)) << "a full queue drops the new word";
  EXPECT_FALSE(DisplayPost(&m, 0, 0)) << "0 reads as an empty queue";
  // Words come out in posting order beginning with 1, so the refused 256 did not overwrite the
  // oldest entry.
  for (uint32_t i = 1; i <= 255; ++i) ASSERT_EQ(SM_BUTTON | i, DisplayTake(&m)) << i;
  EXPECT_EQ(0u, DisplayTake(&m));
  // The ring wraps: indices keep cycling past 255.
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(DisplayPost(&m, SM_BUTTON, 1));
    ASSERT_TRUE(DisplayPost(&m, SM_BUTTON, 2));
    EXPECT_EQ(SM_BUTTON | 1, DisplayTake(&m));
    EXPECT_EQ(SM_BUTTON | 2, DisplayTake(&m));
  }
  DisplayPost(&m, SM_BUTTON, 3);
  DisplayQueueClear(&m);
  EXPECT_EQ(0u, DisplayTake(&m));
  // Clear puts both indices back to 0 instead of merely making them equal; the rounds above had
  // moved them on.
  EXPECT_EQ(0, m.queue.readIndex);
  EXPECT_EQ(0, m.queue.writeIndex);
}

TEST_F(StateMachineTest, ATransitionDuringTheDrainDropsTheButtonsStillQueued) {
  StartInA();
  // Button 4's handler leaves A in the middle of the drain, and the transition clears the queue.
  // The tick must take words one at a time from the live queue; a copy made beforehand would hand
  // button 5 to B.
  g_action = [](int state, DisplayEventWord word) {
    if (state == kA && word == (SM_BUTTON | 4)) DisplayGoto(DisplayCurrentMachine(), &g_states[kB]);
  };
  DisplayPost(&m, SM_BUTTON, 4);
  DisplayPost(&m, SM_BUTTON, 5);
  DisplayStateMachineTick(&m);
  const std::vector<Delivery> expected = {
      {kA, SM_BUTTON | 4, 0, 0}, {kA, SM_EXIT, 0, 0}, {kB, SM_ENTRY, 0, 0}, {kB, SM_PAINT, 0, 0}};
  EXPECT_EQ(expected, g_log);
  g_log.clear();
  DisplayStateMachineTick(&m);
  EXPECT_TRUE(g_log.empty()) << "button 5 was dropped";
}

TEST_F(StateMachineTest, AHandlerThatKeepsPostingCannotHangTheTick) {
  StartInA();
  // Each delivery posts its successor, so the queue does not run empty by itself. The tick stops
  // after 255 deliveries, as many as the queue can hold, and leaves one word that starts the next
  // tick.
  g_action = [](int state, DisplayEventWord word) {
    if (state == kA) DisplayPost(DisplayCurrentMachine(), SM_BUTTON, 1);
  };
  DisplayPost(&m, SM_BUTTON, 1);
  DisplayStateMachineTick(&m);
  EXPECT_EQ(255u, g_log.size());
  g_log.clear();
  DisplayStateMachineTick(&m);
  EXPECT_EQ(255u, g_log.size()) << "the rest waits for the next tick";
}

TEST_F(StateMachineTest, TimersFireAfterTheirDeadlineWithoutDriftAndOnceWhenLate) {
  StartInA();
  MachineTimerStart(&m, 1000);  // deadline 11000
  StateTimerStart(&m, 300);     // deadline 10300
  struct Step {
    uint32_t now;
    std::vector<Delivery> expected;
  };
  // A timeout carries its deadline, and the next one is counted from there: 10300 + 300 = 10600,
  // although the tick came at 10301. At 14000 the deadlines 12000 and 11200 are more than a whole
  // interval old, so both timers report 14000 and count on from it, to 15000 and 14300. At 15001
  // the state's 14900 is late by 101 ms, less than its 300, so it is reported as it stands. The
  // machine's timer precedes the state's within a tick.
  const Step steps[] = {
      {10300, {}},                            // at the deadline: not yet
      {10301, {{kA, SM_TIMEOUT, 10300, 0}}},  // next deadline 10600
      {10650, {{kA, SM_TIMEOUT, 10600, 0}}},  // no drift: next 10900
      {11001, {{kTop, SM_TIMEOUT, 11000, 0}, {kA, SM_TIMEOUT, 10900, 0}}},
      {14000, {{kTop, SM_TIMEOUT, 14000, 0}, {kA, SM_TIMEOUT, 14000, 0}}},  // late: once, from now
      {14301, {{kA, SM_TIMEOUT, 14300, 0}}},
      {14601, {{kA, SM_TIMEOUT, 14600, 0}}},
      {15001, {{kTop, SM_TIMEOUT, 15000, 0}, {kA, SM_TIMEOUT, 14900, 0}}},
  };
  for (const Step& s : steps) {
    g_now = s.now;
    g_log.clear();
    DisplayStateMachineTick(&m);
    EXPECT_EQ(s.expected, g_log) << "at " << s.now;
  }
}

TEST_F(StateMachineTest, ATimeoutHandlerMayStopOrRestartItsTimerOrLeaveTheState) {
  StartInA();
  // Each state reacts to its timeout in a way that a rearm after the handler would undo. Other
  // words return at once, so the entry and paint of B start no timer.
  g_action = [](int state, DisplayEventWord word) {
    if (word != SM_TIMEOUT) return;
    DisplayStateMachine* machine = DisplayCurrentMachine();
    if (state == kA) DisplayGoto(machine, &g_states[kB]);
    if (state == kB) StateTimerStart(machine, 50);  // restarts from now
    if (state == kTop) MachineTimerStop(machine);
  };
  MachineTimerStart(&m, 100);
  StateTimerStart(&m, 100);
  g_now += 101;
  // Both timers are due at 10100. The top state's handler stops the machine timer first, then A's
  // handler moves to B, so the tick must check both timers again after their handlers.
  DisplayStateMachineTick(&m);
  EXPECT_EQ(kTimerStopped, m.timer.state) << "stopped by its handler, not rearmed";
  EXPECT_EQ(kTimerStopped, g_states[kA].timer.state) << "the transition stopped it";
  StateTimerStart(&m, 100);  // B's timer
  g_now += 101;
  g_log.clear();
  DisplayStateMachineTick(&m);
  ASSERT_EQ(1u, g_log.size());
  EXPECT_EQ(kB, g_log[0].state);
  EXPECT_EQ(kTimerRunning, g_states[kB].timer.state);
  // B's deadline was 10201 and the tick comes at 10202, so the restart gives 10252. Adding the old
  // 100 ms interval to the old deadline would give 10301.
  EXPECT_EQ(g_now + 50, g_states[kB].timer.deadlineMs) << "the restart holds, not a rearm";
}

TEST_F(StateMachineTest, CurrentMachineIsSetOnlyWhileDispatchingAndSurvivesNesting) {
  StartInA();
  DisplayStateMachine other{};
  DisplayState otherTop{Record<kB>, {}};
  DisplayStateMachineInit(&other, &otherTop);
  // This machine has a top state and no current one, and its handler writes into the same log.
  // Both lists are emptied afterwards so that its entry is not counted.
  DisplayStateMachineStart(&other);
  g_log.clear();
  g_machineSeen.clear();
  // A's handler dispatches into the other machine, then looks at its own again.
  g_action = [&other](int state, DisplayEventWord word) {
    if (state == kA && word == (SM_BUTTON | 1)) {
      // Bit 31 sends the word to the other machine's top state. That handler runs inside A's, so
      // the current-machine pointer has to be saved before the inner dispatch and restored after
      // it.
      DisplayDispatch(&other, 0x80000000u, 2);
      g_machineSeen.push_back(DisplayCurrentMachine());
    }
  };
  DisplayDispatch(&m, SM_BUTTON, 1);
  // The three entries are A's own delivery, the nested delivery, and the look taken by the action
  // once the nested dispatch has returned.
  ASSERT_EQ(3u, g_machineSeen.size());
  EXPECT_EQ(&m, g_machineSeen[0]);
  EXPECT_EQ(&other, g_machineSeen[1]);
  EXPECT_EQ(&m, g_machineSeen[2]) << "the outer handler still reaches its machine";
  EXPECT_EQ(nullptr, DisplayCurrentMachine());
}

TEST_F(StateMachineTest, NullMachinesStatesAndHandlersAreIgnored) {
  DisplayStateMachineInit(nullptr, &g_states[kTop]);
  DisplayStateMachineStart(nullptr);
  DisplayStateMachineTick(nullptr);
  DisplayStateMachineStop(nullptr);
  EXPECT_FALSE(DisplayPost(nullptr, SM_BUTTON, 1));
  EXPECT_EQ(0u, DisplayTake(nullptr));
  DisplayQueueClear(nullptr);
  DisplayDispatch(nullptr, SM_BUTTON, 1);
  DispatchToTop(nullptr, SM_BUTTON);
  DisplayPostHostData(nullptr, nullptr, 0);
  DisplayGoto(nullptr, &g_states[kA]);
  MachineTimerStart(nullptr, 1);
  MachineTimerStop(nullptr);
  // The machine has been initialised but not started, so there is no state whose timer could run.
  StateTimerStart(&m, 1);  // no current state yet
  StateTimerStop(nullptr);

  // A state without a handler serves as top and current state at once. Entry, paint, button and
  // exit all meet the null pointer, and a call through it would crash the test.
  DisplayState silent{nullptr, {}};
  DisplayStateMachineInit(&m, &silent);
  DisplayStateMachineStart(&m);
  DisplayGoto(&m, nullptr);
  // Going to a null state changes nothing, so current is still null and the next line makes the
  // first real transition.
  EXPECT_EQ(nullptr, m.current);
  DisplayGoto(&m, &silent);
  DisplayDispatch(&m, SM_BUTTON, 1);
  DisplayStateMachineTick(&m);
  DisplayStateMachineStop(&m);
  EXPECT_TRUE(g_log.empty());
}

}  // namespace
