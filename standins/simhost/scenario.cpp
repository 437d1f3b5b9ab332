/*
 * Reads scenario text into a flat list of commands, each split into words and tagged with its line
 * number and source file. LoadScenario reads a file, parses it whole, then splices each included
 * file's commands in at the place of its `include` line. The two number parsers accept a word only
 * if all of it is a number.
 */
#include "scenario.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace simhost {

// Blank and comment-only lines yield no command but still count towards `number`. On failure `out`
// keeps the commands parsed before the bad line.
bool ParseScenario(const std::string& text, std::vector<ScenarioLine>* out, std::string* error) {
  out->clear();
  size_t pos = 0;
  int number = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ScenarioLine cmd;
    cmd.number = number;
    std::string word;
    // `in_word` is kept apart from `word` so that "" still yields an empty word.
    bool in_word = false, quoted = false;
    size_t i = 0;
    for (; i < line.size(); ++i) {
      const char c = line[i];
      if (quoted) {
        // \n is a line break, \" a quote, \\ a backslash; any other backslash stays as it is
        // (so Windows paths in quotes keep theirs).
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        if (c == '\\' && (next == 'n' || next == '"' || next == '\\')) {
          word += next == 'n' ? '\n' : next;
          ++i;
        } else if (c == '"') {
          quoted = false;
        } else {
          word += c;
        }
        continue;
      }
      if (c == '#' && !in_word) break;  // inside a word (GAUGE#2) it is the word's own
      if (c == '"') {
        // A quote may open inside a word: a"b c"d is the single word ab cd.
        quoted = in_word = true;
      } else if (c == ' ' || c == '\t') {
        if (in_word) cmd.words.push_back(word), word.clear(), in_word = false;
      } else {
        word += c;
        in_word = true;
      }
    }
    if (quoted) {
      if (error) *error = "line " + std::to_string(number) + ": unterminated quote";
      return false;
    }
    if (in_word) cmd.words.push_back(word);
    if (cmd.words.empty()) continue;
    size_t a = line.find_first_not_of(" \t");
    // `i` stopped at the comment or the line's end, so the text keeps its quotes and escapes but
    // loses the comment.
    cmd.text = line.substr(a, i - a);
    while (!cmd.text.empty() && (cmd.text.back() == ' ' || cmd.text.back() == '\t'))
      cmd.text.pop_back();
    out->push_back(cmd);
    if (end == text.size()) break;
  }
  return true;
}

namespace {

// `error` must not be null here. `shown` is the name as the include line wrote it, empty for the
// top file.
bool LoadNested(const std::string& path, const std::string& shown, int depth,
                std::vector<ScenarioLine>* out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return *error = "cannot read " + path, false;
  std::stringstream text;
  text << in.rdbuf();
  std::vector<ScenarioLine> lines;
  if (!ParseScenario(text.str(), &lines, error)) return false;
  const size_t slash = path.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  for (ScenarioLine& line : lines) {
    line.file = shown;
    if (line.words[0] != "include") {
      out->push_back(line);
      continue;
    }
    const std::string where = "line " + std::to_string(line.number) + ": ";
    if (line.words.size() != 2) return *error = where + "include <file>", false;
    // The top file is depth 0. This limit also ends a file that includes itself.
    if (depth >= 8) return *error = where + "includes nest too deep", false;
    const std::string& name = line.words[1];
    // Other names are taken relative to the including file's folder, not the working directory.
    const bool absolute = name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos;
    if (!LoadNested(absolute ? name : folder + name, name, depth + 1, out, error))
      return *error = where + name + ": " + *error, false;
  }
  return true;
}

}  // namespace

bool LoadScenario(const std::string& path, std::vector<ScenarioLine>* out, std::string* error) {
  out->clear();
  return LoadNested(path, "", 0, out, error);
}

// Base 16 needs a leading 0x and a digit, so 0x1F is 31 while 010 is ten, not octal. Trailing
// characters or overflow fail and leave `*out` untouched.
bool ParseInt(const std::string& word, long long* out) {
  if (word.empty()) return false;
  // strtoll sets errno on overflow but never clears it, so an old value would look like a failure.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(
      word.c_str(), &end,
      word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X') ? 16 : 10);
  if (errno != 0 || *end != '\0') return false;
  *out = v;
  return true;
}

bool ParseDouble(const std::string& word, double* out) {
  if (word.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  // strtod also accepts "inf" and "nan"; the finite check turns them away.
  if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

}  // namespace simhost
