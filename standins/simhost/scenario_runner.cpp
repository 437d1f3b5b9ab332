/*
 * Plays a parsed scenario against a simulated gauge host and counts what goes wrong. Run takes the
 * commands in file order, starts the placed gauges when a run of loading commands ends, and hands
 * the words to Command, which picks a handler by the first word. Handlers check their words with
 * Need, Int and Dbl, drive the Host, and report through Fail, which counts and logs but lets the
 * scenario go on. Libraries loaded by name are remembered in modules_, so "load" has to come
 * before the "place" lines that use it. The failure count is the result, so 0 means the scenario
 * passed.
 */
#include "scenario_runner.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "host_impl.h"
#include "sim_host.h"
#include "transponder_peer.h"

namespace simhost {
namespace {

// The user's command reference, kept by hand beside the dispatch in Command: a command or form
// added there needs its line here too. Backslashes are escaped once more for C++, so the four in a
// row below print as two.
const char kHelp[] =
    "Scenario commands, one a line. Words split at blanks; a '#' at the start of a word starts a\n"
    "comment (GAUGE#2 is one word); \"double quotes\" keep blanks, and in them \\n is a line\n"
    "break, \\\" a quote and \\\\ a backslash (other backslashes stay: \"C:\\FS9\" is a path).\n"
    "  load <lib.gau>                      load a gauge library (bare name: exe folder)\n"
    "  service <QvxSrv.dll>                load a service module (before the gauges)\n"
    "  sim-folder <folder>                 the simulator's folder: the registry value EXE Path\n"
    "                                      points at it (made when missing; put back at the end)\n"
    "  file <path> <text>                  write a file below the host's folder (relative, no\n"
    "                                      \"..\"; put back as it was when the run ends)\n"
    "  place <GAUGE> window <id> at <x> <y> [size <w> <h>] [params <text>]\n"
    "                                      place and install a gauge (GAUGE or lib!GAUGE)\n"
    "  connect                             connect every placed gauge (frames does it too)\n"
    "  frames <n>                          run n update/draw frames\n"
    "  time-frames <n> [top <k>]           run n frames timing every gauge: gauge time per\n"
    "                                      frame (its own code, update + draw) for the panel,\n"
    "                                      each library and each gauge (the k costliest; all\n"
    "                                      without top), the stand-in platform modules' and the\n"
    "                                      host's own time apart\n"
    "  include <file>                      the commands of another file (relative to this\n"
    "                                      one's folder), e.g. a panel definition\n"
    "  token <id> <value> | int-token <id> [value] | string-token <id> <text>\n"
    "  gps-record on|off | gps-record f32|i32|f64|text <offset> <value>\n"
    "                                      the GPS navigation record behind 0x101F4\n"
    "  named <name> <value>\n"
    "  xpdr-peer open <version> | reply | close\n"
    "                                      the transponder's peer program (its 8-byte link)\n"
    "  on-key <event> set <token> <v> | toggle <token> | add <token> <d> | bcd <token> |\n"
    "         tenths <token> | swap <token> <other>   (bcd: the event value's low 16 bits)\n"
    "  radio-stack                         the host's radios follow the radio events\n"
    "  click <GAUGE[#n]> <x> <y> left|right|middle|wheelup|wheeldown|leftrelease|rightrelease|\n"
    "                                      leftdrag|move|repeat (one mouse flag, gauge pixels)\n"
    "  press <key text>                    a key on the pilot's keyboard (\"Ctrl+I\"): the key\n"
    "                                      commands bound to it through the service module\n"
    "  tooltip <GAUGE[#n]> <x> <y>         (a tooltip row with no areas after it covers its\n"
    "                                      parent's whole area)\n"
    "  wait <ms>                           pump window messages (timers) for ms of wall time\n"
    "  clock <ms>                          the gauges' clock moves ms at every frame from now on\n"
    "  fly on|off                          each frame moves the aircraft; heading hold follows\n"
    "                                      the heading bug (needs the driven clock)\n"
    "  window open|close|toggle|show|hide <id>   (show/hide: silently, no gauge call)\n"
    "  window create <id> float|child <title>\n"
    "  window name <id> <name>             the name the gauges on it are told (reserved2)\n"
    "  draw open-windows|all-windows       draw only the gauges of open windows, as the real host\n"
    "                                      does (default: every gauge, for the tests)\n"
    "  calculator ok|fail [result]         units <name> <enum>   simvar <name> <enum> <value>\n"
    "  png <file> window <id> | png <file> gauge <GAUGE[#n]>\n"
    "  clear-keys                          forget the key events so far\n"
    "  expect named <name> <v> | expect token <id> <v> | expect key <event> [value]\n"
    "  expect no-key <event> | expect keys <n> | expect window <id> visible|hidden\n"
    "  expect windows-furnished [except <id>...]   every window a gauge opened or toggled so\n"
    "                                      far holds at least one gauge\n"
    "  expect tooltip <GAUGE[#n]> <x> <y> <text> | expect faults <n> | expect writes <name> <n>\n"
    "  expect registered <name> none | expect registered <name> word <i> <int32>\n"
    "  expect element <GAUGE[#n]> <i> value <v> | value-y <v> | text <text> | hidden | shown\n"
    "                                      element i of the gauge's element tree (parent before\n"
    "                                      children, from 0) as last updated: value of a needle,\n"
    "                                      icon or sprite (x of a slider or moving image), text\n"
    "                                      of a string, its hidden flag\n"
    "  expect xpdr-peer running|standby|reply|ident <byte>\n"
    "  expect ini <path> <section> <key> <text>   a key of an INI file below the host's folder\n"
    "                                      (<none> when missing)\n"
    "  expect boxes <n>                    message boxes shown so far (the host answers each\n"
    "                                      with its default button and logs it)\n"
    "  kill                                pre-kill and disconnect every gauge\n"
    "  with-display <command>              run the command only when host windows exist\n"
    "  echo <text>\n";

// Formats numbers for messages only, with six significant digits: 118.025 prints as 118.025,
// 1234567 as 1.23457e+06. Comparisons use the unrounded doubles.
std::string Num(double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Yields exactly one flag per word, matched case-sensitively. An unknown word gives 0, which
// "click" takes as an error, so no entry may map to a flag of 0.
FLAGS32 MouseFlag(const std::string& w) {
  static const std::map<std::string, FLAGS32> flags = {{"left", MOUSE_LEFTSINGLE},
                                                       {"right", MOUSE_RIGHTSINGLE},
                                                       {"middle", MOUSE_MIDDLESINGLE},
                                                       {"wheelup", MOUSE_WHEEL_UP},
                                                       {"wheeldown", MOUSE_WHEEL_DOWN},
                                                       {"leftrelease", MOUSE_LEFTRELEASE},
                                                       {"rightrelease", MOUSE_RIGHTRELEASE},
                                                       {"leftdrag", MOUSE_LEFTDRAG},
                                                       {"move", MOUSE_MOVE},
                                                       {"repeat", MOUSE_DOWN_REPEAT}};
  auto it = flags.find(w);
  return it == flags.end() ? 0 : it->second;
}

// Holds the state of one run: the current line, the libraries loaded so far and the failure count.
// Handlers return nothing; a bad command is reported by Fail and then abandoned, often as "return
// Fail(...)".
class Runner {
 public:
  // Both arguments are kept by reference, so the host and the output function must outlive the
  // Runner.
  Runner(Host& host, const std::function<void(const std::string&)>& out) : host_(host), out_(out) {}

  // Goes through every line even after failures, so one run reports all of them, and returns their
  // number.
  int Run(const std::vector<ScenarioLine>& lines) {
    for (const ScenarioLine& line : lines) {
      // Set before anything on the line can fail, because Fail reads the file and line number
      // through this pointer. It points into the caller's vector, which must stay unchanged during
      // the run.
      line_ = &line;
      out_("> " + line.text);
      // A run of "place" lines is one panel load: its gauges start together when the next
      // other command comes.
      if (!line.words.empty() && !IsLoadCommand(line.words[0])) host_.StartAll();
      Command(line.words);
    }
    if (failures_)
      out_("scenario: " + std::to_string(failures_) + " failure(s)");
    else
      out_("scenario: passed");
    return failures_;
  }

 private:
  void Fail(const std::string& why) {
    ++failures_;
    out_("FAILED " + (line_->file.empty() ? "" : line_->file + " ") + "line " +
         std::to_string(line_->number) + ": " + why);
  }

  // Reports the failure itself, telling a missing word from a malformed one, so a caller only has
  // to stop. Chained with &&, the first bad number ends the chain and just that one is reported. A
  // missing word leaves *v as it was.
  bool Int(const std::vector<std::string>& w, size_t i, long long* v) {
    if (i < w.size() && ParseInt(w[i], v)) return true;
    Fail(i < w.size() ? "not a whole number: " + w[i] : "missing number");
    return false;
  }
  bool Dbl(const std::vector<std::string>& w, size_t i, double* v) {
    if (i < w.size() && ParseDouble(w[i], v)) return true;
    Fail(i < w.size() ? "not a number: " + w[i] : "missing number");
    return false;
  }
  // The count n includes the command word: "place G window 1 at 0 0" is 7 words. Handlers index w
  // directly only up to what was checked here.
  bool Need(const std::vector<std::string>& w, size_t n) {
    if (w.size() >= n) return true;
    Fail("too few words (see simhost.exe --help)");
    return false;
  }

  // GAUGE or GAUGE#n (the n-th placed instance, counted from 1).
  Instance* Gauge(const std::string& word) {
    std::string name = word;
    long long nth = 1;
    const size_t hash = word.find('#');
    if (hash != std::string::npos) {
      name = word.substr(0, hash);
      // A suffix that is not a number of at least 1 falls back to the first instance, so GAUGE#0
      // and GAUGE#x both mean GAUGE#1.
      if (!ParseInt(word.substr(hash + 1), &nth) || nth < 1) nth = 1;
    }
    // Scenario files count instances from 1 and Find from 0: GAUGE#2 asks for index 1.
    Instance* inst = host_.Find(name, int(nth - 1));
    if (!inst) Fail("no placed gauge " + word);
    return inst;
  }

  // Commands that may stand between "place" lines without starting the gauges placed so far. Any
  // other first word ends the run, even "echo" or "with-display", so a "with-display place" line
  // first starts the gauges waiting from earlier lines.
  static bool IsLoadCommand(const std::string& c) {
    return c == "place" || c == "load" || c == "service";
  }

  void ConnectAll() { host_.StartAll(); }

  // Needs at least one word, since w[0] is read unchecked; ParseScenario drops blank lines, and
  // "with-display" checks before it calls back in here. The variables a, b and v are scratch space
  // for whichever branch runs.
  void Command(const std::vector<std::string>& w) {
    const std::string& c = w[0];
    long long a = 0, b = 0;
    double v = 0;
    if (c == "load") {
      if (!Need(w, 2)) return;
      Module* m = host_.LoadModule(w[1]);
      if (m)
        modules_[w[1]] = m;
      else
        Fail(host_.LastError());
    } else if (c == "service") {
      if (Need(w, 2) && !host_.LoadServiceModule(w[1])) Fail(host_.LastError());
    } else if (c == "sim-folder") {
      if (Need(w, 2) && !host_.SetSimulatorFolder(w[1])) Fail(host_.LastError());
    } else if (c == "file") {
      if (Need(w, 3) && !host_.WriteHostFile(w[1], w[2])) Fail(host_.LastError());
    } else if (c == "press") {
      if (!Need(w, 2)) return;
      // A negative result is an error with its reason in LastError. Zero means that nothing is
      // bound to the key, which is logged but does not fail the scenario.
      const int delivered = host_.PressKey(w[1]);
      if (delivered < 0)
        Fail(host_.LastError());
      else if (delivered == 0)
        out_("  (no key command is bound to " + w[1] + ")");
    } else if (c == "place") {
      Place(w);
    } else if (c == "connect") {
      ConnectAll();
    } else if (c == "frames") {
      if (!Int(w, 1, &a)) return;
      ConnectAll();
      host_.Frames(int(a));
    } else if (c == "time-frames") {
      TimeFrames(w);
    } else if (c == "token") {
      if (Int(w, 1, &a) && Dbl(w, 2, &v)) host_.SetToken(int(a), v);
    } else if (c == "int-token") {
      if (!Int(w, 1, &a)) return;
      // The mark is set whether or not a value follows, and before the value is stored: "int-token
      // 5" alone just marks token 5.
      host_.MarkIntToken(int(a));
      // The value is cut to 32 bits, so a bit pattern can be given in hex: 0xFFFFFFFF is stored as
      // -1.
      if (w.size() > 2 && Int(w, 2, &b)) host_.SetIntToken(int(a), int32_t(b));
    } else if (c == "string-token") {
      if (!Need(w, 3) || !Int(w, 1, &a)) return;
      std::string text;
      // Joins the remaining words with single blanks, so "string-token 5 N123 AB" stores "N123
      // AB". Wider gaps survive only inside double quotes.
      for (size_t i = 2; i < w.size(); ++i) text += (i > 2 ? " " : "") + w[i];
      host_.SetStringToken(int(a), text);
    } else if (c == "radio-stack") {
      host_.ModelRadioStack();
    } else if (c == "gps-record") {
      GpsRecord(w);
    } else if (c == "xpdr-peer") {
      XpdrPeer(w);
    } else if (c == "named") {
      if (Need(w, 3) && Dbl(w, 2, &v)) host_.SetNamed(w[1], v);
    } else if (c == "on-key") {
      OnKey(w);
    } else if (c == "click") {
      if (!Need(w, 5)) return;
      Instance* inst = Gauge(w[1]);
      // The gauge has been looked up by now, so a line with both an unknown gauge and an unknown
      // mouse event counts as two failures.
      const FLAGS32 flag = MouseFlag(w[4]);
      if (!flag) return Fail("unknown mouse event " + w[4]);
      // A null inst was already reported by Gauge. A click that hits no mouse area is logged
      // without failing, so a scenario that depends on the hit should follow it with an "expect".
      if (inst && Int(w, 2, &a) && Int(w, 3, &b) && !host_.Mouse(inst, int(a), int(b), flag))
        out_("  (no mouse area there)");
    } else if (c == "tooltip") {
      if (!Need(w, 4)) return;
      Instance* inst = Gauge(w[1]);
      // The returned text is not used here; "expect tooltip" makes the same call and compares it.
      if (inst && Int(w, 2, &a) && Int(w, 3, &b)) host_.Tooltip(inst, int(a), int(b));
    } else if (c == "wait") {
      if (Int(w, 1, &a)) host_.PumpMessages(int(a));
    } else if (c == "clock") {
      if (Int(w, 1, &a) && a >= 0) host_.DriveClock(uint32_t(a));
    } else if (c == "fly") {
      if (Need(w, 2)) host_.Fly(w[1] == "on");
    } else if (c == "window") {
      Window(w);
    } else if (c == "draw") {
      if (!Need(w, 2)) return;
      if (w[1] != "open-windows" && w[1] != "all-windows")
        return Fail("draw open-windows|all-windows");
      host_.DrawOpenWindowsOnly(w[1] == "open-windows");
    } else if (c == "calculator") {
      if (!Need(w, 2)) return;
      // Any word but "ok" selects failure. The result is stored as text whether or not it looks
      // like a number, and without a result the text becomes empty.
      host_.SetCalculator(w[1] == "ok", w.size() > 2 ? w[2] : "");
      // Uses ParseDouble directly, not Dbl, because a result that is no number is legitimate:
      // "calculator ok 12.5" sets the text and the number, "calculator ok ABC" the text alone,
      // leaving the earlier number in place.
      if (w.size() > 2 && ParseDouble(w[2], &v)) host_.SetCalculatorNumber(v);
    } else if (c == "units") {
      if (Need(w, 3) && Int(w, 2, &a)) host_.SetUnits(w[1], int(a));
    } else if (c == "simvar") {
      if (Need(w, 4) && Int(w, 2, &a) && Dbl(w, 3, &v)) host_.SetAircraftVar(w[1], int(a), v);
    } else if (c == "png") {
      Png(w);
    } else if (c == "clear-keys") {
      host_.ClearKeyLog();
    } else if (c == "expect") {
      Expect(w);
    } else if (c == "kill") {
      // Two passes, so that every gauge gets its pre-kill call while none has been disconnected by
      // this command yet. Merging the loops would let a later gauge's pre-kill run after an
      // earlier gauge is gone.
      for (Instance* inst : host_.Instances()) host_.Kill(inst);
      for (Instance* inst : host_.Instances()) host_.Disconnect(inst);
    } else if (c == "with-display") {
      // The rest of the line runs only when the host windows exist (under an X display).
      if (!Need(w, 2)) return;
      // A skipped command is not a failure, so a scenario can pass without a display although the
      // checks behind this word never ran.
      if (!host_.MainWindow()) return out_("  (skipped: no display)");
      // Runs the rest as a command of its own with line_ unchanged, so a failure still names this
      // line.
      Command(std::vector<std::string>(w.begin() + 1, w.end()));
    } else if (c == "echo") {
      std::string text;
      for (size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + w[i];
      out_(text);
    } else {
      Fail("unknown command " + c);
    }
  }

  void Place(const std::vector<std::string>& w) {
    // place <GAUGE> window <id> at <x> <y> [size <w> <h>] [params <text>]
    if (!Need(w, 7)) return;
    if (w[2] != "window" || w[4] != "at") return Fail("place <GAUGE> window <id> at <x> <y> ...");
    long long ident = 0, x = 0, y = 0, sw = 0, sh = 0;
    // The size stays 0 by 0 when no "size" follows and is passed to the host like that.
    if (!Int(w, 3, &ident) || !Int(w, 5, &x) || !Int(w, 6, &y)) return;
    std::string params;
    for (size_t i = 7; i < w.size(); ++i) {
      // "size" counts only with two words after it; otherwise it ends up as an unexpected word
      // below.
      if (w[i] == "size" && i + 2 < w.size()) {
        if (!Int(w, i + 1, &sw) || !Int(w, i + 2, &sh)) return;
        i += 2;
      } else if (w[i] == "params") {
        // "params" takes all remaining words, joined by single blanks, so it has to be the last
        // option: in "params a size 10 20" the size is part of the text.
        for (size_t k = i + 1; k < w.size(); ++k) params += (k > i + 1 ? " " : "") + w[k];
        break;
      } else {
        return Fail("unexpected word " + w[i]);
      }
    }
    std::string gauge = w[1], lib;
    const size_t bang = gauge.find('!');
    if (bang != std::string::npos) lib = gauge.substr(0, bang), gauge = gauge.substr(bang + 1);
    Instance* inst = nullptr;
    // Tries the libraries in the sorted order of their names, not in load order, and the first one
    // that can place the gauge wins. When two libraries share a gauge name, the lib!GAUGE form
    // decides which is meant.
    for (auto& m : modules_) {
      if (!lib.empty() && m.first != lib && m.first != lib + ".gau") continue;
      inst =
          host_.Place(m.second, gauge, uint32_t(ident), int(x), int(y), int(sw), int(sh), params);
      if (inst) break;
    }
    // Also reached when the prefix matches no loaded library, since the loop then skips them all.
    if (!inst) return Fail("no loaded library has a gauge " + w[1]);
  }

  // time-frames <n> [top <k>]
  void TimeFrames(const std::vector<std::string>& w) {
    // A top of -1 means no limit and is what FormatFrameTimes gets when the line gives none; a
    // written limit has to be 0 or more.
    long long n = 0, top = -1;
    if (!Int(w, 1, &n)) return;
    if (n < 1) return Fail("time-frames needs at least one frame");
    // Only the two-word and the four-word form pass. A malformed <k> is reported by Int and again
    // by the usage message, so it counts twice.
    if (w.size() > 2 && (w.size() != 4 || w[2] != "top" || !Int(w, 3, &top) || top < 0))
      return Fail("time-frames <n> [top <k>]");
    ConnectAll();
    for (const std::string& line : FormatFrameTimes(host_.TimeFrames(int(n)), int(top))) out_(line);
  }

  // Fields go in at byte offsets below 1024; texts are copied with their terminator.
  // The transponder's peer program, in this process: it creates the link the GTX327 opens.
  void XpdrPeer(const std::vector<std::string>& w) {
    long long version = 0;
    if (!Need(w, 2)) return;
    if (w[1] == "open") {
      // A bad version stops at Int, so no link is attempted and one failure is reported.
      if (Int(w, 2, &version) && !TransponderPeerOpen(int32_t(version)))
        Fail("the transponder link cannot be made");
    } else if (w[1] == "reply") {
      TransponderPeerSignalReply();
    } else if (w[1] == "close") {
      TransponderPeerClose();
    } else {
      Fail("xpdr-peer open <version> | reply | close");
    }
  }

  void GpsRecord(const std::vector<std::string>& w) {
    if (!Need(w, 2)) return;
    // The switch form is handled first because it has no offset or value, which the check below
    // would demand.
    if (w[1] == "on" || w[1] == "off") return host_.ShowGpsNavRecord(w[1] == "on");
    long long offset = 0;
    if (!Need(w, 4) || !Int(w, 2, &offset)) return;
    const std::string& kind = w[1];
    // The size is needed before anything is written. A text counts its terminator, so "KSEA" takes
    // 5 bytes. An unknown kind passes through as 4 bytes and is rejected at the end without a
    // write.
    const size_t size = kind == "f64" ? 8 : kind == "text" ? w[3].size() + 1 : 4;
    // The field must end within 1024 bytes: an f32 may start at 1020 at the latest and an f64 at
    // 1016. The negative test comes first because the cast would turn a negative offset into a
    // huge one.
    if (offset < 0 || size_t(offset) + size > 1024) return Fail("gps-record: offset out of range");
    unsigned char* at = host_.GpsNavRecord() + offset;
    double v = 0;
    if (kind == "text") {
      std::memcpy(at, w[3].c_str(), size);
    } else if (!Dbl(w, 3, &v)) {
      return;
    } else if (kind == "f32") {
      const float f = float(v);
      // Copied bytewise, as in the other branches, because the offset may be any byte and need not
      // be aligned for the type.
      std::memcpy(at, &f, sizeof f);
    } else if (kind == "i32") {
      // The word is read as a double, so a fraction is accepted and cut towards zero: 2.7 is
      // stored as 2.
      const int32_t i = int32_t(v);
      std::memcpy(at, &i, sizeof i);
    } else if (kind == "f64") {
      std::memcpy(at, &v, sizeof v);
    } else {
      Fail("gps-record: f32, i32, f64, text, on or off");
    }
  }

  void OnKey(const std::vector<std::string>& w) {
    long long event = 0, token = 0;
    // Four words are enough for toggle, bcd and tenths. The fifth word of set, add and swap is
    // checked by Dbl or Int in its branch, and the effect reaches the host only once it is
    // complete.
    if (!Need(w, 4) || !Int(w, 1, &event) || !Int(w, 3, &token)) return;
    KeyEffect fx;
    fx.token = int(token);
    if (w[2] == "set" || w[2] == "add") {
      fx.kind = w[2] == "set" ? KeyEffect::kSet : KeyEffect::kAdd;
      if (!Dbl(w, 4, &fx.value)) return;
    } else if (w[2] == "toggle") {
      fx.kind = KeyEffect::kToggle;
    } else if (w[2] == "bcd") {
      fx.kind = KeyEffect::kBcd;
    } else if (w[2] == "tenths") {
      fx.kind = KeyEffect::kTenths;
    } else if (w[2] == "swap") {
      long long other = 0;
      if (!Int(w, 4, &other)) return;
      fx.kind = KeyEffect::kSwap;
      fx.other = int(other);
    } else {
      return Fail("on-key effects: set, toggle, add, bcd, tenths, swap");
    }
    host_.OnKey(uint32_t(event), fx);
  }

  void Window(const std::vector<std::string>& w) {
    long long ident = 0;
    if (!Need(w, 3) || !Int(w, 2, &ident)) return;
    // Open, close and toggle go through the PANELS function table, while show and hide go straight
    // to the host. Swapping one route for the other changes what a scenario tests.
    PANELS* p = host_.Panels();
    const std::string& verb = w[1];
    if (verb == "open")
      p->panel_window_open_ident(UINT32(ident));
    else if (verb == "close")
      p->panel_window_close_ident(UINT32(ident));
    else if (verb == "toggle")
      p->panel_window_toggle(UINT32(ident));
    else if (verb == "show" || verb == "hide")
      host_.SetWindowVisible(uint32_t(ident), verb == "show");
    else if (verb == "create") {
      if (!Need(w, 5)) return;
      // A window that cannot be created is logged, not failed, so scenarios also run without a
      // display. Any word but "child" asks for a floating window.
      if (!host_.CreatePanelWindow(uint32_t(ident), w[4], w[3] == "child"))
        out_("  (no display: window not created)");
    } else if (verb == "name") {
      if (!Need(w, 4)) return;
      host_.SetWindowName(uint32_t(ident), w[3]);
    } else {
      Fail("window open|close|toggle|show|hide|create|name");
    }
  }

  void Png(const std::vector<std::string>& w) {
    // The file name comes before the kind: "png out.png gauge GAUGE#2". Both kinds leave their
    // result in ok, so one line at the end reports the host's reason.
    if (!Need(w, 4)) return;
    bool ok = false;
    if (w[2] == "window") {
      long long ident = 0;
      if (!Int(w, 3, &ident)) return;
      ok = host_.RenderWindow(uint32_t(ident), w[1]);
    } else if (w[2] == "gauge") {
      Instance* inst = Gauge(w[3]);
      if (!inst) return;
      ok = host_.RenderInstance(inst, w[1]);
    } else {
      return Fail("png <file> window <id> | png <file> gauge <GAUGE>");
    }
    if (!ok) Fail(host_.LastError());
  }

  void Expect(const std::vector<std::string>& w) {
    // Only "windows-furnished" may stand alone; every other expectation has at least one argument.
    // Branches that read further words check for them themselves.
    if (!Need(w, w.size() == 2 && w[1] == "windows-furnished" ? 2 : 3)) return;
    const std::string& what = w[1];
    long long a = 0, b = 0;
    double v = 0;
    if (what == "named") {
      if (!Need(w, 4) || !Dbl(w, 3, &v)) return;
      // Numbers match within an absolute 1e-9, here and for tokens and elements, so 0.1 + 0.2
      // passes as 0.3. A name that does not exist fails with its own message, even when 0 was
      // expected.
      const double got = host_.Named(w[2]);
      if (!host_.HasNamed(w[2]))
        Fail("named " + w[2] + " does not exist");
      else if (std::fabs(got - v) > 1e-9)
        Fail("named " + w[2] + " is " + Num(got) + ", expected " + Num(v));
    } else if (what == "writes") {
      if (!Int(w, 3, &a)) return;
      const int got = host_.NamedWrites(w[2]);
      if (got != a)
        Fail("named " + w[2] + " written " + std::to_string(got) + " times, expected " +
             std::to_string(a));
    } else if (what == "token") {
      if (!Int(w, 2, &a) || !Dbl(w, 3, &v)) return;
      const double got = host_.Token(int(a));
      if (std::fabs(got - v) > 1e-9)
        Fail("token " + w[2] + " is " + Num(got) + ", expected " + Num(v));
    } else if (what == "key" || what == "no-key") {
      if (!Int(w, 2, &a)) return;
      // Without a value any event with this id counts. With one, both must match, so "expect
      // no-key 65 5" still passes when event 65 was sent with value 6.
      const bool with_value = w.size() > 3;
      if (with_value && !Int(w, 3, &b)) return;
      // Searches all key events since the last "clear-keys", in no particular order. Ids and
      // values are compared as 32-bit unsigned numbers, so -1 matches 0xFFFFFFFF.
      bool seen = false;
      for (const KeyEvent& k : host_.KeyLog())
        if (k.id == uint32_t(a) && (!with_value || k.value == uint32_t(b))) seen = true;
      if (what == "key" && !seen) Fail("key event " + w[2] + " was not sent");
      if (what == "no-key" && seen) Fail("key event " + w[2] + " was sent");
    } else if (what == "keys") {
      if (!Int(w, 2, &a)) return;
      if (host_.KeyLog().size() != size_t(a))
        Fail(std::to_string(host_.KeyLog().size()) + " key events, expected " + std::to_string(a));
    } else if (what == "window") {
      if (!Need(w, 4) || !Int(w, 2, &a)) return;
      // Any word but "visible" is taken as hidden.
      const bool want = w[3] == "visible";
      if (host_.WindowVisible(uint32_t(a)) != want) Fail("window " + w[2] + " is not " + w[3]);
    } else if (what == "windows-furnished") {
      ExpectWindowsFurnished(w);
    } else if (what == "tooltip") {
      if (!Need(w, 6)) return;
      Instance* inst = Gauge(w[2]);
      if (!inst || !Int(w, 3, &a) || !Int(w, 4, &b)) return;
      const std::string got = host_.Tooltip(inst, int(a), int(b));
      // The expected text is a single word, compared exactly, so one with blanks must be quoted;
      // the words after it are not joined as for "string-token". The "ini" and element text checks
      // work the same way.
      if (got != w[5]) Fail("tooltip is \"" + got + "\", expected \"" + w[5] + "\"");
    } else if (what == "registered") {
      ExpectRegistered(w);
    } else if (what == "element") {
      ExpectElement(w);
    } else if (what == "xpdr-peer") {
      // Read through a volatile pointer, so each expectation fetches the link's current byte from
      // memory.
      volatile TransponderLinkBlock* b = TransponderPeerBlock();
      if (!Need(w, 4) || !Int(w, 3, &a)) return;
      if (!b) return Fail("no transponder peer is open");
      // Picks the byte by name; -1 marks a name that is not one of the four.
      const int got = w[2] == "running"   ? b->running
                      : w[2] == "standby" ? b->standby
                      : w[2] == "reply"   ? b->reply
                      : w[2] == "ident"   ? b->ident
                                          : -1;
      if (got < 0) return Fail("expect xpdr-peer running|standby|reply|ident <byte>");
      if (got != a) Fail("link byte " + w[2] + " is " + std::to_string(got));
    } else if (what == "ini") {
      if (!Need(w, 6)) return;
      const std::string got = host_.HostIniText(w[2], w[3], w[4]);
      if (got != w[5])
        Fail(w[2] + " [" + w[3] + "] " + w[4] + " is \"" + got + "\", expected \"" + w[5] + "\"");
    } else if (what == "boxes") {
      if (!Int(w, 2, &a)) return;
      if (host_.Boxes().size() != size_t(a))
        Fail(std::to_string(host_.Boxes().size()) + " message boxes, expected " +
             std::to_string(a));
    } else if (what == "faults") {
      if (!Int(w, 2, &a)) return;
      if (host_.Faults().size() != size_t(a))
        Fail(std::to_string(host_.Faults().size()) + " gauge faults, expected " +
             std::to_string(a));
    } else {
      Fail("unknown expectation " + what);
    }
  }

  // expect element <GAUGE[#n]> <i> value <v> | value-y <v> | text <text> | hidden | shown
  void ExpectElement(const std::vector<std::string>& w) {
    long long index = 0;
    double v = 0;
    if (!Need(w, 5)) return;
    Instance* inst = Gauge(w[2]);
    if (!inst || !Int(w, 3, &index)) return;
    ElementReading e;
    // The element is read once into e, and every check below works on that one reading.
    if (!host_.ReadElement(inst, int(index), &e)) return Fail(w[2] + " has no element " + w[3]);
    const std::string& kind = w[4];
    const std::string what = w[2] + " element " + w[3];
    if (kind == "value" || kind == "value-y") {
      if (!Dbl(w, 5, &v)) return;
      const double got = kind == "value" ? e.value : e.value_y;
      // An element that is not installed fails whatever value was expected, so a leftover or
      // default number cannot pass. The text and hidden checks do not ask for this.
      if (!e.installed) return Fail(what + " is not installed");
      if (std::fabs(got - v) > 1e-9)
        Fail(what + " " + kind + " is " + Num(got) + ", expected " + Num(v));
    } else if (kind == "text") {
      if (!Need(w, 6)) return;
      // Checked before the text, so that expecting an empty text cannot pass on a needle or an
      // icon.
      if (e.type != ELEMENT_TYPE_STRING) return Fail(what + " is not a string element");
      if (e.text != w[5]) Fail(what + " text is \"" + e.text + "\", expected \"" + w[5] + "\"");
    } else if (kind == "hidden" || kind == "shown") {
      if (e.hidden != (kind == "hidden")) Fail(what + " is not " + kind);
    } else {
      Fail("expect element <GAUGE> <i> value|value-y|text|hidden|shown");
    }
  }

  // expect windows-furnished [except <id>...]: a window a gauge opens must show something; the
  // excepted idents are the host's own (its views).
  void ExpectWindowsFurnished(const std::vector<std::string>& w) {
    // The check is a set difference, opened minus furnished minus excepted. Sets also make a
    // window that was opened several times appear once in the message.
    std::set<uint32_t> excepted, furnished, opened;
    if (w.size() > 2 && w[2] != "except") return Fail("expect windows-furnished [except <id>...]");
    for (size_t i = 3; i < w.size(); ++i) {
      long long id = 0;
      if (!Int(w, i, &id)) return;
      excepted.insert(uint32_t(id));
    }
    // One placed gauge is enough to furnish its window, whether or not it draws anything.
    for (Instance* inst : host_.Instances()) furnished.insert(inst->window);
    // Everything logged except a close counts as opening, so a window that has been closed again
    // must still have a gauge.
    for (const WindowChange& change : host_.WindowLog())
      if (change.kind != WindowChange::kClose) opened.insert(change.ident);
    // Collects the offenders: with 10, 20 and 30 opened, a gauge on 10 and 30 excepted, it becomes
    // " 20".
    std::string empty;
    for (uint32_t id : opened)
      if (!furnished.count(id) && !excepted.count(id)) empty += " " + std::to_string(id);
    if (!empty.empty()) Fail("windows opened by gauges with nothing on them:" + empty);
  }

  // expect registered <name> none | expect registered <name> word <i> <v> (int32 words)
  void ExpectRegistered(const std::vector<std::string>& w) {
    // Null means that nothing is registered under the name: the "none" form wants exactly that,
    // the "word" form fails on it.
    void* record = host_.Registered(w[2]);
    if (w.size() == 4 && w[3] == "none") {
      if (record) Fail(w[2] + " is registered");
      return;
    }
    long long index = 0, want = 0;
    if (!Need(w, 6) || w[3] != "word" || !Int(w, 4, &index) || !Int(w, 5, &want)) return;
    if (!record) return Fail(w[2] + " is not registered");
    // Bounds the index before it is used as an offset; word 3 is bytes 12 to 15. The record's real
    // length is not known here, so a read past readable memory is left to the guard.
    if (index < 0 || index > 4096) return Fail("word index out of range");
    int32_t got = 0;
    std::string fault;
    // The record is gauge memory: read it under the guard.
    if (!Guarded([&] { got = static_cast<const int32_t*>(record)[index]; }, &fault))
      return Fail("cannot read " + w[2] + ": " + fault);
    // Compares a signed 32-bit word with the full number from the scenario, so a word with all
    // bits set has to be written as -1; 0xFFFFFFFF would be 4294967295 and never match.
    if (got != want)
      Fail(w[2] + " word " + w[4] + " is " + std::to_string(got) + ", expected " + w[5]);
  }

  Host& host_;
  const std::function<void(const std::string&)>& out_;
  // Null until Run sets it, so Fail may only be called while a line is being run.
  const ScenarioLine* line_ = nullptr;
  // Libraries by the word they were loaded with. Loading the same word again replaces the pointer;
  // the modules are not freed here.
  std::map<std::string, Module*> modules_;
  int failures_ = 0;
};

}  // namespace

// Each call starts with a fresh Runner, so a second run on the same host must load its libraries
// again before it can place gauges, although the host keeps its own state. Returns the number of
// failures.
int RunScenario(Host& host, const std::vector<ScenarioLine>& lines,
                const std::function<void(const std::string&)>& out) {
  Runner runner(host, out);
  return runner.Run(lines);
}

// Points to static text that stays valid for the whole program; the caller must not free it.
const char* ScenarioHelp() { return kHelp; }

}  // namespace simhost
