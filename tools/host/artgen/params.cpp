/*
 * Reads an item's text parameters as numbers, colours, strings and choices, using the caller's
 * default when a key is absent. Problems are recorded through Fail rather than returned by the
 * getters, so a caller can fetch all its values and then test Ok once. The constructor checks the
 * key names up front, in the same way.
 */
#include "params.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace artgen {

namespace {
bool ToFloat(const std::string& s, float* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but does not reset it on success, so a stale value would
  // reject a good number.
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  // The end test refuses trailing text such as 12px, and isfinite refuses the inf and nan that
  // strtod accepts.
  if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
  *out = static_cast<float>(v);
  return true;
}
}  // namespace

// The item is held by reference and must outlive this object.
Params::Params(const ArtItem& item, const std::vector<const char*>& known) : item_(item) {
  for (const auto& kv : item.params) {
    bool ok = false;
    for (const char* k : known) ok = ok || kv.first == k;
    if (!ok) Fail("kind " + item.kind + " has no key '" + kv.first + "'");
  }
}

void Params::Fail(const std::string& what) {
  if (error_.empty()) error_ = what;
}

const std::string* Params::Find(const char* key) const {
  const std::string* found = nullptr;
  for (const auto& kv : item_.params)
    if (kv.first == key) found = &kv.second;  // the last one wins
  return found;
}

float Params::Num(const char* key, float def, float lo, float hi) {
  const std::string* v = Find(key);
  if (!v) return def;
  float f;
  // ToFloat runs first, so f is set before the range is tested. Both bounds are inclusive, and def
  // itself is not checked against them.
  if (!ToFloat(*v, &f) || f < lo || f > hi) {
    char range[64];
    std::snprintf(range, sizeof range, " is not a number in %g..%g", lo, hi);
    Fail(std::string(key) + "=" + *v + range);
    return def;
  }
  return f;
}

bool Params::ParseColour(const char* key, const std::string& value, Rgb* out) {
  std::vector<float> rgb;
  // Six hex digits are tried first: FF8000 gives 255, 128, 0, and 100000 is read as hex 10 00 00.
  // A six-character list such as 1,2,30 fails the digit test on its commas and goes on to Numbers.
  if (value.size() == 6) {
    bool hex = true;
    for (char c : value) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
    if (hex) {
      unsigned long v = std::strtoul(value.c_str(), nullptr, 16);
      *out = {float((v >> 16) & 0xFF), float((v >> 8) & 0xFF), float(v & 0xFF)};
      return true;
    }
  }
  if (Numbers(key, value, 3, &rgb) && rgb[0] >= 0 && rgb[0] <= 255 && rgb[1] >= 0 &&
      rgb[1] <= 255 && rgb[2] >= 0 && rgb[2] <= 255) {
    *out = {rgb[0], rgb[1], rgb[2]};
    return true;
  }
  error_.clear();  // replace the list error with the clearer one
  Fail(std::string(key) + "=" + value + " is not a colour (RRGGBB or r,g,b)");
  return false;
}

Rgb Params::Colour(const char* key, const Rgb& def) {
  const std::string* v = Find(key);
  Rgb c = def;
  if (v && !ParseColour(key, *v, &c)) return def;
  return c;
}

std::string Params::Str(const char* key, const std::string& def) {
  const std::string* v = Find(key);
  return v ? *v : def;
}

std::string Params::Choice(const char* key, std::initializer_list<const char*> choices) {
  const std::string* v = Find(key);
  // The default is read from the first entry, so choices must not be empty.
  if (!v) return *choices.begin();
  std::string list;
  for (const char* c : choices) {
    if (*v == c) return *v;
    // The list is built only for the error text, joined as a|b|c.
    list += std::string(list.empty() ? "" : "|") + c;
  }
  Fail(std::string(key) + "=" + *v + " is not one of " + list);
  return *choices.begin();
}

std::vector<std::string> Params::All(const char* key) const {
  std::vector<std::string> out;
  for (const auto& kv : item_.params)
    if (kv.first == key) out.push_back(kv.second);
  return out;
}

bool Params::Numbers(const char* key, const std::string& value, size_t n, std::vector<float>* out) {
  out->clear();
  size_t pos = 0;
  while (out->size() < n) {
    size_t comma = value.find(',', pos);
    std::string part =
        value.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
    float f;
    // An empty or malformed part ends the loop early: 1,,3 with n of 3 leaves one number in *out,
    // and the count test below reports it.
    if (!ToFloat(part, &f)) break;
    out->push_back(f);
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  if (out->size() != n) {
    Fail(std::string(key) + "=" + value + " needs " + std::to_string(n) + " numbers");
    return false;
  }
  return true;
}

}  // namespace artgen
