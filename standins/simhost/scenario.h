// Scenario files for simhost.exe: plain text, one command a line, words split at blanks; a '#'
// at the start of a word starts a comment (inside a word, as in GAUGE#2, it is kept); "double
// quotes" keep blanks inside a word, and in them \n is a line break, \" a quote and \\ a
// backslash. No Win32.
#pragma once

#include <string>
#include <vector>

namespace simhost {

struct ScenarioLine {
  std::string file;  // the included file it comes from, as the include names it ("": the main one)
  int number = 0;    // 1-based line in its file
  std::vector<std::string> words;
  std::string text;  // the command as written (for the log)
};

// Splits the file's text into commands (blank and comment-only lines dropped). A line with an
// unterminated quote is an error naming its line.
bool ParseScenario(const std::string& text, std::vector<ScenarioLine>* out, std::string* error);

// Reads and parses a scenario file. A line "include <file>" is replaced by the commands of that
// file, named relative to the including file's folder (a panel definition several scenarios
// share); includes nest at most 8 deep. False with the reason (file and line) in *error.
bool LoadScenario(const std::string& path, std::vector<ScenarioLine>* out, std::string* error);

// Strict number parsing for scenario words: the whole word must be the number. Integers accept
// decimal and 0x hex.
bool ParseInt(const std::string& word, long long* out);
bool ParseDouble(const std::string& word, double* out);

}  // namespace simhost
