/*
 * Checks CellTable, which maps integer cell coordinates to the item handles held in each cell. A
 * cell that never held an item reads as empty. A cell's handles come back sorted by handle,
 * whatever order they were inserted in. occupiedCells lists cells in the same order as a std::map
 * keyed by CellCoords. The last test drives random inserts and erases against such a map and
 * checks that the two agree.
 */
#include "world/room/cell_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace twinnel::world {
namespace {

// Copies the range that itemsAt returns into a vector, so a whole cell can be compared with
// EXPECT_EQ.
std::vector<ItemHandle> itemsAt(const CellTable& table, CellCoords cell) {
  const auto items = table.itemsAt(cell);
  return {items.begin(), items.end()};
}

TEST(CellTable, UnoccupiedCellsAreEmpty) {
  CellTable table;
  EXPECT_TRUE(table.itemsAt({0, 0}).empty());
  table.insert({1, 2}, 5);
  EXPECT_TRUE(table.itemsAt({2, 1}).empty());
  EXPECT_EQ(itemsAt(table, {1, 2}), (std::vector<ItemHandle>{5}));
}

TEST(CellTable, KeepsEachCellsItemsInHandleOrder) {
  CellTable table;
  for (const ItemHandle item : {7u, 1u, 4u, 9u}) {
    table.insert({-3, 3}, item);
  }
  table.erase({-3, 3}, 4);
  EXPECT_EQ(itemsAt(table, {-3, 3}), (std::vector<ItemHandle>{1, 7, 9}));
}

TEST(CellTable, ExtremeCoordinatesAreDistinctCells) {
  constexpr std::int32_t low = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t high = std::numeric_limits<std::int32_t>::max();
  CellTable table;
  table.insert({low, high}, 1);
  table.insert({high, low}, 2);
  table.insert({-1, -1}, 3);
  // Cells are ordered by the first coordinate, then the second. That is why the lowest first
  // coordinate comes first even though its second coordinate is the highest.
  EXPECT_EQ(table.occupiedCells(), (std::vector<CellCoords>{{low, high}, {-1, -1}, {high, low}}));
  EXPECT_EQ(itemsAt(table, {low, high}), (std::vector<ItemHandle>{1}));
}

// Many cells come and go, so probe runs collide, wrap round the table and close up again
// after removals; every cell must stay reachable throughout.
TEST(CellTable, AgreesWithAnOrderedMapUnderChurn) {
  CellTable table;
  std::map<CellCoords, std::set<ItemHandle>> model;
  // A fixed seed, so every run replays the same 30000 steps.
  std::uint64_t state = 99;
  const auto next = [&state](std::uint32_t below) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    // Keeps the high 31 bits of the 64-bit state and reduces them below the bound. Coordinates
    // therefore fall in -20 to 19 and handles in 0 to 5.
    return static_cast<std::uint32_t>(state >> 33) % below;
  };

  for (int step = 0; step < 30000; ++step) {
    const CellCoords cell{static_cast<std::int32_t>(next(40)) - 20, static_cast<std::int32_t>(next(40)) - 20};
    const ItemHandle item = next(6);
    // operator[] creates an empty set for a new cell. The erase below removes it again, so the
    // model's keys stay exactly the occupied cells that occupiedCells must list.
    std::set<ItemHandle>& items = model[cell];
    if (items.contains(item)) {
      table.erase(cell, item);
      items.erase(item);
    } else {
      table.insert(cell, item);
      items.insert(item);
    }
    if (items.empty()) {
      model.erase(cell);
    }
    // The check includes step 0, so it runs 60 times, each over every occupied cell and the cell
    // count.
    if (step % 500 == 0) {
      std::vector<CellCoords> occupied;
      for (const auto& [coords, held] : model) {
        occupied.push_back(coords);
        ASSERT_EQ(itemsAt(table, coords), std::vector<ItemHandle>(held.begin(), held.end())) << "step " << step;
      }
      ASSERT_EQ(table.occupiedCells(), occupied) << "step " << step;
      ASSERT_EQ(table.occupiedCellCount(), model.size()) << "step " << step;
    }
  }
}

}  // namespace
}  // namespace twinnel::world
