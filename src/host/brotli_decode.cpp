/*
 * Decompresses a brotli stream into a string allocated at the expected size. It throws Error when
 * decoding fails or yields a different number of bytes.
 */
#include "host/brotli_decode.h"

#include <brotli/decode.h>

#include <cstdint>

#include "world/error.h"

namespace twinnel::host {

std::string decompressBrotli(std::span<const unsigned char> compressed, std::size_t originalSize) {
  std::string original(originalSize, '\0');
  // On the way in this is the buffer's capacity; on the way out it is the count written. A stream
  // longer than originalSize cannot fit and fails.
  std::size_t decodedSize = originalSize;
  const BrotliDecoderResult result =
      BrotliDecoderDecompress(compressed.size(), compressed.data(), &decodedSize,
                              reinterpret_cast<std::uint8_t*>(original.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decodedSize != originalSize) {
    throw Error("the brotli stream is corrupt or does not hold " + std::to_string(originalSize) +
                " bytes");
  }
  return original;
}

}  // namespace twinnel::host
