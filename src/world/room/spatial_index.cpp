#include "world/room/spatial_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "world/error.h"

namespace twinnel::world {

namespace {

std::int32_t worldToCell(double pixels) {
  constexpr double lowest = std::numeric_limits<std::int32_t>::min();
  constexpr double highest = std::numeric_limits<std::int32_t>::max();
  const double cell = std::floor(pixels / kCellSizePx);
  // Written so that NaN fails the first test: converting it, or anything out of range, to an
  // integer would be undefined.
  if (!(cell > lowest)) {
    return std::numeric_limits<std::int32_t>::min();
  }
  if (cell >= highest) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(cell);
}

// 64-bit counters, so that a rectangle reaching the last cell cannot overflow.
template <typename Rect, typename Visit>
void forEachCell(const Rect& rect, Visit visit) {
  for (std::int64_t x = rect.min.x; x <= rect.max.x; ++x) {
    for (std::int64_t y = rect.min.y; y <= rect.max.y; ++y) {
      visit(CellCoords{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
    }
  }
}

template <typename Rect>
bool covers(const Rect& rect, CellCoords cell) {
  return rect.min.x <= cell.x && cell.x <= rect.max.x && rect.min.y <= cell.y && cell.y <= rect.max.y;
}

}  // namespace

void Neighbourhood::startQuery(std::size_t handleCount) {
  items_.clear();
  if (lastVisitedOnQuery_.size() < handleCount) {
    lastVisitedOnQuery_.resize(handleCount, 0);
  }
  ++query_;
  // After four billion queries the numbers come round again: forget every visit so an old one
  // cannot pass for a visit in this query.
  if (query_ == 0) {
    std::fill(lastVisitedOnQuery_.begin(), lastVisitedOnQuery_.end(), 0);
    query_ = 1;
  }
}

bool Neighbourhood::firstVisit(ItemHandle item) {
  if (lastVisitedOnQuery_[item] == query_) {
    return false;
  }
  lastVisitedOnQuery_[item] = query_;
  return true;
}

std::int32_t SpatialIndex::worldXToCellX(double x) { return worldToCell(x); }
std::int32_t SpatialIndex::worldYToCellY(double y) { return worldToCell(y); }

SpatialIndex::CellRect SpatialIndex::cellsOf(const Box& box) {
  return {{worldXToCellX(box.x), worldYToCellY(box.y)},
          {worldXToCellX(box.x + box.xd), worldYToCellY(box.y + box.yd)}};
}

bool SpatialIndex::contains(ItemHandle item) const {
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
    itemCells_.resize(std::size_t{item} + 1);
  }
  const CellRect cells = cellsOf(box);
  insertIntoCells(item, cells, nullptr);
  itemCells_[item] = cells;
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
  const CellRect before = indexedCellsOf(item);
  const CellRect after = cellsOf(box);
  // Most moves stay within the item's cells.
  if (after == before) {
    return;
  }
  // Only the cells entered or left change, so cells the item stays in keep it untouched.
  eraseFromCells(item, before, &after);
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
  collectNeighbourhood(indexedCellsOf(item), item, out);
}

void SpatialIndex::collectNeighbourhood(const CellRect& cells, ItemHandle excluded, Neighbourhood& out) const {
  out.startQuery(itemCells_.size());
  forEachCell(cells, [&](CellCoords cell) {
    for (const ItemHandle item : cells_.itemsAt(cell)) {
      if (item != excluded && out.firstVisit(item)) {
        out.items_.push_back(item);
      }
    }
  });
  // Handle order rather than cell-visiting order: callers iterate it, and the order must not
  // depend on how the query box happens to fall on the grid.
  std::sort(out.items_.begin(), out.items_.end());
}

std::span<const ItemHandle> SpatialIndex::getCellByCellCoords(std::int32_t cellX, std::int32_t cellY) const {
  return cells_.itemsAt({cellX, cellY});
}

std::optional<CellExtent> SpatialIndex::getOccupiedCuboidCellExtent() const {
  if (extentStale_) {
    extent_.reset();
    for (const std::optional<CellRect>& cells : itemCells_) {
      if (!cells) {
        continue;
      }
      if (!extent_) {
        extent_ = CellExtent{cells->min.x, cells->min.y, cells->max.x, cells->max.y};
        continue;
      }
      extent_->minX = std::min(extent_->minX, cells->min.x);
      extent_->minY = std::min(extent_->minY, cells->min.y);
      extent_->maxX = std::max(extent_->maxX, cells->max.x);
      extent_->maxY = std::max(extent_->maxY, cells->max.y);
    }
    extentStale_ = false;
  }
  return extent_;
}

std::string SpatialIndex::debugToString() const {
  std::string text = "SpatialIndex (" + std::to_string(cellCount()) + " cells)\n";
  for (const CellCoords cell : cells_.occupiedCells()) {
    text += "  (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "):";
    for (const ItemHandle item : cells_.itemsAt(cell)) {
      text += " " + std::to_string(item);
    }
    text += "\n";
  }
  return text;
}

}  // namespace twinnel::world
