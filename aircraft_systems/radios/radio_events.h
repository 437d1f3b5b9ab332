// The host key events a radio step or click decided on, in the order they are to be sent. The
// models stay free of host calls: their gauge files send the list with trigger_key_event.
#pragma once

struct RadioEvent {
  unsigned id;
  unsigned value;
};

struct RadioEventList {
  static constexpr int kCapacity = 8;
  RadioEvent events[kCapacity];
  int count;

  void Add(unsigned id, unsigned value = 0) {
    if (count < kCapacity) events[count++] = {id, value};
  }
};

// What a model asks of a sound buffer on this step.
enum class RadioSound { kNone, kPlay, kLoop, kStop };
