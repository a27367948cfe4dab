/*
 * Decodes WebP bytes into an RgbaImage and encodes one as lossless WebP, using libwebp's simple
 * API. Decoding reads the size from the header first so the buffer is allocated exactly, then
 * decodes into it with a stride of width × 4.
 */
#include <webp/decode.h>
#include <webp/encode.h>

#include <string>

#include "render/image/image_codecs.h"
#include "world/error.h"

namespace twinnel::render {

RgbaImage decodeWebp(std::span<const std::uint8_t> bytes) {
  int width = 0;
  int height = 0;
  if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) {
    throw Error("cannot read WebP header");
  }
  RgbaImage decoded(width, height);
  // Passing the buffer's size lets libwebp refuse rather than write past its end.
  if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), decoded.pixels.data(), decoded.pixels.size(),
                          width * 4)) {
    throw Error("cannot decode WebP image of " + std::to_string(width) + " × " + std::to_string(height) +
                " pixels");
  }
  return decoded;
}

std::vector<std::uint8_t> encodeLosslessWebp(const RgbaImage& image) {
  std::uint8_t* encoded = nullptr;
  const std::size_t size =
      WebPEncodeLosslessRGBA(image.pixels.data(), image.width, image.height, image.width * 4, &encoded);
  // libwebp reports any encoding failure as a size of 0.
  if (size == 0) {
    throw Error("cannot encode a " + std::to_string(image.width) + " × " + std::to_string(image.height) +
                " picture as lossless WebP");
  }
  // The encoded bytes belong to libwebp; they are copied into a vector and then released with
  // WebPFree.
  std::vector<std::uint8_t> bytes(encoded, encoded + size);
  WebPFree(encoded);
  return bytes;
}

}  // namespace twinnel::render
