/*
 * Copies a PNG byte for byte except its iCCP chunks, walking the chunk list after the eight-byte
 * signature. Each chunk's length is read big-endian and checked against the bytes that remain
 * before anything is copied, so a cut-off file fails with an Error naming the byte offset. The
 * walk stops after the IEND chunk, and chunk CRCs are copied as they are, not checked.
 */
#include <algorithm>
#include <array>
#include <string>

#include "render/image/colour_profile_stripping.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Length, type and CRC around each chunk's data.
constexpr std::size_t kPngChunkOverhead = 12;

std::size_t readBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
         (std::size_t{bytes[at + 2]} << 8) | std::size_t{bytes[at + 3]};
}

// The type is the four bytes after the length; callers have already made sure 12 bytes remain from
// chunkStart.
bool pngChunkTypeIs(std::span<const std::uint8_t> bytes, std::size_t chunkStart, std::string_view type) {
  return std::equal(type.begin(), type.end(), bytes.begin() + static_cast<std::ptrdiff_t>(chunkStart + 4));
}

}  // namespace

std::vector<std::uint8_t> stripPngColourProfiles(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kPngSignature.size() ||
      !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin())) {
    throw Error("not a PNG file: the signature is missing");
  }
  std::vector<std::uint8_t> stripped(bytes.begin(), bytes.begin() + kPngSignature.size());
  std::size_t chunkStart = kPngSignature.size();
  bool ended = false;
  while (!ended) {
    // chunkStart never passes bytes.size() here, since each chunk's end was checked on the last
    // pass, so the subtraction cannot wrap.
    if (bytes.size() - chunkStart < kPngChunkOverhead) {
      throw Error("truncated PNG file: chunk header at byte " + std::to_string(chunkStart) + " is cut off");
    }
    const std::size_t dataLength = readBigEndian32(bytes, chunkStart);
    // Comparing what is left after the overhead, rather than adding the length to chunkStart,
    // keeps a huge length from a corrupt file from overflowing. Example: 20 bytes left and a
    // length of 10 leaves 8 < 10, so it throws.
    if (bytes.size() - chunkStart - kPngChunkOverhead < dataLength) {
      throw Error("truncated PNG file: chunk at byte " + std::to_string(chunkStart) + " needs " +
                  std::to_string(dataLength) + " data bytes");
    }
    const std::size_t chunkEnd = chunkStart + kPngChunkOverhead + dataLength;
    // IEND itself is still copied below; it only ends the loop after this pass.
    ended = pngChunkTypeIs(bytes, chunkStart, "IEND");
    if (!pngChunkTypeIs(bytes, chunkStart, "iCCP")) {
      stripped.insert(stripped.end(), bytes.begin() + static_cast<std::ptrdiff_t>(chunkStart),
                      bytes.begin() + static_cast<std::ptrdiff_t>(chunkEnd));
    }
    chunkStart = chunkEnd;
  }
  // Whatever follows the last chunk is not ours to judge; keep it.
  stripped.insert(stripped.end(), bytes.begin() + static_cast<std::ptrdiff_t>(chunkStart), bytes.end());
  return stripped;
}

}  // namespace twinnel::render
