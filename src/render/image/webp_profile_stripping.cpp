#include <algorithm>
#include <string>
#include <string_view>

#include "render/image/colour_profile_stripping.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

// "RIFF", the length of what follows, "WEBP".
constexpr std::size_t kRiffHeaderSize = 12;
// FourCC and data length before each chunk's data.
constexpr std::size_t kRiffChunkHeaderSize = 8;
// In the first byte of the extended header's data: whether the file carries an ICC profile.
constexpr std::uint8_t kVp8xIccFlag = 0x20;

std::size_t readLittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::size_t{bytes[at]} | (std::size_t{bytes[at + 1]} << 8) |
         (std::size_t{bytes[at + 2]} << 16) | (std::size_t{bytes[at + 3]} << 24);
}

void writeLittleEndian32(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t value) {
  for (std::size_t index = 0; index < 4; ++index) {
    bytes[at + index] = static_cast<std::uint8_t>(value >> (8 * index));
  }
}

bool fourCcIs(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view fourCc) {
  return std::equal(fourCc.begin(), fourCc.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::vector<std::uint8_t> stripWebpColourProfiles(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kRiffHeaderSize || !fourCcIs(bytes, 0, "RIFF") || !fourCcIs(bytes, 8, "WEBP")) {
    throw Error("not a WebP file: the RIFF WEBP header is missing");
  }
  const std::size_t riffLength = readLittleEndian32(bytes, 4);
  if (riffLength < 4 || bytes.size() - 8 < riffLength) {
    throw Error("truncated WebP file: the RIFF header promises " + std::to_string(riffLength) +
                " bytes but " + std::to_string(bytes.size() - 8) + " follow it");
  }
  const std::size_t riffEnd = 8 + riffLength;
  std::vector<std::uint8_t> stripped(bytes.begin(), bytes.begin() + kRiffHeaderSize);
  std::size_t extendedHeaderFlags = 0;  // where the VP8X flags byte landed, if there is one
  bool removedProfile = false;
  for (std::size_t chunkStart = kRiffHeaderSize; chunkStart < riffEnd;) {
    if (riffEnd - chunkStart < kRiffChunkHeaderSize) {
      throw Error("truncated WebP file: chunk header at byte " + std::to_string(chunkStart) + " is cut off");
    }
    const std::size_t dataLength = readLittleEndian32(bytes, chunkStart + 4);
    // Chunks are padded to an even length.
    const std::size_t paddedLength = dataLength + (dataLength & 1);
    if (riffEnd - chunkStart - kRiffChunkHeaderSize < paddedLength) {
      throw Error("truncated WebP file: chunk at byte " + std::to_string(chunkStart) + " needs " +
                  std::to_string(paddedLength) + " data bytes");
    }
    const std::size_t chunkEnd = chunkStart + kRiffChunkHeaderSize + paddedLength;
    if (fourCcIs(bytes, chunkStart, "ICCP")) {
      removedProfile = true;
    } else {
      if (fourCcIs(bytes, chunkStart, "VP8X") && dataLength > 0) {
        extendedHeaderFlags = stripped.size() + kRiffChunkHeaderSize;
      }
      stripped.insert(stripped.end(), bytes.begin() + static_cast<std::ptrdiff_t>(chunkStart),
                      bytes.begin() + static_cast<std::ptrdiff_t>(chunkEnd));
    }
    chunkStart = chunkEnd;
  }
  // The extended header must not promise a profile that is no longer there; a file that had
  // none is left exactly as it was.
  if (removedProfile && extendedHeaderFlags != 0) {
    stripped[extendedHeaderFlags] &= static_cast<std::uint8_t>(~kVp8xIccFlag);
  }
  writeLittleEndian32(stripped, 4, stripped.size() - 8);
  stripped.insert(stripped.end(), bytes.begin() + static_cast<std::ptrdiff_t>(riffEnd), bytes.end());
  return stripped;
}

}  // namespace twinnel::render
