// Checks the sound effects written by mkwav: format, length, level, fades.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef DM_WAV_DIR
#error "DM_WAV_DIR must point at the folder holding 01.wav ... 09.wav"
#endif

namespace {

struct WavCase {
  const char* name;
  double maxSeconds;
};

const WavCase kWavCases[] = {
    {"01.wav", 0.5}, {"02.wav", 0.5}, {"03.wav", 0.5}, {"04.wav", 0.5}, {"05.wav", 1.5},
    {"06.wav", 0.5}, {"07.wav", 0.5}, {"08.wav", 0.5}, {"09.wav", 0.5},
};

// Builds the value byte by byte, so host byte order and alignment don't matter. The caller must
// make sure that at + 3 is inside the buffer.
std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

unsigned le16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<unsigned>(b[at]) | static_cast<unsigned>(b[at + 1]) << 8;
}

// The size test comes first, so a tag that would run past the end gives false.
bool tagAt(const std::vector<unsigned char>& b, std::size_t at, const char* tag) {
  return b.size() >= at + 4 && std::string(b.begin() + at, b.begin() + at + 4) == tag;
}

// |sample| limits: -0.5 dBFS and -12 dBFS of 32768.
const double kMaxPeak = 32768.0 * std::pow(10.0, -0.5 / 20.0);
// The limits come to about 30935 and 8231.
const double kMinPeak = 32768.0 * std::pow(10.0, -12.0 / 20.0);
// End samples count as silent below about -40 dBFS.
const int kEdgeLimit = 330;

// Fatal checks return from here only, so every file still gets looked at.
void checkWav(const WavCase& c) {
  const std::string path = std::string(DM_WAV_DIR) + "/" + c.name;
  std::ifstream f(path, std::ios::binary);
  ASSERT_TRUE(f.good()) << "missing " << path;
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)),
                                         std::istreambuf_iterator<char>());

  // 44 bytes hold the 12-byte RIFF header, a 24-byte fmt chunk and the 8-byte data header. This
  // also covers the fixed reads just below.
  ASSERT_GE(bytes.size(), 44u);
  ASSERT_TRUE(tagAt(bytes, 0, "RIFF"));
  ASSERT_TRUE(tagAt(bytes, 8, "WAVE"));
  // The RIFF size leaves out its own tag and size field, hence the 8.
  EXPECT_EQ(le32(bytes, 4) + 8u, bytes.size());

  // Walk the chunks for fmt and data.
  std::size_t fmtAt = 0, dataAt = 0;
  std::uint32_t fmtSize = 0, dataSize = 0;
  // Stops at the data chunk, so a fmt chunk placed after it is not found. Chunk bodies start at 20
  // or later, which lets 0 mean not found.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = le32(bytes, at + 4);
    if (tagAt(bytes, at, "fmt ")) {
      fmtAt = at + 8;
      fmtSize = size;
    } else if (tagAt(bytes, at, "data")) {
      dataAt = at + 8;
      dataSize = size;
      break;
    }
    // Chunks are padded to even length: one of size 5 at offset 12 puts the next at 12 + 8 + 5 + 1
    // = 26.
    at += 8 + size + (size & 1u);
  }
  ASSERT_NE(fmtAt, 0u) << "no fmt chunk";
  ASSERT_NE(dataAt, 0u) << "no data chunk";
  ASSERT_GE(fmtSize, 16u);
  ASSERT_LE(fmtAt + 16, bytes.size());

  const unsigned format = le16(bytes, fmtAt);
  const unsigned channels = le16(bytes, fmtAt + 2);
  const std::uint32_t rate = le32(bytes, fmtAt + 4);
  const std::uint32_t byteRate = le32(bytes, fmtAt + 8);
  const unsigned blockAlign = le16(bytes, fmtAt + 12);
  const unsigned bits = le16(bytes, fmtAt + 14);
  EXPECT_EQ(format, 1u);
  EXPECT_EQ(channels, 1u);
  EXPECT_EQ(bits, 16u);
  EXPECT_TRUE(rate == 22050u || rate == 44100u) << rate;
  EXPECT_EQ(blockAlign, 2u);
  EXPECT_EQ(byteRate, rate * 2u);

  // The data chunk runs to the end of the file (allowing a pad byte).
  ASSERT_EQ(dataSize % 2u, 0u);
  // Keeps the sample loop below inside the buffer.
  ASSERT_LE(dataAt + dataSize, bytes.size());
  EXPECT_LE(bytes.size() - (dataAt + dataSize), 1u);

  const std::size_t count = dataSize / 2u;
  ASSERT_GT(count, 0u);
  std::vector<int> samples(count);
  int peak = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The 16-bit cast brings back the sign, so 0xFFFF becomes -1. Storing it as int leaves room
    // for the absolute value of -32768.
    samples[i] = static_cast<std::int16_t>(le16(bytes, dataAt + 2 * i));
    peak = std::max(peak, std::abs(samples[i]));
  }

  // The rate check above is not fatal, so rate may be 0 here; the floating-point division then
  // gives infinity, which fails the upper limit.
  const double seconds = static_cast<double>(count) / rate;
  EXPECT_GT(seconds, 0.03);
  EXPECT_LE(seconds, c.maxSeconds);

  EXPECT_LE(peak, kMaxPeak);
  EXPECT_GE(peak, kMinPeak);

  // A clip that starts or ends far from zero is heard as a click.
  EXPECT_LE(std::abs(samples.front()), kEdgeLimit);
  EXPECT_LE(std::abs(samples.back()), kEdgeLimit);
}

}  // namespace

TEST(SoundFiles, WellFormedShortAndFaded) {
  for (const WavCase& c : kWavCases) {
    SCOPED_TRACE(c.name);
    checkWav(c);
  }
}
