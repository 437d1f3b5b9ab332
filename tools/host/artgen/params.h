// Typed access to an item's key=value parameters, with the first error remembered.
// Every kind names the keys it knows; any other key is an error (it is almost always a typo).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "canvas.h"
#include "manifest.h"

namespace artgen {

class Params {
 public:
  Params(const ArtItem& item, const std::vector<const char*>& known);

  float Num(const char* key, float def, float lo, float hi);
  Rgb Colour(const char* key, const Rgb& def);
  std::string Str(const char* key, const std::string& def);
  // One of `choices`; the first is the default.
  std::string Choice(const char* key, std::initializer_list<const char*> choices);
  std::vector<std::string> All(const char* key) const;  // every value of a repeated key

  // "a,b,c..." into exactly n numbers (returns false and records an error otherwise).
  bool Numbers(const char* key, const std::string& value, size_t n, std::vector<float>* out);
  bool ParseColour(const char* key, const std::string& value, Rgb* out);

  void Fail(const std::string& what);
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  const std::string* Find(const char* key) const;
  const ArtItem& item_;
  std::string error_;
};

}  // namespace artgen
