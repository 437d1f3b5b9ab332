// Advisory messages: newest first, each shown for 2000 ms by the frames that draw it.
#include "sn3308_display.h"

const char* const kAdvisoryMessages[14] = {
    " ",
    "Ver: 5.20   CRC: 7AF4497D",
    "CRC Self-Test Failed",
    "DEFAULT MEMORIES 1 TO 4",
    "EXTERNAL SWITCH SET TO GPS",
    "GPS SELECTED EXTERNALLY",
    "LEG/AUTO (AUTO SLEW) IS ON",
    "NAV1 TUNED TO ILS",
    "NAV2 TUNED TO ILS",
    "SCRATCHPAD CLEARED",
    "SETUP USING <SHFT-BRG>",
    "WX NOT INSTALLED",
    "YOU ARE TUNED TO AN ILS",
    "GYRO INVALID",
};

void MessageStackReset() {
  MessageStack& m = g_sn3308.messages;
  m.count = 0;
  TickTimerStop(&m.timer);
}

void MessagePush(int32_t index) {
  MessageStack& m = g_sn3308.messages;
  if (index <= 0 || index >= 14 || m.count >= kMessageStackSize) return;
  for (int32_t i = 0; i < m.count; ++i)
    if (m.index[i] == index) return;
  for (int32_t i = m.count; i > 0; --i) m.index[i] = m.index[i - 1];
  m.index[0] = index;
  ++m.count;
  // The front message changed: the new one gets its own time from the next drawn frame.
  TickTimerStop(&m.timer);
}

void MessagePop() {
  MessageStack& m = g_sn3308.messages;
  if (m.count == 0) return;
  for (int32_t i = 1; i < m.count; ++i) m.index[i - 1] = m.index[i];
  --m.count;
  TickTimerStop(&m.timer);
}

int32_t MessageCurrent() {
  MessageStack& m = g_sn3308.messages;
  if (m.count == 0) return kMsgNone;
  if (m.timer.state == kTimerStopped) {
    TickTimerStart(&m.timer, kMessageShowMs);
  } else if (TickTimerPoll(&m.timer)) {
    MessagePop();
    if (m.count == 0) return kMsgNone;
    TickTimerStart(&m.timer, kMessageShowMs);
  }
  return m.index[0];
}
