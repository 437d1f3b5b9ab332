/*
 * Holds an INI text as a list of lines, each with its own line ending, so that lines no edit
 * touches are written back byte for byte. SetText splits the text, the lookups parse lines again
 * on each call, and Text joins them. Reads and edits start from FindSection, which gives a range
 * of line indexes. Such a range is good only until lines_ grows or shrinks, so an edit takes what
 * it needs from it before inserting or erasing.
 */
#include "LineScanIniDocument.h"

#include <fstream>
#include <iterator>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The second loop stops at b, so a string of blanks gives an empty result. For " a b " the bounds
// are 1 and 4, and the inner blank stays.
std::string TrimBlanks(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Folds ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 letters, must
// match exactly.
bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// "[name]" (blanks allowed around) -> name.
bool ParseHeader(const std::string& line, std::string* name) {
  std::string t = TrimBlanks(line);
  if (t.empty() || t[0] != '[') return false;
  // The first ']' ends the name and the rest of the line is ignored, so "[a] x" is section a. "[a"
  // is no header, while "[]" is one with an empty name.
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  *name = TrimBlanks(t.substr(1, close - 1));
  return true;
}

// "key = value" -> key, value (quotes enclosing the whole value removed). ';' starts a comment.
bool ParseKeyLine(const std::string& line, std::string* key, std::string* value) {
  std::string t = TrimBlanks(line);
  if (t.empty() || t[0] == ';') return false;
  // Splits at the first '=', so "a=b=c" gives the value "b=c". A ';' further along the line does
  // not start a comment and stays in the value.
  size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  *key = TrimBlanks(t.substr(0, eq));
  std::string v = TrimBlanks(t.substr(eq + 1));
  // The length check keeps a lone quote as it is. One pair is removed and the inside is not
  // trimmed again, which is how blanks at the ends of a value survive.
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
    v = v.substr(1, v.size() - 2);
  *value = v;
  return true;
}

// Each character is replaced on its own, so "\r\n" becomes two blanks.
std::string OneLine(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

// The value as it must stand in the file to be read back unchanged: blanks at its ends would be
// dropped and enclosing quotes removed by the reader, so such a value is quoted once more.
std::string StoredValue(const std::string& value) {
  // Line breaks go first because one at the end turns into a blank that needs quotes: "a" plus a
  // newline is stored as "a " in quotes.
  const std::string v = OneLine(value);
  // An empty value needs no quotes, and front() and back() below require at least one character.
  if (v.empty()) return v;
  const bool blankEnd = IsBlank(v.front()) || IsBlank(v.back());
  const bool enclosed = v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0];
  return blankEnd || enclosed ? "\"" + v + "\"" : v;
}

// The part of a key line up to where its value starts: the key's own spelling, the '=' and
// the blanks around it.
std::string KeyPrefix(const std::string& line) {
  // For "Title = Old" this is "Title = ". An old opening quote belongs to the value and is left
  // out, as StoredValue decides anew about quotes.
  size_t at = line.find('=');
  if (at == std::string::npos) return line + "=";
  ++at;
  while (at < line.size() && IsBlank(line[at])) ++at;
  return line.substr(0, at);
}

}  // namespace

bool LineScanIniDocument::Load(const std::string& path) {
  // Emptied before the open, so a failed load leaves nothing of the previous document.
  SetText(std::string());
  // Binary mode keeps "\r\n" from being translated, so the original line endings reach SetText.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  SetText(text);
  return true;
}

void LineScanIniDocument::SetText(const std::string& text) {
  lines_.clear();
  // A UTF-8 mark (an editor's addition) is kept in front of the text, not in the first line.
  static const char kUtf8Mark[] = "\xEF\xBB\xBF";
  // With the mark left in the first line, a header there would not start with '[' and its section
  // would not be found.
  mark_ = text.compare(0, 3, kUtf8Mark) == 0 ? kUtf8Mark : "";
  // This sets just the flag; the bytes are still split into lines and come back from Text
  // unchanged.
  utf16_ = text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0 ||
           text.find('\0') != std::string::npos;
  size_t start = mark_.size();
  while (start < text.size()) {
    size_t i = start;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
    Line line{text.substr(start, i - start), ""};
    if (i < text.size()) {
      // "\r\n" counts as one ending, a lone "\r" or "\n" as one too. For "a\r\nb" the first line
      // is "a" and the next starts at 3. A break at the very end adds no empty line.
      size_t len = (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      line.eol = text.substr(i, len);
      i += len;
    }
    lines_.push_back(line);
    start = i;
  }
}

std::string LineScanIniDocument::Text() const {
  std::string out = mark_;
  const std::string eol = LineEnding();
  for (size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i].text;
    // A line moved in front of others must not run into the next one.
    out += (lines_[i].eol.empty() && i + 1 < lines_.size()) ? eol : lines_[i].eol;
  }
  return out;
}

// New lines take the first ending found, even in a text that mixes them.
std::string LineScanIniDocument::LineEnding() const {
  for (const Line& l : lines_)
    if (!l.eol.empty()) return l.eol;
  return "\r\n";
}

bool LineScanIniDocument::FindSection(const std::string& section, Range* range) const {
  std::string want = TrimBlanks(section), name;
  for (size_t i = 0; i < lines_.size(); ++i) {
    // The first section of that name wins; a later one with the same name is not looked at.
    if (!ParseHeader(lines_[i].text, &name) || !SameNoCase(name, want)) continue;
    // The end is exclusive. With the lines "[a]", "x=1", "[b]", section a is {0, 2}.
    size_t end = i + 1;
    while (end < lines_.size() && !ParseHeader(lines_[end].text, &name)) ++end;
    *range = Range{i, end};
    return true;
  }
  return false;
}

bool LineScanIniDocument::FindKey(const Range& range, const std::string& key, size_t* lineIndex,
                                  std::string* value) const {
  std::string want = TrimBlanks(key), k, v;
  for (size_t i = range.header + 1; i < range.end; ++i) {
    if (ParseKeyLine(lines_[i].text, &k, &v) && SameNoCase(k, want)) {
      // Either output may be null; Find, for one, has no use for the index.
      if (lineIndex) *lineIndex = i;
      if (value) *value = v;
      return true;
    }
  }
  return false;
}

bool LineScanIniDocument::HasSection(const std::string& section) const {
  Range r;
  return FindSection(section, &r);
}

bool LineScanIniDocument::Find(const std::string& section, const std::string& key,
                               std::string* value) const {
  Range r;
  return FindSection(section, &r) && FindKey(r, key, nullptr, value);
}

std::string LineScanIniDocument::Get(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const {
  std::string v;
  // A key that is present with an empty value gives the empty string, not the default.
  return Find(section, key, &v) ? v : defaultValue;
}

void LineScanIniDocument::AppendSection(const std::string& section, const std::vector<Line>& body) {
  const std::string eol = LineEnding();
  if (!lines_.empty()) {
    // After "a=1" without a line ending, the new section follows as an ended "a=1", a blank line
    // and "[s]". If the last line is already blank, no second one is added.
    if (lines_.back().eol.empty()) lines_.back().eol = eol;
    if (!TrimBlanks(lines_.back().text).empty()) lines_.push_back(Line{"", eol});
  }
  lines_.push_back(Line{"[" + TrimBlanks(section) + "]", eol});
  lines_.insert(lines_.end(), body.begin(), body.end());
}

void LineScanIniDocument::Set(const std::string& section, const std::string& key,
                              const std::string& value) {
  const std::string eol = LineEnding();
  const std::string k = OneLine(TrimBlanks(key));
  const std::string v = StoredValue(value);
  Range r;
  if (!FindSection(section, &r)) {
    AppendSection(section, {Line{k + "=" + v, eol}});
    return;
  }
  size_t at;
  std::string old;
  if (FindKey(r, key, &at, &old)) {
    // Compared with the unquoted value, because FindKey has already removed the quotes that v may
    // carry.
    if (old == OneLine(value)) return;  // unchanged: the line stays as it is
    lines_[at].text = KeyPrefix(lines_[at].text) + v;
    return;
  }
  // Walks back over blank lines so the key joins the others and the gap before the next header
  // stays. With a header at 0, a key at 1 and a blank at 2, it goes in at 2. A section of blanks
  // alone takes it right after the header.
  size_t insertAt = r.header + 1;
  for (size_t i = r.end; i > r.header + 1; --i) {
    if (!TrimBlanks(lines_[i - 1].text).empty()) {
      insertAt = i;
      break;
    }
  }
  // The line above may be the file's last, without an ending. The index is valid because insertAt
  // is at least header + 1.
  if (lines_[insertAt - 1].eol.empty()) lines_[insertAt - 1].eol = eol;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{k + "=" + v, eol});
}

bool LineScanIniDocument::GetSectionLines(const std::string& section,
                                          std::vector<std::string>* lines) const {
  Range r;
  if (!FindSection(section, &r)) return false;
  // Cleared only once the section is found, so a failed call leaves the caller's list as it was.
  lines->clear();
  for (size_t i = r.header + 1; i < r.end; ++i) lines->push_back(lines_[i].text);
  return true;
}

bool LineScanIniDocument::SectionHasContent(const std::string& section) const {
  std::vector<std::string> lines;
  if (!GetSectionLines(section, &lines)) return false;
  // Comment lines count as content, since only blank lines are passed over.
  for (const std::string& l : lines)
    if (!TrimBlanks(l).empty()) return true;
  return false;
}

void LineScanIniDocument::SetSectionLines(const std::string& section,
                                          const std::vector<std::string>& lines) {
  const std::string eol = LineEnding();
  std::vector<Line> body;
  for (const std::string& l : lines) body.push_back(Line{OneLine(l), eol});
  Range r;
  if (!FindSection(section, &r)) {
    AppendSection(section, body);
    return;
  }
  // The blank lines that separated the old content from the next section stay where they were.
  while (!body.empty() && TrimBlanks(body.back().text).empty()) body.pop_back();
  // With "[a]", "x=1", "", "[b]" the range is {0, 3} and separator becomes 2, so the blank line is
  // added after the new lines. The new lines' own blank tail was dropped above; otherwise the gap
  // would grow when lines read from a section are written back.
  size_t separator = r.end;
  while (separator > r.header + 1 && TrimBlanks(lines_[separator - 1].text).empty()) --separator;
  body.insert(body.end(), lines_.begin() + static_cast<std::ptrdiff_t>(separator),
              lines_.begin() + static_cast<std::ptrdiff_t>(r.end));
  // A section at the end of the file keeps the file's last line ending (or its absence).
  const bool atEnd = r.end == lines_.size();
  // Read before the header's ending is filled in and the lines are erased. In a section without
  // lines this is the header's own ending.
  const std::string lastEol = lines_[r.end - 1].eol;
  if (lines_[r.header].eol.empty()) lines_[r.header].eol = eol;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(r.header + 1),
               lines_.begin() + static_cast<std::ptrdiff_t>(r.end));
  if (atEnd && !body.empty()) body.back().eol = lastEol;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(r.header + 1), body.begin(),
                body.end());
}

bool LineScanIniDocument::DeleteSection(const std::string& section) {
  Range r;
  // Takes the first section of that name along with its trailing blank lines; a second one with
  // the same name is found from then on.
  if (!FindSection(section, &r)) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(r.header),
               lines_.begin() + static_cast<std::ptrdiff_t>(r.end));
  return true;
}
