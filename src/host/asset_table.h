#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/asset_table_data.h"
#include "world/asset_source.h"

namespace twinnel::host {

enum class AssetStatus { found, notFound };

// The answer to a request for an asset. A missing asset is an ordinary answer, not a failure.
struct AssetLookup {
  AssetStatus status = AssetStatus::notFound;
  std::string bytes;
  std::string_view contentType;
};

// Serves the packed assets by path, decompressed. The table is injected so tests can bring
// their own.
class AssetTable final : public world::AssetSource {
 public:
  // The entries must be sorted by path with no path twice; throws Error otherwise.
  explicit AssetTable(std::span<const PackedAsset> assets);

  bool contains(std::string_view path) const;
  AssetLookup lookup(std::string_view path) const;
  std::optional<std::string> read(std::string_view path) const override;

 private:
  const PackedAsset* find(std::string_view path) const;

  std::span<const PackedAsset> assets_;
};

}  // namespace twinnel::host
