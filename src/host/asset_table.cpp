/*
 * Serves assets from a span sorted by path. The constructor rejects the table unless every
 * neighbouring pair of paths is strictly increasing. find binary-searches that order, and lookup
 * decompresses the matching entry and pairs it with a content type worked out from the path.
 */
#include "host/asset_table.h"

#include <algorithm>

#include "host/brotli_decode.h"
#include "host/content_type.h"
#include "world/error.h"

namespace twinnel::host {

AssetTable::AssetTable(std::span<const PackedAsset> assets) : assets_(assets) {
  // Look-up binary-searches, which is only right when the paths are strictly increasing.
  const auto outOfOrder = std::ranges::adjacent_find(
      assets_, [](const PackedAsset& a, const PackedAsset& b) { return a.path >= b.path; });
  if (outOfOrder != assets_.end()) {
    throw Error("the asset table is not sorted by path at \"" + std::string(outOfOrder->path) +
                "\"");
  }
}

const PackedAsset* AssetTable::find(std::string_view path) const {
  // lower_bound gives the first entry whose path is not less than the one asked for. Asking for
  // "/a" when only "/a/b" exists lands on "/a/b", so the equality test below is what rejects a
  // near miss.
  const auto candidate = std::ranges::lower_bound(assets_, path, {}, &PackedAsset::path);
  return candidate != assets_.end() && candidate->path == path ? &*candidate : nullptr;
}

bool AssetTable::contains(std::string_view path) const { return find(path) != nullptr; }

AssetLookup AssetTable::lookup(std::string_view path) const {
  const PackedAsset* asset = find(path);
  // An unknown path gets the default answer: notFound, empty bytes and no content type.
  if (!asset) return {};
  try {
    return {AssetStatus::found,
            decompressBrotli({asset->bytes, asset->size}, asset->originalSize),
            contentTypeFor(path)};
  } catch (const std::exception& cause) {
    // Any failure while unpacking is rethrown with the asked path, keeping the original exception
    // as its cause.
    throw Error("could not unpack the asset " + std::string(path), cause);
  }
}

std::optional<std::string> AssetTable::read(std::string_view path) const {
  AssetLookup found = lookup(path);
  if (found.status == AssetStatus::notFound) return std::nullopt;
  return std::move(found.bytes);
}

}  // namespace twinnel::host
