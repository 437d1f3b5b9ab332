/*
 * Turns manifest text into ArtItem records and stops at the first error. ParseManifest joins
 * continued lines into one logical line, SplitWords cuts that into words, and the small checkers
 * then test the id and the two sizes. Kind and key names are stored as found; Params compares the
 * keys with those a kind knows.
 */
#include "manifest.h"

#include <cctype>
#include <cstdlib>
#include <set>

namespace artgen {

namespace {

bool IsNameId(const std::string& s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

bool IsNumberId(const std::string& s) {
  // The five-digit cap keeps strtol from overflowing; 65536 gets past it and fails the range test
  // below.
  if (s.empty() || s.size() > 5) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  long v = std::strtol(s.c_str(), nullptr, 10);
  return v >= 1 && v <= 65535;
}

bool ParseSize(const std::string& s, int* out) {
  if (s.empty() || s.size() > 5) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  *out = static_cast<int>(std::strtol(s.c_str(), nullptr, 10));
  // *out is already written when this returns false: 5000 is stored, then refused. Zero passes.
  return *out <= 4096;
}

// Splits one logical line into words; quotes group, '#' outside quotes ends the line.
bool SplitWords(const std::string& line, std::vector<std::string>* words, std::string* what) {
  std::string cur;
  // have records that a word has begun even while cur is empty, so "" yields an empty word. Quotes
  // may also open inside a word: text="a b" becomes the single word text=a b.
  bool inQuote = false, have = false;
  for (char c : line) {
    if (inQuote) {
      if (c == '"')
        inQuote = false;
      else
        cur += c;
      continue;
    }
    if (c == '#') break;
    if (c == '"') {
      inQuote = true;
      have = true;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      if (have) words->push_back(cur);
      cur.clear();
      have = false;
    } else {
      cur += c;
      have = true;
    }
  }
  if (inQuote) {
    *what = "unterminated quote";
    return false;
  }
  if (have) words->push_back(cur);
  return true;
}

}  // namespace

bool ParseManifest(const std::string& text, std::vector<ArtItem>* items, std::string* error) {
  std::set<std::string> seen;
  std::string logical;
  int lineNo = 0, startLine = 0;
  size_t pos = 0;
  // The test is <= so that the empty piece after a final newline gets a pass too, which flushes an
  // item whose last line ended in '\'.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The space added after each continued line keeps logical non-empty, even for a line holding
    // only '\', so startLine stays on the first physical line and errors point there.
    if (logical.empty()) startLine = lineNo;
    if (!line.empty() && line.back() == '\\') {
      line.pop_back();
      logical += line + " ";
      if (pos <= text.size()) continue;
    } else {
      logical += line;
    }
    std::vector<std::string> words;
    std::string what;
    auto fail = [&](const std::string& msg) {
      *error = "line " + std::to_string(startLine) + ": " + msg;
      return false;
    };
    if (!SplitWords(logical, &words, &what)) return fail(what);
    // Cleared before the blank-line skip; otherwise the text of a comment line would run into the
    // next item.
    logical.clear();
    if (words.empty()) continue;
    if (words.size() < 4) return fail("expected <id> <width> <height> <kind>");
    ArtItem item;
    item.line = startLine;
    item.id = words[0];
    if (!IsNumberId(item.id) && !IsNameId(item.id))
      return fail("bad id '" + item.id + "' (1..65535 or a name of letters, digits, _)");
    // Names are case-insensitive resources, so "Beep" and "BEEP" would collide.
    std::string key;
    for (char c : item.id) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!seen.insert(key).second) return fail("id " + item.id + " repeats");
    if (!ParseSize(words[1], &item.width) || !ParseSize(words[2], &item.height))
      return fail("bad size '" + words[1] + " " + words[2] + "' (0..4096)");
    item.kind = words[3];
    for (size_t i = 4; i < words.size(); ++i) {
      // Only the first '=' splits, so a=b=c gives key a and value b=c. An empty value is accepted,
      // an empty key is not.
      size_t eq = words[i].find('=');
      if (eq == std::string::npos || eq == 0)
        return fail("expected key=value, got '" + words[i] + "'");
      item.params.emplace_back(words[i].substr(0, eq), words[i].substr(eq + 1));
    }
    // Items are appended as they pass, so after a later failure the earlier ones remain in *items.
    items->push_back(item);
  }
  return true;
}

}  // namespace artgen
