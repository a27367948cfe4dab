#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/geometry/records.h"
#include "world/room/cell_table.h"
#include "world/room/item_handle.h"

namespace twinnel::world {

// The side of a cell of the spatial index, in pixels. Cells are columns: z is ignored.
inline constexpr double kCellSizePx = 32;

// The smallest and largest occupied cell coordinates, both ends included.
struct CellExtent {
  std::int32_t minX = 0;
  std::int32_t minY = 0;
  std::int32_t maxX = 0;
  std::int32_t maxY = 0;
  friend bool operator==(const CellExtent&, const CellExtent&) = default;
};

// The result of a neighbourhood query: scratch owned by the caller and reused from query to
// query, so that queries allocate nothing once it has grown to the room's size. Items come in
// ascending handle order, each once.
class Neighbourhood {
 public:
  std::span<const ItemHandle> items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

 private:
  friend class SpatialIndex;

  void startQuery(std::size_t handleCount);
  void visit(ItemHandle item);
  void finishQuery();

  std::vector<ItemHandle> items_;
  // One bit per handle, set for the items met by the query in progress and clear between
  // queries. Reading the set bits back yields each item once, already in handle order, for
  // the price of a few words in a room of hundreds of items: cheaper than sorting the items.
  std::vector<std::uint64_t> visited_;
  std::size_t firstVisitedWord_ = 0;
  std::size_t lastVisitedWord_ = 0;
};

// The room's uniform grid of 32 × 32-pixel columns over x and y, through which every overlap
// query of the simulation goes. An item occupies every cell from floor(x / 32) to
// floor((x + xd) / 32) and likewise in y, both ends included: a far edge lying exactly on a cell
// boundary also occupies the next cell.
//
// Not safe for concurrent use: the occupied extent is cached on first request.
class SpatialIndex {
 public:
  // Coordinates beyond the range of cells (and NaN, below) clamp to the outermost cells.
  static std::int32_t worldXToCellX(double x);
  static std::int32_t worldYToCellY(double y);

  // The id only names the item in the failure message.
  void addItem(ItemHandle item, const Box& box, std::string_view id);
  void removeItem(ItemHandle item, std::string_view id);
  // Call after every move or resize of the item.
  void updateItemSpatialIndex(ItemHandle item, const Box& box);

  bool contains(ItemHandle item) const;

  // Every item sharing a cell with the box, except `excluded` (kNoItem to exclude none).
  void getCuboidNeighbourhood(const Box& box, ItemHandle excluded, Neighbourhood& out) const;
  // Every item sharing a cell with the item's indexed box, except the item itself.
  void getItemCuboidNeighbourhood(ItemHandle item, Neighbourhood& out) const;

  // The items in one cell, in ascending handle order; empty when none.
  std::span<const ItemHandle> getCellByCellCoords(std::int32_t cellX, std::int32_t cellY) const;

  // None while the index is empty.
  std::optional<CellExtent> getOccupiedCuboidCellExtent() const;

  std::size_t cellCount() const { return cells_.occupiedCellCount(); }

  // "SpatialIndex (N cells)", then each occupied cell and its items, in cell order.
  std::string debugToString() const;

 private:
  // An item's cells: every cell from min to max, both included.
  struct CellRect {
    CellCoords min;
    CellCoords max;
    friend bool operator==(const CellRect&, const CellRect&) = default;
  };

  static CellRect cellsOf(const Box& box);
  const CellRect& indexedCellsOf(ItemHandle item) const;
  void collectNeighbourhood(const CellRect& cells, ItemHandle excluded, Neighbourhood& out) const;
  void insertIntoCells(ItemHandle item, const CellRect& cells, const CellRect* except);
  void eraseFromCells(ItemHandle item, const CellRect& cells, const CellRect* except);

  CellTable cells_;
  // Per handle, the cells of the item's indexed box, or none when the handle is not in the index.
  std::vector<std::optional<CellRect>> itemCells_;
  mutable std::optional<CellExtent> extent_;
  mutable bool extentStale_ = false;
};

}  // namespace twinnel::world
