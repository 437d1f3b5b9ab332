/*
 * Computes CRC-32 checksums and runs a byte-wise stream cipher whose three key words advance
 * through the same CRC table. The password sets up the keys, and each coded byte feeds its plain
 * value back into them, so bytes must pass through one cipher object in order.
 */
#include "ZipCrypto.h"

namespace ziparc {
namespace {

struct CrcTable {
  uint32_t entries[256];
  CrcTable() {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
  }
};

const CrcTable& Table() {
  static const CrcTable table;
  return table;
}

uint32_t CrcByte(uint32_t crc, uint8_t b) { return Table().entries[(crc ^ b) & 0xFF] ^ (crc >> 8); }

}  // namespace

uint32_t Crc32Update(uint32_t crc, const uint8_t* data, size_t size) {
  // Inverted on entry and again on exit, so a returned checksum can be passed back in to continue
  // with the next block.
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = CrcByte(crc, data[i]);
  return ~crc;
}

ZipCipher::ZipCipher(const char* password) : keys_{0x12345678u, 0x23456789u, 0x34567890u} {
  for (const char* p = password ? password : ""; *p; ++p) Update(static_cast<uint8_t>(*p));
}

uint8_t ZipCipher::KeyByte() const {
  uint32_t temp = (keys_[2] | 2) & 0xFFFF;
  return static_cast<uint8_t>((temp * (temp ^ 1)) >> 8);
}

void ZipCipher::Update(uint8_t plain) {
  keys_[0] = CrcByte(keys_[0], plain);
  keys_[1] = (keys_[1] + (keys_[0] & 0xFF)) * 134775813u + 1;
  keys_[2] = CrcByte(keys_[2], static_cast<uint8_t>(keys_[1] >> 24));
}

uint8_t ZipCipher::Decrypt(uint8_t c) {
  uint8_t p = c ^ KeyByte();
  Update(p);
  return p;
}

uint8_t ZipCipher::Encrypt(uint8_t p) {
  uint8_t c = p ^ KeyByte();
  Update(p);
  return c;
}

}  // namespace ziparc
