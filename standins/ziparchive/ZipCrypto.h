// The traditional PKWARE zip encryption (the stream cipher of the zip format's APPNOTE, section
// "Traditional PKWARE Decryption"). It is weak and serves only to keep the model archives from
// casual unpacking; the key is a setting, never logged.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ziparc {

uint32_t Crc32Update(uint32_t crc, const uint8_t* data, size_t size);  // crc starts at 0

class ZipCipher {
 public:
  explicit ZipCipher(const char* password);
  uint8_t Decrypt(uint8_t c);
  uint8_t Encrypt(uint8_t p);

 private:
  uint8_t KeyByte() const;
  void Update(uint8_t plain);
  uint32_t keys_[3];
};

constexpr size_t kEncryptionHeaderSize = 12;

}  // namespace ziparc
