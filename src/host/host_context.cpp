/*
 * Parses the command line, then unpacks the packed assets into a table and checks that it holds
 * the built-in campaign. Any failure while building or checking the table, including the
 * missing-campaign one, is rethrown as a single Error saying the table is unusable, with the
 * original as its cause.
 */
#include "host/host_context.h"

namespace twinnel::host {

namespace {

AssetTable checkedAssetTable(std::span<const PackedAsset> packedAssets) {
  try {
    AssetTable assets(packedAssets);
    if (!assets.contains(world::kBuiltInCampaignPath)) {
      throw Error("the built-in campaign " + std::string(world::kBuiltInCampaignPath) +
                  " is missing");
    }
    return assets;
  } catch (const std::exception& cause) {
    throw Error("the asset table is unusable", cause);
  }
}

}  // namespace

HostContext createHostContext(std::span<const std::string_view> arguments,
                              std::span<const PackedAsset> packedAssets) {
  // The command line is parsed before any asset is unpacked, so a usage error is reported without
  // unpacking the assets.
  CommandLine commandLine = parseCommandLine(arguments);
  return {std::move(commandLine), checkedAssetTable(packedAssets)};
}

}  // namespace twinnel::host
