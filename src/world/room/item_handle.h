#pragma once

#include <cstdint>

namespace twinnel::world {

// An item of a live room, addressed by a dense slot number: handles run 0, 1, 2, ... and are
// reused after removal, so per-item data can live in vectors indexed by handle.
using ItemHandle = std::uint32_t;

// "No item": never the handle of a live item.
inline constexpr ItemHandle kNoItem = ~ItemHandle{0};

}  // namespace twinnel::world
