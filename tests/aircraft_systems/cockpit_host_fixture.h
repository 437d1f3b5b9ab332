// cvt64sys.gau in the stand-in host with the KEYBOARD gauge placed, as the aircraft's panel has
// it, for the cockpit gauge tests: place a gauge, run frames, read its elements.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "sim_host.h"

class CockpitInHost : public ::testing::Test {
 protected:
  void SetUp() override {
    module = host.LoadModule("cvt64sys.gau");
    ASSERT_NE(module, nullptr) << host.LastError();
    keyboard = host.Place(module, "KEYBOARD", 0, 0, 0, 10, 10);
    ASSERT_NE(keyboard, nullptr);
  }
  void TearDown() override {
    for (const simhost::Fault& f : host.Faults()) ADD_FAILURE() << f.where << ": " << f.what;
  }

  // Places and starts `name` on window 1 (KEYBOARD starts with the first one).
  simhost::Instance* Gauge(const std::string& name) {
    simhost::Instance* inst = host.Place(module, name, 1, 0, 0, 0, 0);
    EXPECT_NE(inst, nullptr) << name;
    if (inst) host.StartAll();
    return inst;
  }
  bool Hidden(simhost::Instance* inst, int element) {
    simhost::ElementReading r;
    EXPECT_TRUE(host.ReadElement(inst, element, &r)) << host.Name(inst) << " " << element;
    return r.hidden;
  }
  simhost::ElementReading Element(simhost::Instance* inst, int element) {
    simhost::ElementReading r;
    EXPECT_TRUE(host.ReadElement(inst, element, &r)) << host.Name(inst) << " " << element;
    return r;
  }
  // Which of a switch's two images shows: 1 or 2; 0 when not exactly one of them does.
  int Shown(simhost::Instance* inst) {
    const bool first = !Hidden(inst, 1), second = !Hidden(inst, 2);
    return first == second ? 0 : first ? 1 : 2;
  }

  simhost::Host host;
  simhost::Module* module = nullptr;
  simhost::Instance* keyboard = nullptr;
};
