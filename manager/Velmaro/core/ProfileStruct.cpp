/*
 * Turns a block of memory into hexadecimal text and back, with a checksum byte at the end that
 * decoding recomputes. Decoding works in a buffer of its own and copies to the caller's memory as
 * its last step, once length, digits and sum have all passed.
 */
#include "ProfileStruct.h"

#include <cstring>
#include <vector>

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string EncodeProfileStruct(const void* data, size_t size) {
  static const char kDigits[] = "0123456789ABCDEF";
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  std::string out;
  out.reserve(2 * size + 2);
  unsigned sum = 0;
  // The extra round at i == size writes the checksum: bytes 01 FF sum to 0x100, giving "01FF00".
  for (size_t i = 0; i <= size; ++i) {
    unsigned b = i < size ? bytes[i] : (sum & 0xFF);
    if (i < size) sum += b;
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

bool DecodeProfileStruct(const std::string& text, void* out, size_t size) {
  if (text.size() != 2 * size + 2) return false;
  std::vector<unsigned char> bytes(size + 1);
  for (size_t i = 0; i <= size; ++i) {
    int hi = HexValue(text[2 * i]), lo = HexValue(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = static_cast<unsigned char>(hi * 16 + lo);
  }
  unsigned sum = 0;
  for (size_t i = 0; i < size; ++i) sum += bytes[i];
  if ((sum & 0xFF) != bytes[size]) return false;
  if (size) std::memcpy(out, bytes.data(), size);
  return true;
}
