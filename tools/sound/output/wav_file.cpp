/*
 * Builds a WAV file in memory: a RIFF header, a 16-byte format chunk and a data chunk of 16-bit
 * samples. Every multi-byte field is written little-endian by shifting out the lowest byte first.
 */
#include "sound/output/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace twinnel::sound {

namespace {

void appendLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xffu));
}

void appendTag(std::vector<unsigned char>& bytes, std::string_view tag) {
  bytes.insert(bytes.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<unsigned char> encodeWav(const Signal& signal) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(signal.size() * kBytesPerSample);
  std::vector<unsigned char> bytes;
  appendTag(bytes, "RIFF");
  // The count is of the bytes after this field: "WAVE" (4), the format chunk's header and body (8
  // + 16) and the data chunk's header (8) make 36, plus the samples.
  appendLittleEndian(bytes, 36 + dataBytes, 4);
  appendTag(bytes, "WAVEfmt ");
  appendLittleEndian(bytes, 16, 4);  // the format chunk's size
  appendLittleEndian(bytes, 1, 2);   // integer PCM
  appendLittleEndian(bytes, 1, 2);   // one channel
  appendLittleEndian(bytes, kSampleRate, 4);
  // Byte rate is the sample rate times two bytes, for example 96000 at 48 kHz.
  appendLittleEndian(bytes, kSampleRate * kBytesPerSample, 4);
  appendLittleEndian(bytes, kBytesPerSample, 2);
  appendLittleEndian(bytes, 16, 2);
  appendTag(bytes, "data");
  appendLittleEndian(bytes, dataBytes, 4);
  for (const float sample : signal) {
    // Clamping first keeps values in range. The scale of 32767 maps -1 to -32767, and lround takes
    // 0.5 × 32767 = 16383.5 to 16384.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    // Casting to unsigned keeps the two's-complement bits for the byte split.
    appendLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
  }
  return bytes;
}

}  // namespace twinnel::sound
