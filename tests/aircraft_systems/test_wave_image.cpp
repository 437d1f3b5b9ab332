// The WAVE image parser: chunk walking, padding, sizes that lie, and the format DirectSound gets.
#include <gtest/gtest.h>

#include <cstring>

#include "sounds/wave_image.h"
#include "wave_format_check.h"
#include "wave_bytes.h"

namespace {

// An 8-bit mono 8000 Hz sound whose two chunk sizes are free, so a test can make the format too
// short (12), minimal (14) or ordinary (16).
WaveBytes FmtAndData(size_t fmtSize, size_t dataSize) {
  WaveBytes c;
  c.Chunk("fmt ", PcmFormat(1, 8000, 8, fmtSize)).Chunk("data", Samples(dataSize, 3));
  return c;
}

TEST(ParseWaveImage, FindsFormatAndDataPastOtherAndOddChunks) {
  WaveBytes c;
  c.Chunk("fmt ", PcmFormat(2, 22050, 16))
      .Chunk("LIST", Samples(5, 9))  // odd: one pad byte follows
      .Chunk("fact", Samples(4, 1))
      .Chunk("data", Samples(33, 40));
  const std::vector<unsigned char> image = RiffWave(c);
  WaveImageParts parts = {};
  ASSERT_EQ(ParseWaveImage(image.data(), image.size(), &parts), 1);
  EXPECT_EQ(parts.formatSize, 16u);
  // The parts point into the image instead of copying it, so the image must outlive them. Offset
  // 20 is the 12-byte RIFF header plus the 8-byte chunk header.
  EXPECT_EQ(parts.format, image.data() + 20);
  // The stored size, without the pad byte. To get here the walk must round LIST up: its header is
  // at 36 and its 5 bytes end at 49, but "fact" starts at 50.
  EXPECT_EQ(parts.dataSize, 33u);
  EXPECT_EQ(std::memcmp(parts.data, Samples(33, 40).data(), 33), 0);
}

TEST(ParseWaveImage, RefusesMalformedImages) {
  // The 3 bytes of LIST end at 47, where "data" starts, while a padded walk goes on at 48 and
  // reads no known id.
  WaveBytes noPad;  // the odd LIST chunk without its pad byte puts the walk off by one
  noPad.Chunk("fmt ", PcmFormat(1, 8000, 8))
      .Chunk("LIST", Samples(3, 0), false)
      .Chunk("data", Samples(8, 0));
  WaveBytes noData;
  noData.Chunk("fmt ", PcmFormat(1, 8000, 8));
  WaveBytes noFormat;
  noFormat.Chunk("data", Samples(8, 0));
  WaveBytes hugeData;
  // In 32 bits the end of this chunk would be 44 + 0xFFFFFFF0 = 28, which looks as if it lay
  // inside the image.
  hugeData.Chunk("fmt ", PcmFormat(1, 8000, 8)).Id("data").U32(0xFFFFFFF0u).U32(0);
  WaveBytes hugeFirst;
  // Rounding this odd size up to even gives 0 in 32 bits, so a careless walk would carry on
  // instead of stopping.
  hugeFirst.Id("LIST").U32(0xFFFFFFFFu).U32(0);

  std::vector<unsigned char> notWave = RiffWave(FmtAndData(16, 8));
  // Bytes 8 to 11 hold the form type and bytes 0 to 3 the RIFF id; the rest of both images stays
  // well formed.
  std::memcpy(&notWave[8], "AVI ", 4);
  std::vector<unsigned char> notRiff = RiffWave(FmtAndData(16, 8));
  std::memcpy(&notRiff[0], "RIFX", 4);
  // The RIFF size ends the walk before the data chunk, although the bytes are there.
  const std::vector<unsigned char> shortRiff = RiffWave(FmtAndData(16, 8), 4 + 24);

  struct Case {
    const char* what;
    std::vector<unsigned char> image;
  } cases[] = {
      {"fmt of 12 bytes", RiffWave(FmtAndData(12, 8))},
      {"odd chunk without pad", RiffWave(noPad)},
      {"no data", RiffWave(noData)},
      {"no fmt", RiffWave(noFormat)},
      {"data larger than the image", RiffWave(hugeData)},
      {"first chunk size wraps", RiffWave(hugeFirst)},
      {"not WAVE", notWave},
      {"not RIFF", notRiff},
      {"RIFF size ends early", shortRiff},
      {"header only", std::vector<unsigned char>(notWave.begin(), notWave.begin() + 12)},
  };
  for (const Case& c : cases) {
    WaveImageParts parts = {};
    EXPECT_EQ(ParseWaveImage(c.image.data(), c.image.size(), &parts), 0) << c.what;
  }
  // A null pointer is refused whatever length comes with it, and 8 bytes cannot hold the 12-byte
  // header.
  WaveImageParts parts = {};
  EXPECT_EQ(ParseWaveImage(nullptr, 100, &parts), 0);
  EXPECT_EQ(ParseWaveImage(notWave.data(), 8, &parts), 0);
}

TEST(ParseWaveImage, ImageCutShortIsBoundedByItsRealSize) {
  // A RIFF size promising more than is there: chunks inside the real bytes still count,
  // a data chunk running past them does not.
  const std::vector<unsigned char> whole = RiffWave(FmtAndData(16, 40), 100000);
  // The real image is 12 + 24 + 8 + 40 = 84 bytes and the data ends exactly there. One byte less
  // and the data chunk runs past the end, so it is refused rather than shortened.
  WaveImageParts parts = {};
  EXPECT_EQ(ParseWaveImage(whole.data(), whole.size(), &parts), 1);
  EXPECT_EQ(ParseWaveImage(whole.data(), whole.size() - 1, &parts), 0);
}

TEST(BuildWaveFormat, WidensAndCarriesExtraBytesOnlyWhenTheyFit) {
  // 14-byte WAVEFORMAT: bits and cbSize read as zero.
  const std::vector<unsigned char> short14 = RiffWave(FmtAndData(14, 8));
  WaveImageParts parts = {};
  ASSERT_EQ(ParseWaveImage(short14.data(), short14.size(), &parts), 1);
  WaveFormatBytes f;
  // Filled with a nonzero pattern so that bytes the builder fails to write show up. The zeros at
  // 14 to 17 must come from BuildWaveFormat.
  std::memset(f.bytes, 0xCC, sizeof f.bytes);
  ASSERT_EQ(BuildWaveFormat(parts, &f), 1);
  EXPECT_EQ(std::memcmp(f.bytes, parts.format, 14), 0);
  for (int i = 14; i < kWaveFormatExSize; ++i) EXPECT_EQ(f.bytes[i], 0) << i;

  // PCM with a stray cbSize: DirectSound gets 0.
  std::vector<unsigned char> pcm18 = PcmFormat(1, 8000, 8, 18);
  // Byte 16 is the low byte of cbSize. The chunk ends at 18, so the 7 bytes it claims do not
  // exist; for PCM the claim is dropped, not refused.
  pcm18[16] = 7;
  // A non-PCM format (IMA ADPCM, tag 0x11) with 2 extra bytes, and one claiming 9 in 20.
  WaveBytes adpcm;
  // The last two fields are cbSize = 2 and the samples per block, which are those 2 extra bytes:
  // (256 - 4) * 2 + 1 = 505. The byte rate follows as 8000 * 256 / 505, about 4055.
  adpcm.U16(0x11).U16(1).U32(8000).U32(4055).U16(256).U16(4).U16(2).U16(505);
  std::vector<unsigned char> lying = adpcm.bytes;
  // 18 + 9 = 27 bytes are claimed but the chunk has 20. For a non-PCM format the extra bytes
  // matter, so the whole format is refused.
  lying[16] = 9;
  struct Case {
    std::vector<unsigned char> fmt;
    int ok;
    unsigned cbSize;
  } cases[] = {{pcm18, 1, 0}, {adpcm.bytes, 1, 2}, {lying, 0, 0}};
  for (const Case& c : cases) {
    // Built by hand with no data, since only the format bytes matter to BuildWaveFormat.
    WaveImageParts p = {c.fmt.data(), uint32_t(c.fmt.size()), nullptr, 0};
    ASSERT_EQ(BuildWaveFormat(p, &f), c.ok) << c.cbSize;
    if (!c.ok) continue;
    EXPECT_EQ(f.bytes[16] | f.bytes[17] << 8, int(c.cbSize));
    EXPECT_EQ(std::memcmp(f.bytes + 18, c.fmt.data() + 18, c.cbSize), 0);
  }
}

TEST(WaveFormatCheck, TakesWhatDirectSoundTakesAndNothingAbsurd) {
  using wave_check::Format;
  // Fields run tag, channels, rate, byte rate, block align, bits. Several refused rows are
  // otherwise consistent, so only the named fault can reject them: nine channels come with block 9
  // and 8000 * 9 = 72000 bytes a second.
  const struct {
    const char* what;
    Format f;
    bool ok;
  } cases[] = {
      {"8-bit mono", {1, 1, 8000, 8000, 1, 8}, true},
      {"16-bit stereo 44.1 kHz", {1, 2, 44100, 176400, 4, 16}, true},
      {"24-bit 7.1", {1, 8, 48000, 1152000, 24, 24}, true},
      {"float stereo", {3, 2, 48000, 384000, 8, 32}, true},
      {"extensible 16-bit mono", {0xFFFE, 1, 8000, 16000, 2, 16}, true},
      {"IMA ADPCM", {0x11, 1, 8000, 4055, 256, 4}, true},
      {"lowest rate", {1, 1, 100, 100, 1, 8}, true},
      {"highest rate", {1, 1, 200000, 200000, 1, 8}, true},
      {"rate 2^31", {1, 1, 0x80000000u, 0x80000000u, 1, 8}, false},
      {"rate 0", {1, 1, 0, 0, 1, 8}, false},
      {"rate 99", {1, 1, 99, 99, 1, 8}, false},
      {"rate above the maximum", {1, 1, 200001, 200001, 1, 8}, false},
      {"65535 channels", {1, 65535, 8000, 524280000, 65535, 8}, false},
      {"no channels", {1, 0, 8000, 0, 0, 8}, false},
      {"nine channels", {1, 9, 8000, 72000, 9, 8}, false},
      {"block align 3 for 16-bit stereo", {1, 2, 8000, 24000, 3, 16}, false},
      {"byte rate 1", {1, 1, 8000, 1, 1, 8}, false},
      {"bits 0 (a 14-byte PCM format)", {1, 1, 8000, 8000, 1, 0}, false},
      {"bits 12", {1, 1, 8000, 12000, 2, 12}, false},
      {"float of 16 bits", {3, 1, 8000, 16000, 2, 16}, false},
      {"tag 0", {0, 1, 8000, 8000, 1, 8}, false},
      {"ADPCM without a block", {0x11, 1, 8000, 4055, 0, 4}, false},
      {"ADPCM byte rate above a block per sample", {0x11, 1, 8000, 0xFFFFFFFFu, 256, 4}, false},
      {"ADPCM block below a sample per channel", {0x11, 2, 8000, 4055, 1, 4}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(wave_check::FormatProblem(c.f) == nullptr, c.ok) << c.what;

  // Read from the chunk's bytes as both layers read them.
  const std::vector<unsigned char> fmt = PcmFormat(2, 22050, 16);
  // Two 16-bit channels give a block of 2 * 2 = 4 bytes, and 22050 * 4 = 88200 bytes a second.
  const Format f = wave_check::ReadFormat(fmt.data(), fmt.size());
  EXPECT_EQ(f.channels, 2);
  EXPECT_EQ(f.samplesPerSec, 22050u);
  EXPECT_EQ(f.avgBytesPerSec, 88200u);
  EXPECT_EQ(f.blockAlign, 4);
  EXPECT_EQ(f.bitsPerSample, 16);
  // The vector does hold 16 bits per sample at offset 14, but a stated length of 14 must keep the
  // reader from looking there.
  EXPECT_EQ(wave_check::ReadFormat(fmt.data(), 14).bitsPerSample, 0);

  // The accepted sizes match DirectSound's buffer limits, 4 to 0x0FFFFFFF bytes, so 3 and
  // 0x10000000 each lie one outside.
  EXPECT_NE(wave_check::DataProblem(0), nullptr);
  EXPECT_NE(wave_check::DataProblem(3), nullptr);
  EXPECT_EQ(wave_check::DataProblem(4), nullptr);
  EXPECT_NE(wave_check::DataProblem(0x10000000u), nullptr);
}

// The body must end within both limits, and the smaller one decides: 44 + 8 = 52 fits a form end
// of 52 but not 48.
TEST(WaveFormatCheck, AChunkMustLieInsideTheRiffFormAndTheImage) {
  // body offset, size, form end, image size
  EXPECT_TRUE(wave_check::ChunkInside(44, 8, 52, 52));
  EXPECT_FALSE(wave_check::ChunkInside(44, 8, 48, 52));   // the RIFF size cuts into it
  EXPECT_FALSE(wave_check::ChunkInside(44, 8, 100, 50));  // the image ends inside it
  EXPECT_TRUE(wave_check::ChunkInside(44, 8, 100, 52));
  // An empty chunk is still refused when it starts beyond the form end.
  EXPECT_FALSE(wave_check::ChunkInside(60, 0, 52, 100));
  // The true end is 0x10000002B, past both limits. Added in 32 bits it would be 43 and pass.
  EXPECT_FALSE(wave_check::ChunkInside(44, 0xFFFFFFFFull, 0x100000007ull, 0x100000007ull - 1));
}

}  // namespace
