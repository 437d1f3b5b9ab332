/*
 * Picks a texture name that does not clash and explains why a text cannot be a folder name. Both
 * naming functions start from the same suffix rule over the entries; UniqueTextureName then counts
 * upward until neither the entries nor the optional folder check objects.
 */
#include "TextureName.h"

namespace {

bool SomeTextureIs(const FltsimEntry* entries, int n, const CString& name) {
  for (int i = 0; i < n; ++i)
    if (entries[i].texture.CompareNoCase(name) == 0) return true;
  return false;
}

CString Numbered(const CString& reg, int k) {
  CString s;
  s.Format("%s (%d)", reg.GetString(), k);
  return s;
}

// 0 when reg itself is free among the entries, else the classic rule's number.
int ClassicSuffix(const FltsimEntry* entries, int n, const CString& reg) {
  if (!SomeTextureIs(entries, n, reg)) return 0;
  // The last match wins, so gaps are not filled. With n = 3 and textures reg, reg (2), reg (3),
  // the loop stops at k = 3 and returns 3, which is itself taken.
  int suffix = 2;
  for (int k = 3; k <= n; ++k)
    if (SomeTextureIs(entries, n, Numbered(reg, k - 1))) suffix = k;
  return suffix;
}

}  // namespace

CString ClassicTextureName(const FltsimEntry* entries, int n, const CString& reg) {
  int suffix = ClassicSuffix(entries, n, reg);
  return suffix ? Numbered(reg, suffix) : reg;
}

CString UniqueTextureName(const FltsimEntry* entries, int n, const CString& reg,
                          const std::function<bool(const CString& name)>& folderInUse) {
  auto inUse = [&](const CString& name) {
    return SomeTextureIs(entries, n, name) || (folderInUse && folderInUse(name));
  };
  int suffix = ClassicSuffix(entries, n, reg);
  // In that example the search goes on with reg (4). When suffix is 0 but the folder check reports
  // reg, it begins at reg (2).
  CString name = suffix ? Numbered(reg, suffix) : reg;
  // The classic answer stays the first candidate; after it the numbers count on from it.
  for (int k = suffix < 2 ? 2 : suffix + 1; inUse(name); ++k) name = Numbered(reg, k);
  return name;
}

std::string FolderNameProblem(const std::string& value) {
  if (value.empty()) return "it is empty";
  if (value.find("..") != std::string::npos) return "it contains \"..\"";
  // Unsigned, so bytes from 128 up do not turn negative and count as control characters.
  for (unsigned char c : value) {
    if (c == '\\' || c == '/') return "it contains \"\\\" or \"/\"";
    if (c < 32 || c == '<' || c == '>' || c == ':' || c == '"' || c == '|' || c == '?' || c == '*')
      return "it contains a character that a folder name cannot hold (< > : \" | ? * or a control "
             "character)";
  }
  // The early return for empty text makes back() valid here; a single "." is refused here too.
  if (value.back() == ' ' || value.back() == '.') return "it ends with a blank or a dot";
  return std::string();
}
