/*
 * Tests SpatialIndex, a grid of 32-pixel cells over x and y that maps each cell to the handles of
 * items whose box reaches it, ignoring z. Helpers copy query results into vectors, scan a window
 * of cells, and capture error messages. Parametrised cases pin how pixels floor to cells and which
 * inclusive range of cells a box occupies. Named tests cover errors, updates, far coordinates,
 * neighbourhood order and exclusion, the cached occupied extent, and the debug text. A seeded
 * random run checks every operation against a brute-force model held as a vector of optional
 * boxes.
 */
#include "world/room/spatial_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "world/error.h"

namespace twinnel::world {
namespace {

// Pixel values outside the int32 cell range, and NaN, saturate to these bounds.
constexpr std::int32_t kLowestCell = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighestCell = std::numeric_limits<std::int32_t>::max();

// z plays no part in the index; every box gets the same height.
Box flatBox(double x, double y, double xd, double yd) { return {x, y, 0, xd, yd, 12}; }

// Returns the message of the Error that the action throws, or "(no failure)", so that a mismatch
// shows the actual text.
template <typename Action>
std::string failureOf(Action action) {
  try {
    action();
  } catch (const Error& error) {
    return error.message();
  }
  return "(no failure)";
}

std::vector<ItemHandle> asVector(const Neighbourhood& neighbourhood) {
  return {neighbourhood.begin(), neighbourhood.end()};
}

std::vector<ItemHandle> neighboursOf(const SpatialIndex& index, const Box& box, ItemHandle excluded = kNoItem) {
  Neighbourhood neighbourhood;
  index.getCuboidNeighbourhood(box, excluded, neighbourhood);
  return asVector(neighbourhood);
}

std::vector<ItemHandle> neighboursOfItem(const SpatialIndex& index, ItemHandle item) {
  Neighbourhood neighbourhood;
  index.getItemCuboidNeighbourhood(item, neighbourhood);
  return asVector(neighbourhood);
}

std::vector<ItemHandle> itemsIn(const SpatialIndex& index, std::int32_t cellX, std::int32_t cellY) {
  const auto items = index.getCellByCellCoords(cellX, cellY);
  return {items.begin(), items.end()};
}

// The cells of a window around the origin that hold the item.
std::vector<CellCoords> cellsHolding(const SpatialIndex& index, ItemHandle item) {
  std::vector<CellCoords> cells;
  for (std::int32_t x = -6; x <= 6; ++x) {
    for (std::int32_t y = -6; y <= 6; ++y) {
      for (const ItemHandle held : index.getCellByCellCoords(x, y)) {
        if (held == item) {
          cells.push_back({x, y});
        }
      }
    }
  }
  return cells;
}

// Lists the inclusive rectangle x-major, the same order in which cellsHolding scans, so the two
// vectors compare equal.
std::vector<CellCoords> cellRange(CellCoords min, CellCoords max) {
  std::vector<CellCoords> cells;
  for (std::int32_t x = min.x; x <= max.x; ++x) {
    for (std::int32_t y = min.y; y <= max.y; ++y) {
      cells.push_back({x, y});
    }
  }
  return cells;
}

struct CellOfPixelCase {
  double pixels;
  std::int32_t cell;
};

class WorldToCellTest : public ::testing::TestWithParam<CellOfPixelCase> {};

// Flooring, not truncation: -0.001 goes to cell -1, -32 is exactly -1 and -32.5 is -2.
// Out-of-range values clamp, with infinity going high and NaN going to the lowest cell.
TEST_P(WorldToCellTest, FloorsPixelsOverThirtyTwoOnBothAxes) {
  EXPECT_EQ(SpatialIndex::worldXToCellX(GetParam().pixels), GetParam().cell);
  EXPECT_EQ(SpatialIndex::worldYToCellY(GetParam().pixels), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, WorldToCellTest,
    ::testing::Values(CellOfPixelCase{0, 0}, CellOfPixelCase{31.999, 0}, CellOfPixelCase{32, 1},
                      CellOfPixelCase{63.9, 1}, CellOfPixelCase{64, 2}, CellOfPixelCase{-0.001, -1},
                      CellOfPixelCase{-32, -1}, CellOfPixelCase{-32.5, -2}, CellOfPixelCase{-64, -2},
                      CellOfPixelCase{1e12, kHighestCell}, CellOfPixelCase{-1e12, kLowestCell},
                      CellOfPixelCase{std::numeric_limits<double>::infinity(), kHighestCell},
                      CellOfPixelCase{std::numeric_limits<double>::quiet_NaN(), kLowestCell}));

struct OccupiedCellsCase {
  Box box;
  CellCoords min;
  CellCoords max;
};

class OccupiedCellsTest : public ::testing::TestWithParam<OccupiedCellsCase> {};

// The far edge x + xd counts as inside. For example, 0 + 32 = 32 floors to cell 1, so a 32-wide
// box at 0 spans cells 0..1.
TEST_P(OccupiedCellsTest, ItemOccupiesEveryCellFromNearToFarEdgeInclusive) {
  SpatialIndex index;
  index.addItem(0, GetParam().box, "item");
  EXPECT_EQ(cellsHolding(index, 0), cellRange(GetParam().min, GetParam().max));
}

// For example, (40, 8, 64, 8) runs from 40 to 104, giving cells 1..3. (-33, 0, 2, 0) runs from -33
// to -31, giving cells -2..-1. A zero depth still occupies one cell.
INSTANTIATE_TEST_SUITE_P(
    Boxes, OccupiedCellsTest,
    ::testing::Values(
        // The far edge on a cell boundary occupies the next cell too.
        OccupiedCellsCase{flatBox(0, 0, 32, 32), {0, 0}, {1, 1}},
        OccupiedCellsCase{flatBox(0, 0, 16, 16), {0, 0}, {0, 0}},
        OccupiedCellsCase{flatBox(16, 16, 16, 16), {0, 0}, {1, 1}},
        OccupiedCellsCase{flatBox(0, 0, 31.999, 0), {0, 0}, {0, 0}},
        OccupiedCellsCase{flatBox(40, 8, 64, 8), {1, 0}, {3, 0}},
        // Out-of-bounds slabs and walls lie at negative coordinates.
        OccupiedCellsCase{flatBox(-64, -64, 16, 16), {-2, -2}, {-2, -2}},
        OccupiedCellsCase{flatBox(-16, -16, 16, 16), {-1, -1}, {0, 0}},
        OccupiedCellsCase{flatBox(-33, 0, 2, 0), {-2, 0}, {-1, 0}},
        OccupiedCellsCase{flatBox(-0.5, 31.5, 0.25, 0.25), {-1, 0}, {-1, 0}}));

// Boxes at z 0 and z 500 share cell (0, 0), and the cell lists them in handle order.
TEST(SpatialIndex, IgnoresZ) {
  SpatialIndex index;
  index.addItem(0, {0, 0, 0, 16, 16, 12}, "floor");
  index.addItem(1, {0, 0, 500, 16, 16, 12}, "block");
  EXPECT_EQ(itemsIn(index, 0, 0), (std::vector<ItemHandle>{0, 1}));
}

// The second add would land in cell (3, 0); that cell staying empty shows the first box was kept.
TEST(SpatialIndex, AddingAnItemTwiceFailsAndKeepsTheFirstBox) {
  SpatialIndex index;
  index.addItem(3, flatBox(0, 0, 16, 16), "wall.3");
  EXPECT_EQ(failureOf([&] { index.addItem(3, flatBox(100, 0, 16, 16), "wall.3"); }),
            "Item wall.3 is already in the spatial index");
  EXPECT_EQ(itemsIn(index, 0, 0), (std::vector<ItemHandle>{3}));
  EXPECT_TRUE(itemsIn(index, 3, 0).empty());
}

// Both removal before any add and a second removal fail, with the item's id in the message.
TEST(SpatialIndex, RemovingAnItemNotInTheIndexFails) {
  SpatialIndex index;
  EXPECT_EQ(failureOf([&] { index.removeItem(7, "block.7"); }), "Item block.7 is not in the spatial index");
  index.addItem(7, flatBox(0, 0, 16, 16), "block.7");
  index.removeItem(7, "block.7");
  EXPECT_EQ(failureOf([&] { index.removeItem(7, "block.7"); }), "Item block.7 is not in the spatial index");
}

// Update and item queries on an unknown handle fail with a shorter message that carries no id.
TEST(SpatialIndex, UpdatingOrQueryingAnItemNotInTheIndexFails) {
  SpatialIndex index;
  Neighbourhood neighbourhood;
  EXPECT_EQ(failureOf([&] { index.updateItemSpatialIndex(2, flatBox(0, 0, 1, 1)); }), "Item not in index");
  EXPECT_EQ(failureOf([&] { index.getItemCuboidNeighbourhood(2, neighbourhood); }), "Item not in index");
  index.addItem(2, flatBox(0, 0, 16, 16), "monster");
  index.removeItem(2, "monster");
  EXPECT_EQ(failureOf([&] { index.updateItemSpatialIndex(2, flatBox(0, 0, 1, 1)); }), "Item not in index");
}

// A cell count of 0 shows that emptied cells are dropped. The reused handle then holds only its
// new cell, 96 / 32 = 3.
TEST(SpatialIndex, RemovedItemLeavesItsCellsAndItsHandleCanBeReused) {
  SpatialIndex index;
  index.addItem(0, flatBox(0, 0, 32, 16), "pickup");
  index.removeItem(0, "pickup");
  EXPECT_FALSE(index.contains(0));
  EXPECT_EQ(index.cellCount(), 0u);
  index.addItem(0, flatBox(96, 96, 16, 16), "particle");
  EXPECT_TRUE(index.contains(0));
  EXPECT_EQ(cellsHolding(index, 0), (std::vector<CellCoords>{{3, 3}}));
}

TEST(SpatialIndex, UpdateMovesAnItemBetweenCells) {
  SpatialIndex index;
  index.addItem(0, flatBox(0, 0, 16, 16), "ball");
  index.addItem(1, flatBox(0, 0, 16, 16), "floor");

  index.updateItemSpatialIndex(0, flatBox(100, 0, 16, 16));
  EXPECT_EQ(cellsHolding(index, 0), (std::vector<CellCoords>{{3, 0}}));
  EXPECT_EQ(itemsIn(index, 0, 0), (std::vector<ItemHandle>{1}));
  // With the floor excluded, the old cell yields nothing, so the ball has left it.
  EXPECT_TRUE(neighboursOf(index, flatBox(0, 0, 16, 16), 1).empty());

  // Straddling two cells, then back into one of them: each cell holds the item once.
  index.updateItemSpatialIndex(0, flatBox(24, 0, 16, 16));
  // x from 24 to 40 straddles cells 0 and 1.
  EXPECT_EQ(cellsHolding(index, 0), (std::vector<CellCoords>{{0, 0}, {1, 0}}));
  index.updateItemSpatialIndex(0, flatBox(40, 0, 16, 16));
  EXPECT_EQ(cellsHolding(index, 0), (std::vector<CellCoords>{{1, 0}}));
  // The two cells are cell 0, still holding the floor, and cell 1, holding the ball; cell 3 was
  // dropped when the ball left it.
  EXPECT_EQ(index.cellCount(), 2u);
}

TEST(SpatialIndex, FarAwayCellsDoNotAliasRoomCells) {
  SpatialIndex index;
  // 2^16 cells away: the same cell under 16-bit key packing.
  index.addItem(0, flatBox(65536.0 * 32, 65536.0 * 32, 16, 16), "thrown");
  // A query at the origin must not see item 0, though its cell differs from cell 0 only by 2^16 on
  // each axis.
  index.addItem(1, flatBox(0, 0, 16, 16), "floor");
  EXPECT_EQ(neighboursOf(index, flatBox(0, 0, 16, 16)), (std::vector<ItemHandle>{1}));
  EXPECT_EQ(itemsIn(index, 65536, 65536), (std::vector<ItemHandle>{0}));
}

TEST(Neighbourhood, IsEmptyInAnEmptyIndex) {
  EXPECT_TRUE(neighboursOf(SpatialIndex{}, flatBox(0, 0, 16, 16)).empty());
}

// Three items share one cell. Exclusion is by handle, and an item query excludes the item itself.
TEST(Neighbourhood, LeavesOutTheExcludedItem) {
  SpatialIndex index;
  for (ItemHandle item = 0; item < 3; ++item) {
    index.addItem(item, flatBox(4, 4, 8, 8), "stacked");
  }
  EXPECT_EQ(neighboursOf(index, flatBox(0, 0, 16, 16), 1), (std::vector<ItemHandle>{0, 2}));
  EXPECT_EQ(neighboursOf(index, flatBox(0, 0, 16, 16), kNoItem), (std::vector<ItemHandle>{0, 1, 2}));
  EXPECT_EQ(neighboursOfItem(index, 2), (std::vector<ItemHandle>{0, 1}));
}

TEST(Neighbourhood, HoldsItemsOfEverySharedCellOnceInHandleOrder) {
  SpatialIndex index;
  index.addItem(9, flatBox(40, 40, 8, 8), "in cell (1, 1)");
  index.addItem(5, flatBox(0, 40, 8, 8), "in cell (0, 1)");
  index.addItem(2, flatBox(-32, -32, 128, 128), "over every cell of the query");
  // Its far edge at x = 0 puts it in cell 0, though it does not reach the query box.
  index.addItem(4, flatBox(-16, 0, 16, 16), "touching from the left");
  index.addItem(7, flatBox(64, 0, 8, 8), "in cell (2, 0)");
  // The query spans cells 0..1 on both axes. Item 7 sits in cell 2 and is left out. Item 2 covers
  // many cells but appears once, and the result is sorted by handle, not by order of addition.
  EXPECT_EQ(neighboursOf(index, flatBox(0, 0, 32, 32)), (std::vector<ItemHandle>{2, 4, 5, 9}));
}

// The item query uses the box stored in the index, so after the update it sees the floor at x 200.
TEST(Neighbourhood, ItemQueryUsesTheIndexedBox) {
  SpatialIndex index;
  index.addItem(0, flatBox(0, 0, 16, 16), "character");
  index.addItem(1, flatBox(0, 0, 16, 16), "floor here");
  index.addItem(2, flatBox(200, 0, 16, 16), "floor there");
  EXPECT_EQ(neighboursOfItem(index, 0), (std::vector<ItemHandle>{1}));
  index.updateItemSpatialIndex(0, flatBox(200, 0, 16, 16));
  EXPECT_EQ(neighboursOfItem(index, 0), (std::vector<ItemHandle>{2}));
}

// Each query clears the output before filling it, so a repeat does not double the entries and a
// miss leaves it empty.
TEST(Neighbourhood, ScratchIsRefilledByEveryQuery) {
  SpatialIndex index;
  index.addItem(0, flatBox(0, 0, 16, 16), "floor");
  index.addItem(1, flatBox(0, 0, 16, 16), "block");
  Neighbourhood neighbourhood;
  index.getCuboidNeighbourhood(flatBox(0, 0, 16, 16), kNoItem, neighbourhood);
  EXPECT_EQ(neighbourhood.size(), 2u);
  index.getCuboidNeighbourhood(flatBox(0, 0, 16, 16), kNoItem, neighbourhood);
  EXPECT_EQ(asVector(neighbourhood), (std::vector<ItemHandle>{0, 1}));
  index.getCuboidNeighbourhood(flatBox(500, 500, 16, 16), kNoItem, neighbourhood);
  EXPECT_TRUE(neighbourhood.empty());
}

TEST(OccupiedCellExtent, IsNoneWhileEmpty) {
  SpatialIndex index;
  EXPECT_EQ(index.getOccupiedCuboidCellExtent(), std::nullopt);
}

TEST(OccupiedCellExtent, FollowsEveryAdditionRemovalAndUpdate) {
  SpatialIndex index;
  index.addItem(0, flatBox(0, 0, 32, 32), "floor");
  EXPECT_EQ(index.getOccupiedCuboidCellExtent(), (CellExtent{0, 0, 1, 1}));
  // Asked again without a change: the cached answer.
  EXPECT_EQ(index.getOccupiedCuboidCellExtent(), (CellExtent{0, 0, 1, 1}));

  index.addItem(1, flatBox(-64, 96, 16, 16), "out of bounds");
  EXPECT_EQ(index.getOccupiedCuboidCellExtent(), (CellExtent{-2, 0, 1, 3}));

  index.updateItemSpatialIndex(1, flatBox(320, 0, 16, 16));
  // Moving item 1 to x 320 (cell 10) shrinks the extent back on the left and stretches it to the
  // right.
  EXPECT_EQ(index.getOccupiedCuboidCellExtent(), (CellExtent{0, 0, 10, 1}));

  index.removeItem(0, "floor");
  EXPECT_EQ(index.getOccupiedCuboidCellExtent(), (CellExtent{10, 0, 10, 0}));

  index.removeItem(1, "out of bounds");
  EXPECT_EQ(index.getOccupiedCuboidCellExtent(), std::nullopt);
}

// Cells are printed in coordinate order, with handles ascending even though handle 1 was added
// first.
TEST(SpatialIndexDebugText, ListsTheCellCountThenEachCellInOrder) {
  SpatialIndex index;
  EXPECT_EQ(index.debugToString(), "SpatialIndex (0 cells)\n");
  index.addItem(1, flatBox(16, 0, 16, 16), "b");
  index.addItem(0, flatBox(0, 0, 16, 16), "a");
  EXPECT_EQ(index.debugToString(), "SpatialIndex (2 cells)\n  (0, 0): 0 1\n  (1, 0): 1\n");
}

// A fixed pseudo-random sequence, so that a failure replays exactly.
class Lcg {
 public:
  // A 64-bit linear congruential generator. next keeps the top 31 bits of the state.
  explicit Lcg(std::uint64_t seed) : state_(seed) {}
  std::uint32_t next() {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  // Inclusive at both ends; for example, between(0, 4) yields one of 0 to 4.
  std::int32_t between(std::int32_t low, std::int32_t high) {
    return low + static_cast<std::int32_t>(next() % static_cast<std::uint32_t>(high - low + 1));
  }

 private:
  std::uint64_t state_;
};

// Coordinates on an 8-pixel grid often fall on cell boundaries; now and then one is far away.
Box randomBox(Lcg& random) {
  // One box in twenty gets an x up to 200000 pixels away, reaching cells far outside the room.
  const bool farAway = random.between(0, 19) == 0;
  // The optional half-pixel offset puts some edges just off a cell boundary.
  const double x = farAway ? random.between(-200000, 200000) : 8.0 * random.between(-16, 80) + 0.5 * random.between(0, 1);
  const double y = 8.0 * random.between(-16, 80);
  // Widths of 0..80 in steps of 8 and depths of 0..80 in steps of 4, zero included.
  return {x, y, 0, 8.0 * random.between(0, 10), 4.0 * random.between(0, 20), 12};
}

struct ModelRect {
  std::int64_t minX, minY, maxX, maxY;
};

// Computes a box's cells directly with floor, in 64-bit, independently of SpatialIndex.
ModelRect modelCellsOf(const Box& box) {
  return {static_cast<std::int64_t>(std::floor(box.x / 32)), static_cast<std::int64_t>(std::floor(box.y / 32)),
          static_cast<std::int64_t>(std::floor((box.x + box.xd) / 32)),
          static_cast<std::int64_t>(std::floor((box.y + box.yd) / 32))};
}

// Inclusive rectangle intersection, because boxes that share even a boundary cell are neighbours.
bool shareACell(const ModelRect& a, const ModelRect& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Collects handles in ascending order, the same order the index returns.
std::vector<ItemHandle> bruteForceNeighbours(const std::vector<std::optional<Box>>& model, const Box& box,
                                             ItemHandle excluded) {
  std::vector<ItemHandle> items;
  for (ItemHandle item = 0; item < model.size(); ++item) {
    if (model[item] && item != excluded && shareACell(modelCellsOf(*model[item]), modelCellsOf(box))) {
      items.push_back(item);
    }
  }
  return items;
}

// The union of every present box's cell rectangle, or nullopt when no box is present.
std::optional<CellExtent> bruteForceExtent(const std::vector<std::optional<Box>>& model) {
  std::optional<CellExtent> extent;
  for (const std::optional<Box>& box : model) {
    if (!box) {
      continue;
    }
    const ModelRect cells = modelCellsOf(*box);
    const CellExtent one{static_cast<std::int32_t>(cells.minX), static_cast<std::int32_t>(cells.minY),
                         static_cast<std::int32_t>(cells.maxX), static_cast<std::int32_t>(cells.maxY)};
    extent = extent ? CellExtent{std::min(extent->minX, one.minX), std::min(extent->minY, one.minY),
                                 std::max(extent->maxX, one.maxX), std::max(extent->maxY, one.maxY)}
                    : one;
  }
  return extent;
}

// Uses 300 handles over 20000 steps. Choice 0 adds or removes an item, 1 and 2 move a present one,
// 3 runs a free query with optional exclusion, and 4 runs an item query.
TEST(SpatialIndexCrossCheck, AgreesWithBruteForceOverRandomOperations) {
  constexpr ItemHandle kHandles = 300;
  Lcg random(20240611);
  SpatialIndex index;
  std::vector<std::optional<Box>> model(kHandles);
  Neighbourhood neighbourhood;

  for (int step = 0; step < 20000; ++step) {
    const auto item = static_cast<ItemHandle>(random.between(0, kHandles - 1));
    switch (random.between(0, 4)) {
      case 0:
        if (model[item]) {
          index.removeItem(item, "random");
          model[item].reset();
        } else {
          model[item] = randomBox(random);
          index.addItem(item, *model[item], "random");
        }
        break;
      case 1:
      case 2:
        if (model[item]) {
          model[item] = randomBox(random);
          index.updateItemSpatialIndex(item, *model[item]);
        }
        break;
      case 3: {
        const Box query = randomBox(random);
        const ItemHandle excluded = random.between(0, 1) == 0 ? kNoItem : item;
        index.getCuboidNeighbourhood(query, excluded, neighbourhood);
        ASSERT_EQ(asVector(neighbourhood), bruteForceNeighbours(model, query, excluded)) << "step " << step;
        break;
      }
      default:
        if (model[item]) {
          index.getItemCuboidNeighbourhood(item, neighbourhood);
          ASSERT_EQ(asVector(neighbourhood), bruteForceNeighbours(model, *model[item], item)) << "step " << step;
        }
        break;
    }
    // Every 97 steps the run also checks the occupied extent and the contents of one random cell.
    if (step % 97 == 0) {
      ASSERT_EQ(index.getOccupiedCuboidCellExtent(), bruteForceExtent(model)) << "step " << step;
      const CellCoords cell{random.between(-4, 22), random.between(-4, 22)};
      // A box from 1 to 31 inside the cell maps to exactly that cell, so the brute-force
      // neighbours of that box are the cell's expected contents.
      const Box cellInterior = flatBox(cell.x * 32.0 + 1, cell.y * 32.0 + 1, 30, 30);
      ASSERT_EQ(itemsIn(index, cell.x, cell.y), bruteForceNeighbours(model, cellInterior, kNoItem)) << "step " << step;
    }
  }
}

}  // namespace
}  // namespace twinnel::world
