// A small reader of zip archives held in memory: the end record, the central directory and the
// local headers; entries stored or deflated (zlib's raw inflate), optionally with the
// traditional encryption; every entry's CRC-32 and size checked. No ZIP64, no multi-disk
// archives, no strong encryption: such archives are refused as unsupported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ziparc {

enum class ZipStatus {
  kOk,
  kNotAnArchive,   // no end record, or records that point outside the data
  kNoSuchEntry,    // index past the last entry
  kUnsupported,    // compression method, ZIP64, strong encryption or multi-disk archive
  kNeedPassword,   // the entry is encrypted and no password was given
  kWrongPassword,  // the encryption header's check byte does not match
  kDamaged,        // inflate failed, or the size or CRC-32 differs from the directory's
  kTooLarge,       // the entry would be larger than the caller's limit
};

const char* ZipStatusText(ZipStatus status);  // a short English sentence

struct ZipEntry {
  std::string name;
  uint16_t flags = 0;
  uint16_t method = 0;
  uint16_t modTime = 0;
  uint32_t crc = 0;
  uint32_t compressedSize = 0;
  uint32_t size = 0;
  uint32_t localHeaderOffset = 0;
  bool encrypted() const { return flags & 1; }
};

class ZipReader {
 public:
  // The data must outlive the reader.
  ZipStatus Open(const uint8_t* data, size_t size);
  size_t EntryCount() const { return entries_.size(); }
  const ZipEntry& Entry(size_t index) const { return entries_[index]; }

  // Entry `index` into out; password may be null for unencrypted entries. Entries larger
  // than maxSize are refused before anything is allocated for them.
  ZipStatus Extract(size_t index, const char* password, std::vector<uint8_t>& out,
                    size_t maxSize = size_t(256) << 20) const;

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  std::vector<ZipEntry> entries_;
};

}  // namespace ziparc
