#pragma once

#include <brotli/encode.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace twinnel::pack_assets {

// Brotli at its best quality: packing runs once per build, and every byte saved stays out of
// the executable.
inline std::vector<unsigned char> compressAsset(std::span<const unsigned char> original) {
  std::size_t compressedSize = BrotliEncoderMaxCompressedSize(original.size());
  if (compressedSize == 0) {
    throw std::runtime_error("the asset is too large to compress");
  }
  std::vector<unsigned char> compressed(compressedSize);
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                             original.size(), original.data(), &compressedSize,
                             compressed.data())) {
    throw std::runtime_error("brotli could not compress the asset");
  }
  compressed.resize(compressedSize);
  return compressed;
}

}  // namespace twinnel::pack_assets
