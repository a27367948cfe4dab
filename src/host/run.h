#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "host/asset_table_data.h"

namespace twinnel::host {

inline constexpr int kUsageExitStatus = 2;
inline constexpr int kStartUpFailureExitStatus = 101;

// The whole program: builds the start-up context on a worker thread, then runs the game
// headless or in its window. Answers the process exit status.
int run(std::span<const std::string_view> arguments, std::span<const PackedAsset> packedAssets,
        std::ostream& out, std::ostream& err);

}  // namespace twinnel::host
