/*
 * Checks the floor geometry and texture helpers against one 2 × 3 block floor. It covers the
 * projected top face with its lip and tile rectangle, where tiles line up, and the two front edges
 * drawn for a camera quarter. It also checks which neighbouring walls widen the clip, the clip
 * itself, and the tile texture name chosen for a floor type, planet and dimming. Every geometry
 * call shares kFloorBox and kTopSlab and takes a quarter orientation from camera_orientation.h.
 */
#include <gtest/gtest.h>

#include "render/architecture/floor_geometry.h"
#include "render/architecture/floor_texture.h"
#include "world/error.h"
#include "world/geometry/camera_orientation.h"

namespace twinnel::render {
namespace {

// Two blocks along x, three along y, its top at z 0.
constexpr world::Box kFloorBox{0, 0, -36, 32, 48, 36};
const RenderBox kTopSlab{{32, 48, 10}, {0, 0, 26}};

// Turns screen points into pairs so whole lists can be compared with EXPECT_EQ.
std::vector<std::pair<double, double>> pointsOf(std::span<const world::Xy> points) {
  std::vector<std::pair<double, double>> pairs;
  for (const world::Xy& point : points) pairs.emplace_back(point.x, point.y);
  return pairs;
}

TEST(FloorTopFace, StartsAtTheHighestCornerAndHangsTheLipOffTheLowerEdges) {
  const FloorTopFace face = floorTopFace(kFloorBox, kFloorBox, kTopSlab, world::kQuarterOrientations[0]);
  // The first corner, at y −76, is the highest on screen, and the others follow round the face.
  EXPECT_EQ(pointsOf(face.corners), (std::vector<std::pair<double, double>>{{16, -76}, {-32, -52}, {0, -36}, {48, -60}}));
  // The lip adds points 3 px below the lower corners: −52 becomes −49, −36 becomes −33 and −60
  // becomes −57, between the untouched ends.
  EXPECT_EQ(pointsOf(face.withLip), (std::vector<std::pair<double, double>>{
                                        {16, -76}, {-32, -52}, {-32, -49}, {0, -33}, {48, -57}, {48, -60}}));
  // The tile rectangle spans the corners' x range, −32 to 48, and reaches 8 px beyond their
  // highest and lowest y, −76 and −36.
  EXPECT_EQ(face.tiles, (ScreenRect{-32, -84, 48, -28}));
}

struct TileOriginRow {
  world::Box box;
  world::Box footprint;
  double x;
  double y;
};

class FloorTileOrigin : public ::testing::TestWithParam<TileOriginRow> {};

TEST_P(FloorTileOrigin, LinesTilesUpWithTheWorldsBlocks) {
  const TileOriginRow& row = GetParam();
  // The box is the area drawn and the footprint the floor proper; the second row below makes them
  // differ.
  const FloorTopFace face = floorTopFace(row.box, row.footprint, kTopSlab, world::kQuarterOrientations[0]);
  // Where a block's middle lands, from the rectangle's top left: tile origins repeat every tile.
  EXPECT_DOUBLE_EQ(face.tileOrigin.x, row.x);
  EXPECT_DOUBLE_EQ(face.tileOrigin.y, row.y);
}

// Widening the box by 8 along −y moves the expected origin from (32, 40) to (40, 36), a shift of
// (8, −4).
INSTANTIATE_TEST_SUITE_P(
    Footprints, FloorTileOrigin,
    ::testing::Values(TileOriginRow{kFloorBox, kFloorBox, 32, 40},
                      // Widened half a block under a door on the near side: the grid stays put.
                      TileOriginRow{{0, -8, -36, 32, 56, 36}, kFloorBox, 40, 36}));

struct EdgeRow {
  std::size_t quarter;
  // Per run: the art number, whether mirrored, and the cells' screen positions.
  std::vector<std::tuple<int, bool, std::vector<std::pair<double, double>>>> runs;
};

class FloorFrontEdges : public ::testing::TestWithParam<EdgeRow> {};

TEST_P(FloorFrontEdges, DrawTheTwoSidesFacingTheViewer) {
  const EdgeRow& row = GetParam();
  std::vector<std::tuple<int, bool, std::vector<std::pair<double, double>>>> runs;
  for (const FloorEdgeRun& run : floorFrontEdges(kFloorBox, kTopSlab, world::kQuarterOrientations[row.quarter])) {
    // Each run reports its art number, whether it is mirrored, and one cell per block along its
    // side.
    runs.emplace_back(run.art, run.flipX, pointsOf(run.cells));
  }
  EXPECT_EQ(runs, row.runs);
}

// At quarter 0 the art 6 run has two cells and the art 4 run three, matching the 2 by 3 footprint;
// each cell lies 16 px across and 8 px up from the last.
INSTANTIATE_TEST_SUITE_P(
    Quarters, FloorFrontEdges,
    ::testing::Values(EdgeRow{0, {{6, false, {{0, -36}, {-16, -44}}}, {4, false, {{0, -36}, {16, -44}, {32, -52}}}}},
                      // Turned a quarter: the away and right sides face the viewer, drawn mirrored,
                      // the right side's run starting a block along as the camera reverses y.
                      EdgeRow{1, {{6, true, {{48, -12}, {64, -20}}}, {4, true, {{16, -28}, {32, -20}, {48, -12}}}}}));

// A wall's box and the direction of the floor side it should stand on.
struct NeighbourRow {
  FloorNeighbour neighbour;
  bool stands;
};

class FloorNeighbours : public ::testing::TestWithParam<NeighbourRow> {};

TEST_P(FloorNeighbours, WidenTheClipOnlyWhenStandingOnTheFootprintsEdge) {
  EXPECT_EQ(standsOnFootprintEdge(GetParam().neighbour, kFloorBox), GetParam().stands);
}

// Row 2 stands 16 off the +x face; row 4 is flush with the −y face but meets the floor's x span
// only at its corner, x 32.
INSTANTIATE_TEST_SUITE_P(
    Sides, FloorNeighbours,
    ::testing::Values(NeighbourRow{{{32, 0, 0, 0, 32, 56}, {1, 0, 0}}, true},
                      NeighbourRow{{{48, 0, 0, 0, 32, 56}, {1, 0, 0}}, false},
                      NeighbourRow{{{0, 0, 0, 32, 0, 48}, {0, -1, 0}}, true},
                      NeighbourRow{{{32, 0, 0, 16, 0, 48}, {0, -1, 0}}, false},
                      NeighbourRow{{{0, 48, 0, 32, 16, 56}, {0, 1, 0}}, true}));

TEST(FloorClip, SpansTheFootprintWidenedByTheWallsOnItsEdges) {
  // The +y wall starts at x −32, 32 before the floor does; the +x wall sits at x 100, well off the
  // floor's +x face at 32.
  const std::vector<FloorNeighbour> walls{{{-32, 48, 0, 64, 0, 56}, {0, 1, 0}}, {{100, 0, 0, 0, 16, 56}, {1, 0, 0}}};
  const std::optional<ScreenRect> clip = floorClip(kFloorBox, kFloorBox, walls, world::kQuarterOrientations[0]);
  ASSERT_TRUE(clip.has_value());
  // The footprint spans -32 to 48 on screen; the far wall runs on past its corner, the other
  // wall stands off the edge.
  EXPECT_DOUBLE_EQ(clip->left, -32);
  // The right edge grows from the footprint's 48 to 80, by the 32 the far wall runs past; top and
  // bottom are equal and opposite.
  EXPECT_DOUBLE_EQ(clip->right, 80);
  EXPECT_DOUBLE_EQ(clip->top, -(40 + 36 + 100));
  EXPECT_DOUBLE_EQ(clip->bottom, 40 + 36 + 100);
}

struct TextureRow {
  world::FloorType type;
  world::Planet scenery;
  bool dimmed;
  std::string expected;
};

class FloorTexture : public ::testing::TestWithParam<TextureRow> {};

TEST_P(FloorTexture, NamesThePlanetsTileOrTheDeadlyOne) {
  SpriteTables sheet;
  // Only these two dark frames exist, so only those two names can come back dimmed.
  sheet.frames["egyptus.dark.floor"] = {};
  sheet.frames["generic.dark.floor.deadly"] = {};
  const TextureRow& row = GetParam();
  EXPECT_EQ(floorTextureId(row.type, row.scenery, row.dimmed, sheet), row.expected);
}

// A dark name is used only when the sheet holds it, so dimmed market falls back to market.floor.
// Plain names come back even when the sheet lacks them, and deadly floors ignore the planet.
INSTANTIATE_TEST_SUITE_P(
    Types, FloorTexture,
    ::testing::Values(TextureRow{world::FloorType::standable, world::Planet::market, false, "market.floor"},
                      TextureRow{world::FloorType::standable, world::Planet::market, true, "market.floor"},
                      TextureRow{world::FloorType::standable, world::Planet::egyptus, true, "egyptus.dark.floor"},
                      TextureRow{world::FloorType::standable, world::Planet::egyptus, false, "egyptus.floor"},
                      TextureRow{world::FloorType::deadly, world::Planet::jail, false, "generic.floor.deadly"},
                      TextureRow{world::FloorType::deadly, world::Planet::jail, true, "generic.dark.floor.deadly"}));

TEST(FloorTexture, RefusesFloorsThatAreNotThere) {
  // The message is checked exactly, quoted type name included.
  try {
    floorTextureId(world::FloorType::none, world::Planet::jail, false, {});
    FAIL() << "a floor of type none has no tile";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "floorTextureId called with floorType \"none\"");
  }
}

}  // namespace
}  // namespace twinnel::render
