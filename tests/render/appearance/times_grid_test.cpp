/*
 * Checks layOutGrid and isGrid, which expand a sprite with per-axis repeat counts into GridCells.
 * The tests cover the order cells are listed in for a camera quarter, each cell's screen offset,
 * and how start phases and start entries are spread across cells.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "render/appearance/times_grid.h"
#include "world/geometry/camera_orientation.h"

namespace twinnel::render {
namespace {

std::string cellOrder(const std::vector<GridCell>& cells) {
  std::string order;
  // Joins each cell's i and j digits; indices are 1-based in the expectations and must stay
  // single-digit for the string to read unambiguously.
  for (const GridCell& cell : cells) order += std::to_string(cell.i) + std::to_string(cell.j) + " ";
  return order;
}

// A 3 × 2 grid along x and y, seen from the given camera quarter.
SpriteDescriptor threeByTwoAt(std::size_t quarter) {
  SpriteDescriptor sprite;
  sprite.times = {3, 2, std::nullopt};
  sprite.cameraQuarterAngle = &world::kQuarterOrientations[quarter];
  return sprite;
}

// At the default angle both +x and +y lead up the screen, so the far cells have the high numbers.
TEST(TimesGrid, ListsCellsFarToNearForTheQuarter) {
  std::vector<GridCell> cells;
  // The same cells vector is reused for each call, and the expectations show it then holds only
  // the new layout.
  layOutGrid(threeByTwoAt(0), 0, cells);
  EXPECT_EQ(cellOrder(cells), "32 31 22 21 12 11 ");
  layOutGrid(threeByTwoAt(2), 0, cells);
  EXPECT_EQ(cellOrder(cells), "11 12 21 22 31 32 ");
  layOutGrid(threeByTwoAt(1), 0, cells);
  EXPECT_EQ(cellOrder(cells), "31 32 21 22 11 12 ");
}

TEST(TimesGrid, PlacesEachCellAtItsBlockOffset) {
  std::vector<GridCell> cells;
  SpriteDescriptor tower;
  tower.times = {std::nullopt, std::nullopt, 3};
  layOutGrid(tower, 0, cells);
  ASSERT_EQ(cells.size(), 3u);
  // The third of three cells stacked along z sits 24 px up the screen.
  EXPECT_EQ(cells[2].k, 3);
  EXPECT_EQ(cells[2].offset, (world::Xy{0, -24}));
}

TEST(TimesGrid, SpreadsStartPhasesByTheGoldenRatio) {
  SpriteDescriptor sprite = threeByTwoAt(2);
  sprite.startFramePhase = 0.5;
  std::vector<GridCell> cells;
  layOutGrid(sprite, 0, cells);
  // Cell (2, 2) is number 1 + 1 × 3 = 4.
  EXPECT_DOUBLE_EQ(*cells[3].startFramePhase, std::fmod(0.5 + 4 * 0.618033988749895, 1.0));
  // No cellStartEntryStep was set, so no cell gets a start entry.
  EXPECT_FALSE(cells[3].startEntry);
}

TEST(TimesGrid, StepsBeltCellsThreeEntriesApart) {
  SpriteDescriptor belt = threeByTwoAt(2);
  belt.cellStartEntryStep = 3;
  std::vector<GridCell> cells;
  // With 7 entries, each start entry is the cell number times 3, wrapped: cell 3 gives 9, which
  // wraps to 2, and cell 5 gives 15, which wraps to 1.
  layOutGrid(belt, 7, cells);
  std::vector<std::size_t> entries;
  for (const GridCell& cell : cells) entries.push_back(*cell.startEntry);
  // Cell numbers in this order: 0, 3, 1, 4, 2, 5.
  EXPECT_EQ(entries, (std::vector<std::size_t>{0, 2, 3, 5, 6, 1}));
}

TEST(TimesGrid, IsAGridOnlyWithSomeCountAboveOne) {
  // An empty times, or counts that are all 1, is a single sprite rather than a grid.
  EXPECT_FALSE(isGrid({}));
  EXPECT_FALSE(isGrid({1, 1, 1}));
  EXPECT_TRUE(isGrid({std::nullopt, 2, std::nullopt}));
}

}  // namespace
}  // namespace twinnel::render
