#pragma once

#include <span>
#include <string_view>

#include "host/asset_table.h"
#include "host/command_line.h"

namespace twinnel::host {

// What start-up prepares before any window exists: the parsed command line and a checked
// asset table.
struct HostContext {
  CommandLine commandLine;
  AssetTable assets;
};

// Throws UsageError for a bad command line and Error when the asset table is unusable.
HostContext createHostContext(std::span<const std::string_view> arguments,
                              std::span<const PackedAsset> packedAssets);

}  // namespace twinnel::host
