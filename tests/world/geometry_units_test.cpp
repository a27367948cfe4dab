/*
 * Checks the scale between blocks and pixels. A block is 16 by 16 by 12 pixels, and blocksToPixels
 * multiplies each component by that size, reading absent partial components as zero.
 * pixelsToBlocks undoes it exactly.
 */
#include "world/geometry/units.h"

#include <gtest/gtest.h>

#include "world/geometry/printing.h"

namespace twinnel::world {
namespace {

TEST(BlockSize, IsSixteenBySixteenByTwelvePixels) { EXPECT_EQ(blockSizePx, (Xyz{16, 16, 12})); }

TEST(BlocksToPixels, MultipliesByTheBlockSize) {
  EXPECT_EQ(blocksToPixels(Xyz{2.5, 3, 1}), (Xyz{40, 48, 12}));
  EXPECT_EQ(blocksToPixels(Xyz{-1, 0.375, 2.875}), (Xyz{-16, 6, 34.5}));
}

TEST(BlocksToPixels, CountsAbsentComponentsAsZero) {
  EXPECT_EQ(blocksToPixels(PartialXyz{.z = 2}), (Xyz{0, 0, 24}));
  EXPECT_EQ(blocksToPixels(PartialXyz{}), (Xyz{0, 0, 0}));
}

TEST(PixelsToBlocks, UndoesBlocksToPixelsOnEighthBlockSteps) {
  // An eighth of a block is 2, 2 or 1.5 pixels, which doubles hold exactly, so the round trip can
  // be compared with exact equality over -10 to 10 blocks.
  for (int eighths = -80; eighths <= 80; ++eighths) {
    const double blocks = eighths / 8.0;
    const Xyz position{blocks, blocks + 0.5, blocks * 2};
    EXPECT_EQ(pixelsToBlocks(blocksToPixels(position)), position) << blocks;
  }
  EXPECT_EQ(pixelsToBlocks(Xyz{40, 48, 12}), (Xyz{2.5, 3, 1}));
}

}  // namespace
}  // namespace twinnel::world
