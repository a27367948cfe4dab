#include "world/room/cell_table.h"

#include <algorithm>
#include <bit>

namespace twinnel::world {

namespace {

constexpr std::size_t kNotFound = ~std::size_t{0};
constexpr std::size_t kFirstBucketCount = 64;

// Both coordinates whole: 32 bits each, so distinct cells never share a key.
std::uint64_t keyOf(CellCoords cell) {
  return (std::uint64_t{static_cast<std::uint32_t>(cell.x)} << 32) | static_cast<std::uint32_t>(cell.y);
}

CellCoords coordsOf(std::uint64_t key) {
  return {static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32)),
          static_cast<std::int32_t>(static_cast<std::uint32_t>(key))};
}

}  // namespace

// Fibonacci hashing: neighbouring cells, whose keys differ only in low bits of either half,
// spread over the whole table.
std::size_t CellTable::homeOf(std::uint64_t key) const {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> hashShift_);
}

// The key's bucket, or the empty bucket where it would go.
std::size_t CellTable::probe(std::uint64_t key) const {
  const std::size_t mask = buckets_.size() - 1;
  std::size_t bucket = homeOf(key);
  while (buckets_[bucket].cell != kNoCell && buckets_[bucket].key != key) {
    bucket = (bucket + 1) & mask;
  }
  return bucket;
}

std::size_t CellTable::findBucket(std::uint64_t key) const {
  if (buckets_.empty()) {
    return kNotFound;
  }
  const std::size_t bucket = probe(key);
  return buckets_[bucket].cell == kNoCell ? kNotFound : bucket;
}

std::span<const ItemHandle> CellTable::itemsAt(CellCoords cell) const {
  const std::size_t bucket = findBucket(keyOf(cell));
  if (bucket == kNotFound) {
    return {};
  }
  return cells_[buckets_[bucket].cell];
}

void CellTable::insert(CellCoords cell, ItemHandle item) {
  const std::uint64_t key = keyOf(cell);
  std::size_t bucket = findBucket(key);
  if (bucket == kNotFound) {
    // At most half full keeps probe runs short.
    if ((occupiedCells_ + 1) * 2 > buckets_.size()) {
      growBuckets();
    }
    bucket = probe(key);
    buckets_[bucket] = {key, newCell()};
    ++occupiedCells_;
  }
  std::vector<ItemHandle>& items = cells_[buckets_[bucket].cell];
  items.insert(std::lower_bound(items.begin(), items.end(), item), item);
}

void CellTable::erase(CellCoords cell, ItemHandle item) {
  const std::size_t bucket = findBucket(keyOf(cell));
  std::vector<ItemHandle>& items = cells_[buckets_[bucket].cell];
  items.erase(std::lower_bound(items.begin(), items.end(), item));
  if (items.empty()) {
    freeCells_.push_back(buckets_[bucket].cell);
    emptyBucket(bucket);
    --occupiedCells_;
  }
}

std::vector<CellCoords> CellTable::occupiedCells() const {
  std::vector<CellCoords> cells;
  cells.reserve(occupiedCells_);
  for (const Bucket& bucket : buckets_) {
    if (bucket.cell != kNoCell) {
      cells.push_back(coordsOf(bucket.key));
    }
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

// Reuses an emptied cell first, whose list keeps its capacity.
std::uint32_t CellTable::newCell() {
  if (freeCells_.empty()) {
    cells_.emplace_back();
    return static_cast<std::uint32_t>(cells_.size() - 1);
  }
  const std::uint32_t cell = freeCells_.back();
  freeCells_.pop_back();
  return cell;
}

// Linear probing without tombstones: later entries of the probe run shift back into the hole,
// so lookups never walk over dead buckets however many cells come and go.
void CellTable::emptyBucket(std::size_t hole) {
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t next = (hole + 1) & mask; buckets_[next].cell != kNoCell; next = (next + 1) & mask) {
    const std::size_t distanceFromHome = (next - homeOf(buckets_[next].key)) & mask;
    const std::size_t distanceFromHole = (next - hole) & mask;
    // An entry whose home lies after the hole would become unreachable if moved before it.
    if (distanceFromHome >= distanceFromHole) {
      buckets_[hole] = buckets_[next];
      hole = next;
    }
  }
  buckets_[hole] = Bucket{};
}

void CellTable::growBuckets() {
  std::vector<Bucket> old(std::max(kFirstBucketCount, buckets_.size() * 2));
  old.swap(buckets_);
  hashShift_ = 64 - static_cast<unsigned>(std::countr_zero(buckets_.size()));
  for (const Bucket& bucket : old) {
    if (bucket.cell != kNoCell) {
      buckets_[probe(bucket.key)] = bucket;
    }
  }
}

}  // namespace twinnel::world
