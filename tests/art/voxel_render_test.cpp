/*
 * Tests the voxel renderer and its helpers. renderVoxels and drawVoxels turn a VoxelModel's solid
 * cells into a picture with a separate colour per face. turnedQuarters rotates a model, and
 * outlineSilhouette recolours a shape's rim. gridPicture builds a picture from text rows through a
 * legend. Three distinct opaque colours stand for the top, left and right faces, so each pixel
 * shows which face covered it, while kNone, a value-initialised Rgba, is what an untouched pixel
 * reads as.
 */
#include <gtest/gtest.h>

#include "art/core/pixel_grid.h"
#include "art/core/voxel_render.h"
#include "world/error.h"

namespace twinnel::art {
namespace {

constexpr Rgba kTop{200, 0, 0, 255};
constexpr Rgba kLeft{0, 200, 0, 255};
constexpr Rgba kRight{0, 0, 200, 255};
constexpr Rgba kNone{};

RgbaImage renderedBlock() {
  // Every cell of the 16 by 16 by 12 model gets the same three face colours, so the colour
  // boundaries in the picture are the box's projected edges.
  VoxelModel block(16, 16, 12);
  block.fill({0, 0, 0, 16, 16, 12}, {kTop, kLeft, kRight});
  return renderVoxels(block, {32, 28, std::nullopt});
}

struct PixelCase {
  int x;
  int y;
  Rgba expected;
};

// A block drawn at the bottom centre of its 32 x 28 frame fills the hexagon its box projects to:
// the top face above, the -y face on the left and the -x face on the right.
TEST(VoxelRender, BlockFillsItsProjectedHexagon) {
  const RgbaImage picture = renderedBlock();
  // The cases pin the hexagon's outline. Column 0 is covered at row 14 but not at rows 5 or 22,
  // and the bottom row splits between left and right at columns 15 and 16. The top face reaches
  // row 0 at column 15, and all four frame corners stay empty.
  for (const PixelCase testCase : {PixelCase{16, 8, kTop}, PixelCase{8, 20, kLeft}, PixelCase{24, 20, kRight},
                                   PixelCase{0, 14, kLeft}, PixelCase{31, 14, kRight}, PixelCase{15, 27, kLeft},
                                   PixelCase{16, 27, kRight}, PixelCase{15, 0, kTop}, PixelCase{0, 0, kNone},
                                   PixelCase{31, 0, kNone}, PixelCase{0, 27, kNone}, PixelCase{31, 27, kNone},
                                   PixelCase{0, 5, kNone}, PixelCase{0, 22, kNone}}) {
    EXPECT_EQ(picture.at(testCase.x, testCase.y), testCase.expected) << "at " << testCase.x << ", " << testCase.y;
  }
}

TEST(VoxelRender, NearerCellsHideFartherOnes) {
  VoxelModel model(4, 4, 2);
  // The whole lower layer is drawn with kRight alone, so any kTop pixel can only come from the
  // single raised cell.
  model.fill({0, 0, 0, 4, 4, 1}, flat(kRight));
  model.set(0, 0, 1, flat(kTop));  // the cell nearest the viewer, on top
  RgbaImage picture(16, 16);
  drawVoxels(picture, model, {8, 12});
  // Its top face lands just above the near corner, over the layer beneath.
  EXPECT_EQ(picture.at(7, 10), kTop);
  // Both pixels sit on either side of the near corner's column; if farther or lower cells were
  // painted after nearer ones, they would read kRight.
  EXPECT_EQ(picture.at(8, 10), kTop);
}

TEST(VoxelRender, OffsetMovesTheModelAsTheWorldWould) {
  VoxelModel cell(1, 1, 1);
  cell.set(0, 0, 0, flat(kTop));
  RgbaImage atOrigin(16, 16);
  drawVoxels(atOrigin, cell, {8, 8});
  RgbaImage raised(16, 16);
  // Raising the model by 3 in its last offset must move every pixel up exactly 3 rows.
  drawVoxels(raised, cell, {8, 8}, 0, 0, 3);
  // Rows are compared from 3 on, since the top 3 rows of atOrigin would land above the raised
  // picture.
  for (int y = 3; y < 16; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(raised.at(x, y - 3), atOrigin.at(x, y)) << x << ", " << y;
}

TEST(VoxelModel, QuarterTurnsMoveCellsRoundAndFourComeBack) {
  VoxelModel model(3, 2, 1);
  model.set(0, 0, 0, flat(kTop));
  // Turning once swaps the sizes from 3 by 2 to 2 by 3, and the cell at (0,0) ends up at (1,0) of
  // the new grid.
  const VoxelModel once = model.turnedQuarters(1);
  ASSERT_EQ(once.sizeX(), 2);
  ASSERT_EQ(once.sizeY(), 3);
  EXPECT_TRUE(once.solid(1, 0, 0));
  const VoxelModel fourTimes = model.turnedQuarters(4);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(fourTimes.solid(x, y, 0), model.solid(x, y, 0));
  // A turn of -3 must match a single turn, so turn counts wrap round the four orientations in both
  // directions.
  const VoxelModel threeBack = model.turnedQuarters(-3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(threeBack.solid(x, y, 0), once.solid(x, y, 0));
}

TEST(VoxelRender, OutlineTakesTheRimWithoutGrowing) {
  RgbaImage picture(5, 5);
  for (int y = 1; y < 4; ++y)
    for (int x = 1; x < 4; ++x) picture.set(x, y, kTop);
  // The 3 by 3 square's eight border pixels take the outline colour and its centre keeps kTop.
  // Pixels outside it, such as (0,2), stay empty, so the shape keeps its size.
  outlineSilhouette(picture, kLeft);
  EXPECT_EQ(picture.at(2, 2), kTop);
  EXPECT_EQ(picture.at(1, 1), kLeft);
  EXPECT_EQ(picture.at(3, 2), kLeft);
  EXPECT_EQ(picture.at(0, 2), kNone);
}

TEST(PixelGrid, DrawsByLegendAndRefusesUnknownKeys) {
  const Legend legend{{'r', kTop}};
  // The legend maps 'r' to kTop, and '.' leaves (1,0) empty. The second row's 'r' at index 1 lands
  // at (1,1).
  const RgbaImage picture = gridPicture({3, 2, std::nullopt}, {"r.r", " r"}, legend);
  EXPECT_EQ(picture.at(0, 0), kTop);
  EXPECT_EQ(picture.at(1, 0), kNone);
  EXPECT_EQ(picture.at(1, 1), kTop);
  // 'x' has no legend entry, so gridPicture throws Error rather than leaving that pixel empty.
  EXPECT_THROW(gridPicture({3, 1, std::nullopt}, {"rx"}, legend), Error);
}

}  // namespace
}  // namespace twinnel::art
