/*
 * Turns a tooltip format into its final text in one pass: plain characters are copied, and each
 * numbered insert is cut out, checked and rendered by snprintf from the argument it names. The
 * check runs before the conversion text becomes part of a snprintf format, and the value's C type
 * is picked to suit the conversion letter. No state outlives a call.
 */
#include "tooltip_format.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace simhost {
namespace {

// Checks a printf conversion such as "-5.1f" (flags, width, precision, one conversion letter;
// widths and precisions of at most two digits, so no insert can grow without bound).
bool ValidConversion(const std::string& conv, char* conversion) {
  size_t i = 0;
  while (i < conv.size() && std::strchr("-+ #0", conv[i])) ++i;
  int digits = 0;
  while (i < conv.size() && std::isdigit(static_cast<unsigned char>(conv[i]))) ++i, ++digits;
  if (digits > 2) return false;
  if (i < conv.size() && conv[i] == '.') {
    ++i;
    digits = 0;
    while (i < conv.size() && std::isdigit(static_cast<unsigned char>(conv[i]))) ++i, ++digits;
    if (digits > 2) return false;
  }
  while (i < conv.size() && (conv[i] == 'l' || conv[i] == 'h')) ++i;  // length prefixes: ignored
  // Exactly one character must be left, so "5.1f" passes while "d5" and an empty text fail; the
  // length test comes first because strchr would also match the terminating zero.
  if (i + 1 != conv.size() || !std::strchr("diuxXcfeEgGs", conv[i])) return false;
  *conversion = conv[i];
  return true;
}

std::string Insert(const std::string& conv, const TooltipArg& arg) {
  char conversion = 0;
  if (!ValidConversion(conv, &conversion)) return std::string();
  std::string fmt = "%";
  for (char c : conv)
    if (c != 'l' && c != 'h') fmt += c;
  char buf[160];
  if (conversion == 's') {
    if (arg.has_string) {
      std::snprintf(buf, sizeof buf, fmt.c_str(), arg.string.c_str());
    } else {
      char number[64];
      std::snprintf(number, sizeof number, "%g", arg.number);
      std::snprintf(buf, sizeof buf, fmt.c_str(), number);
    }
  } else if (std::strchr("diuxXc", conversion)) {
    const long v = arg.has_id ? long(arg.id) : long(arg.number);
    // The value is passed as a long, so "-5d" must become "%-5ld"; the tooltip's own prefixes were
    // dropped above.
    fmt.insert(fmt.size() - 1, "l");
    std::snprintf(buf, sizeof buf, fmt.c_str(), v);
  } else {
    std::snprintf(buf, sizeof buf, fmt.c_str(), arg.number);
  }
  return buf;
}

}  // namespace

std::string FormatTooltip(const char* format, const std::vector<TooltipArg>& args) {
  std::string out;
  if (!format) return out;
  for (const char* p = format; *p;) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    const char* start = p++;
    if (*p == '\0') break;
    if (*p == '0') break;  // "%0": end of the text
    if (!std::isdigit(static_cast<unsigned char>(*p))) {
      out += *p++;  // "%%" -> '%', "%)" -> ')'
      continue;
    }
    int n = 0;
    while (std::isdigit(static_cast<unsigned char>(*p)) && n < 100) n = n * 10 + (*p++ - '0');
    std::string conv = "s";
    bool well_formed = true;
    if (*p == '!') {
      const char* end = std::strchr(p + 1, '!');
      if (end) {
        conv.assign(p + 1, end);
        p = end + 1;
      } else {
        well_formed = false;
        // Without a closing mark the rest of the format becomes the literal insert.
        p += std::strlen(p);
      }
    }
    char conversion = 0;
    const bool usable =
        well_formed && n >= 1 && size_t(n) <= args.size() && ValidConversion(conv, &conversion);
    out += usable ? Insert(conv, args[n - 1]) : std::string(start, p);
  }
  return out;
}

}  // namespace simhost
