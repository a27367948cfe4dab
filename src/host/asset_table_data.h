#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace twinnel::host {

// One entry of the asset table compiled into the executable: the asset's absolute path, its
// brotli-compressed bytes and its size before compression.
struct PackedAsset {
  std::string_view path;
  const unsigned char* bytes;
  std::size_t size;
  std::size_t originalSize;
};

// Every packed asset, sorted by path. twinnel-pack-assets generates the definition at build time.
extern const std::span<const PackedAsset> kPackedAssets;

}  // namespace twinnel::host
