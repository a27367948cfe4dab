#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "world/room/item_handle.h"

namespace twinnel::world {

// A 32-pixel column of the spatial index, by its cell coordinates.
struct CellCoords {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const CellCoords&, const CellCoords&) = default;
  friend auto operator<=>(const CellCoords&, const CellCoords&) = default;
};

// The occupied cells of the spatial index and the items in each: an open-addressing hash from
// cell coordinates to item lists. Coordinates are keyed exactly (no wrap-around), so cells of
// far-flung items never alias cells of the room. Emptied cells leave the table and keep their
// list's memory for the next new cell, so an item travelling across the world neither grows
// the table nor allocates once the table is warm.
class CellTable {
 public:
  // The items in the cell in ascending handle order; empty when the cell is unoccupied.
  std::span<const ItemHandle> itemsAt(CellCoords cell) const;

  // The item must not be in the cell yet.
  void insert(CellCoords cell, ItemHandle item);

  // The item must be in the cell.
  void erase(CellCoords cell, ItemHandle item);

  std::size_t occupiedCellCount() const { return occupiedCells_; }

  // Every occupied cell, in ascending coordinate order (x, then y).
  std::vector<CellCoords> occupiedCells() const;

 private:
  struct Bucket {
    std::uint64_t key = 0;
    std::uint32_t cell = kNoCell;
  };
  static constexpr std::uint32_t kNoCell = ~std::uint32_t{0};

  std::size_t homeOf(std::uint64_t key) const;
  std::size_t probe(std::uint64_t key) const;
  std::size_t findBucket(std::uint64_t key) const;
  std::uint32_t newCell();
  void emptyBucket(std::size_t bucket);
  void growBuckets();

  // The item lists of occupied cells, and the emptied ones waiting for reuse.
  std::vector<std::vector<ItemHandle>> cells_;
  std::vector<std::uint32_t> freeCells_;
  std::vector<Bucket> buckets_;
  unsigned hashShift_ = 64;
  std::size_t occupiedCells_ = 0;
};

}  // namespace twinnel::world
