/*
 * Maps item boxes onto a grid of square columns and answers which items share cells with a box.
 * Each indexed handle records the cell rectangle it was filed under, so removal touches exactly
 * those cells and a move touches only the cells that differ. Queries fill a caller-owned
 * Neighbourhood through startQuery, visit and finishQuery, in that order; a bitset drops
 * duplicates and yields handle order. The occupied extent is recomputed lazily from the recorded
 * rectangles after any add, remove or cell-changing move marks it stale.
 */
#include "world/room/spatial_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <sstream>

#include "world/error.h"

namespace twinnel::world {

namespace {

std::int32_t worldToCell(double pixels) {
  constexpr double lowest = std::numeric_limits<std::int32_t>::min();
  constexpr double highest = std::numeric_limits<std::int32_t>::max();
  // Example: x = -1 gives floor(-1 / 32) = -1, x = 63.99 gives cell 1 and x = 64 gives cell 2.
  const double cell = std::floor(pixels / kCellSizePx);
  // Written so that NaN fails the first test: converting it, or anything out of range, to an
  // integer would be undefined.
  if (!(cell > lowest)) {
    return std::numeric_limits<std::int32_t>::min();
  }
  // The comparison is done in double, so a value at or past the top clamps without ever being
  // converted out of range.
  if (cell >= highest) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(cell);
}

// 64-bit counters, so that a rectangle reaching the last cell cannot overflow.
template <typename Rect, typename Visit>
void forEachCell(const Rect& rect, Visit visit) {
  // Visits every y for each x in turn; a rectangle whose min exceeds its max visits nothing.
  for (std::int64_t x = rect.min.x; x <= rect.max.x; ++x) {
    for (std::int64_t y = rect.min.y; y <= rect.max.y; ++y) {
      visit(CellCoords{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
    }
  }
}

template <typename Rect>
bool covers(const Rect& rect, CellCoords cell) {
  // Lets insert and erase skip the cells an old and a new rectangle have in common.
  return rect.min.x <= cell.x && cell.x <= rect.max.x && rect.min.y <= cell.y && cell.y <= rect.max.y;
}

}  // namespace

void Neighbourhood::startQuery(std::size_t handleCount) {
  items_.clear();
  // Example: 130 handles need (130 + 63) / 64 = 3 words. The vector only grows, and the words in
  // use were cleared by the previous finishQuery.
  const std::size_t words = (handleCount + 63) / 64;
  if (visited_.size() < words) {
    visited_.resize(words, 0);
  }
  // An empty range until the first visit.
  firstVisitedWord_ = std::numeric_limits<std::size_t>::max();
  lastVisitedWord_ = 0;
}

void Neighbourhood::visit(ItemHandle item) {
  const std::size_t word = item / 64;
  // Setting a bit that is already set changes nothing, which is how an item found in several cells
  // ends up listed once.
  visited_[word] |= std::uint64_t{1} << (item % 64);
  firstVisitedWord_ = std::min(firstVisitedWord_, word);
  lastVisitedWord_ = std::max(lastVisitedWord_, word);
}

// Collects the visited items and clears their bits for the next query.
void Neighbourhood::finishQuery() {
  // After a query with no visits, first is the maximum and last is 0, so this loop does not run.
  for (std::size_t word = firstVisitedWord_; word <= lastVisitedWord_; ++word) {
    // bits &= bits - 1 drops the lowest set bit and countr_zero gives its position. Example: word
    // 1 holding 0b101 yields handles 64 and 66.
    for (std::uint64_t bits = visited_[word]; bits != 0; bits &= bits - 1) {
      items_.push_back(static_cast<ItemHandle>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
    }
    // Clearing only the visited words keeps the cost tied to the range touched, not to the whole
    // bitset.
    visited_[word] = 0;
  }
}

std::int32_t SpatialIndex::worldXToCellX(double x) { return worldToCell(x); }
std::int32_t SpatialIndex::worldYToCellY(double y) { return worldToCell(y); }

SpatialIndex::CellRect SpatialIndex::cellsOf(const Box& box) {
  // The far corner uses x + xd, so a box at x = 0 with xd = 32 spans cells 0 and 1.
  return {{worldXToCellX(box.x), worldYToCellY(box.y)},
          {worldXToCellX(box.x + box.xd), worldYToCellY(box.y + box.yd)}};
}

bool SpatialIndex::contains(ItemHandle item) const {
  // A handle past the end of the table was never added.
  return item < itemCells_.size() && itemCells_[item].has_value();
}

const SpatialIndex::CellRect& SpatialIndex::indexedCellsOf(ItemHandle item) const {
  if (!contains(item)) {
    throw Error("Item not in index");
  }
  return *itemCells_[item];
}

void SpatialIndex::addItem(ItemHandle item, const Box& box, std::string_view id) {
  if (contains(item)) {
    throw Error("Item " + std::string(id) + " is already in the spatial index");
  }
  if (item >= itemCells_.size()) {
    // Grows the table up to this handle; any handles in between stay empty.
    itemCells_.resize(std::size_t{item} + 1);
  }
  const CellRect cells = cellsOf(box);
  insertIntoCells(item, cells, nullptr);
  itemCells_[item] = cells;
  // Any change marks the cached extent for recomputation on its next request.
  extentStale_ = true;
}

void SpatialIndex::removeItem(ItemHandle item, std::string_view id) {
  if (!contains(item)) {
    throw Error("Item " + std::string(id) + " is not in the spatial index");
  }
  eraseFromCells(item, *itemCells_[item], nullptr);
  itemCells_[item].reset();
  extentStale_ = true;
}

void SpatialIndex::updateItemSpatialIndex(ItemHandle item, const Box& box) {
  // Throws before anything changes when the item is not indexed. Taken as a copy because the
  // item's entry is overwritten below.
  const CellRect before = indexedCellsOf(item);
  const CellRect after = cellsOf(box);
  // Most moves stay within the item's cells.
  if (after == before) {
    return;
  }
  // Only the cells entered or left change, so cells the item stays in keep it untouched.
  eraseFromCells(item, before, &after);
  // Erasing skips the new cells and inserting skips the old, so cells in both keep their single
  // entry.
  insertIntoCells(item, after, &before);
  itemCells_[item] = after;
  extentStale_ = true;
}

void SpatialIndex::insertIntoCells(ItemHandle item, const CellRect& cells, const CellRect* except) {
  forEachCell(cells, [&](CellCoords cell) {
    if (except == nullptr || !covers(*except, cell)) {
      cells_.insert(cell, item);
    }
  });
}

void SpatialIndex::eraseFromCells(ItemHandle item, const CellRect& cells, const CellRect* except) {
  forEachCell(cells, [&](CellCoords cell) {
    if (except == nullptr || !covers(*except, cell)) {
      cells_.erase(cell, item);
    }
  });
}

void SpatialIndex::getCuboidNeighbourhood(const Box& box, ItemHandle excluded, Neighbourhood& out) const {
  collectNeighbourhood(cellsOf(box), excluded, out);
}

void SpatialIndex::getItemCuboidNeighbourhood(ItemHandle item, Neighbourhood& out) const {
  // Uses the cells recorded at the item's last add or update, not its current box, and throws when
  // the item is not indexed.
  collectNeighbourhood(indexedCellsOf(item), item, out);
}

void SpatialIndex::collectNeighbourhood(const CellRect& cells, ItemHandle excluded, Neighbourhood& out) const {
  // Sized by the handle table, so every handle that can be stored in a cell has a bit.
  out.startQuery(itemCells_.size());
  forEachCell(cells, [&](CellCoords cell) {
    // An item lying in several queried cells is visited in each; the bitset keeps one copy.
    for (const ItemHandle item : cells_.itemsAt(cell)) {
      if (item != excluded) {
        out.visit(item);
      }
    }
  });
  out.finishQuery();
}

std::span<const ItemHandle> SpatialIndex::getCellByCellCoords(std::int32_t cellX, std::int32_t cellY) const {
  return cells_.itemsAt({cellX, cellY});
}

std::optional<CellExtent> SpatialIndex::getOccupiedCuboidCellExtent() const {
  if (extentStale_) {
    // Rebuilt from every recorded rectangle, since a removal can shrink the extent in a way a
    // running min and max cannot undo.
    extent_.reset();
    for (const std::optional<CellRect>& cells : itemCells_) {
      if (!cells) {
        continue;
      }
      if (!extent_) {
        // The first indexed item seeds the extent; with no indexed items it stays empty.
        extent_ = CellExtent{cells->min.x, cells->min.y, cells->max.x, cells->max.y};
        continue;
      }
      extent_->minX = std::min(extent_->minX, cells->min.x);
      extent_->minY = std::min(extent_->minY, cells->min.y);
      extent_->maxX = std::max(extent_->maxX, cells->max.x);
      extent_->maxY = std::max(extent_->maxY, cells->max.y);
    }
    // Later calls return the cached value until a change marks it stale again.
    extentStale_ = false;
  }
  return extent_;
}

std::string SpatialIndex::debugToString() const {
  std::ostringstream text;
  text << "SpatialIndex (" << cellCount() << " cells)\n";
  for (const CellCoords cell : cells_.occupiedCells()) {
    text << "  (" << cell.x << ", " << cell.y << "):";
    for (const ItemHandle item : cells_.itemsAt(cell)) {
      text << ' ' << item;
    }
    text << '\n';
  }
  return text.str();
}

}  // namespace twinnel::world
