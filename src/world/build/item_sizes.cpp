/*
 * Turns an item's configuration and block position into its pixel box: repeat counts when the
 * config type has a times field, the whole size grown by one block per extra copy, and a plan
 * position that centres a narrower unit in its block.
 */
#include "world/build/item_sizes.h"

#include <cmath>

#include "world/geometry/units.h"

namespace twinnel::world {

Times timesOf(const ItemConfig& config) {
  return std::visit(
      [](const auto& typed) -> Times {
        // Compile-time test whether the config alternative has a times member.
        if constexpr (requires { typed.times; }) {
          return typed.times;
        } else {
          return std::nullopt;
        }
      },
      config);
}

Xyz wholeSizeOf(const Xyz& unitSize, const Times& times) {
  const Xyz counts = repeatCounts(times);
  // Example: a 14-pixel unit with three copies along x is 14 plus two block widths wide.
  return {unitSize.x + (counts.x - 1) * blockSizePx.x, unitSize.y + (counts.y - 1) * blockSizePx.y,
          unitSize.z + (counts.z - 1) * blockSizePx.z};
}

Xyz pixelPositionOf(const Xyz& blocks, const Xyz& unitSize) {
  const Xyz pixels = blocksToPixels(blocks);
  // floor rounds an odd difference down; z is not centred, so the item rests on the block's base.
  return {pixels.x + std::floor((blockSizePx.x - unitSize.x) / 2), pixels.y + std::floor((blockSizePx.y - unitSize.y) / 2),
          pixels.z};
}

}  // namespace twinnel::world
