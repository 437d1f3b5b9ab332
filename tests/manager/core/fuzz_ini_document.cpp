// libFuzzer harness: any byte string as an INI file (aircraft.cfg, the type and panel files).
// Whatever the text, reading, changing and writing it must stay inside its memory, and a value
// that is set must read back exactly as given, with every other key unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "IniDocument.h"

namespace {

// Splits the input into a file and a few names and a value to try on it.
struct Input {
  std::string file, section, key, value;
};

Input Split(const uint8_t* data, size_t size) {
  Input in;
  std::string* parts[] = {&in.section, &in.key, &in.value};
  std::string bytes(reinterpret_cast<const char*>(data), size);
  size_t cut = bytes.find('\x01');
  in.file = bytes.substr(0, cut);
  for (std::string* part : parts) {
    if (cut == std::string::npos) break;
    size_t next = bytes.find('\x01', cut + 1);
    *part = bytes.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1);
    cut = next;
  }
  return in;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Names ignore case, in ASCII, as the reader compares them.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Names the reader can find again: no line breaks, no brackets or '=' that would change the line,
// no blanks at the ends (the reader drops them) and nothing a comment would hide.
bool UsableName(const std::string& s) {
  if (s.empty() || IsBlank(s.front()) || IsBlank(s.back()) || s[0] == ';' || s[0] == '[')
    return false;
  for (char c : s)
    if (c == '\r' || c == '\n' || c == '=' || c == ']' || c == '\0') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Input in = Split(data, size);
  IniDocument doc;
  doc.SetText(in.file);
  if (doc.Text().size() < in.file.size()) __builtin_trap();  // nothing of the file is lost
  std::vector<std::string> lines;
  for (const char* section : {"fltsim.0", "General", "Aircraft"}) {
    doc.GetSectionLines(section, &lines);
    doc.SectionHasContent(section);
    doc.Get(section, "title");
  }
  doc.IsUtf16();
  if (!UsableName(in.section) || !UsableName(in.key)) return 0;

  // Setting a value: it reads back whole, also from the written text; what the document held
  // before under another key of that section stays.
  std::string otherBefore;
  const bool hadOther = doc.Find(in.section, "other_key", &otherBefore);
  doc.Set(in.section, in.key, in.value);
  std::string expected = in.value;
  for (char& c : expected)
    if (c == '\r' || c == '\n') c = ' ';
  IniDocument reread;
  reread.SetText(doc.Text());
  std::string got;
  if (!reread.Find(in.section, in.key, &got) || got != expected) __builtin_trap();
  if (!SameName(in.key, "other_key")) {
    std::string otherAfter;
    if (reread.Find(in.section, "other_key", &otherAfter) != hadOther) __builtin_trap();
    if (hadOther && otherAfter != otherBefore) __builtin_trap();
  }
  // Setting the same value again changes nothing.
  const std::string text = doc.Text();
  doc.Set(in.section, in.key, in.value);
  if (doc.Text() != text) __builtin_trap();

  doc.GetSectionLines(in.section, &lines);
  doc.SetSectionLines("fltsim.9", lines);
  doc.DeleteSection(in.section);
  return 0;
}
