#pragma once

#include "world/geometry/records.h"
#include "world/geometry/vectors.h"

namespace twinnel::world {

// One block of a room description measured in the pixels of the live world.
inline constexpr Xyz blockSizePx{16, 16, 12};

constexpr Xyz blocksToPixels(const Xyz& blocks) { return multiplyXyz(blocks, blockSizePx); }

// Absent components count as 0, as offsets in room descriptions mean.
constexpr Xyz blocksToPixels(const PartialXyz& blocks) { return blocksToPixels(valueOr(blocks, 0)); }

constexpr Xyz pixelsToBlocks(const Xyz& pixels) {
  return {pixels.x / blockSizePx.x, pixels.y / blockSizePx.y, pixels.z / blockSizePx.z};
}

}  // namespace twinnel::world
