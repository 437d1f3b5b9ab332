// A recording stand-in for the host's panel services, for tests that link the library's code
// directly: named variables, tokens, panel windows, registered variables, calculator code and
// the element-list services. Install() points this process's ImportTable at it.
#pragma once

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "gauge_host/host_abi.h"

struct FakePanels {
  // named variables (ids are handed out on registration)
  std::map<std::string, double> named;
  std::vector<std::pair<std::string, double>> namedWrites;
  int idLookups = 0;  // check_named_variable calls

  // tokens
  std::map<int, double> tokens;
  std::vector<int> initialized;  // initialize_var, by token
  std::vector<int> lookups;      // lookup_var, by token

  // panel windows
  std::set<UINT32> visible;
  std::vector<UINT32> closed;
  std::vector<UINT32> visibilityQueries;

  // variables registered by name
  std::map<std::string, std::pair<void*, int>> registered;
  std::vector<std::string> unregistered;

  // calculator code
  enum class Text { kNone, kLiteral, kInsideCode };
  bool precompileOk = true;
  std::string compiledCode = "compiled:(A:ATC ID, string)";
  Text text = Text::kLiteral;
  std::string literal = "N64CT";
  std::vector<std::string> precompiled;  // sources
  std::vector<const char*> executedAt;   // code pointers given to execute
  std::vector<std::string> executed;     // their contents

  // key events sent (trigger_key_event), in order
  struct SentKey {
    ID32 id;
    UINT32 value;
    bool operator==(const SentKey& o) const { return id == o.id && value == o.value; }
    friend std::ostream& operator<<(std::ostream& out, const SentKey& k) {
      return out << "{0x" << std::hex << k.id << std::dec << ", " << k.value << "}";
    }
  };
  std::vector<SentKey> keyEvents;

  // element-list services, as "query", "install:<arg>", "generate:<arg>", ...
  std::vector<std::pair<std::string, PELEMENT_HEADER>> elementCalls;

  FakePanels();
  ~FakePanels();  // uninstalls
  void Install();
  static FakePanels* Current();

  PANELS table{};
};
