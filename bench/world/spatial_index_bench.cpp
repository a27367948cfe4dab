#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "world/room/spatial_index.h"

namespace twinnel::world {
namespace {

constexpr double kBlockPx = 16;
constexpr int kRoomBlocks = 10;
constexpr double kRoomPx = kBlockPx * kRoomBlocks;

// A busy 10 × 10-block room of 300 items: floor tiles, walls one block outside the floor,
// out-of-bounds slabs, stacks of blocks, pick-ups and monsters, placed by a fixed sequence.
class FullRoom {
 public:
  FullRoom() {
    for (int x = 0; x < kRoomBlocks; ++x) {
      for (int y = 0; y < kRoomBlocks; ++y) {
        add({x * kBlockPx, y * kBlockPx, 0, kBlockPx, kBlockPx, 12});
      }
    }
    for (int along = 0; along < kRoomBlocks; ++along) {
      add({-kBlockPx, along * kBlockPx, 0, kBlockPx, kBlockPx, 9999});
      add({kRoomPx, along * kBlockPx, 0, kBlockPx, kBlockPx, 9999});
      add({along * kBlockPx, -kBlockPx, 0, kBlockPx, kBlockPx, 9999});
      add({along * kBlockPx, kRoomPx, 0, kBlockPx, kBlockPx, 9999});
    }
    add({-64, -64, -64, 32, kRoomPx + 128, 64});
    add({kRoomPx + 32, -64, -64, 32, kRoomPx + 128, 64});
    add({-32, -64, -64, kRoomPx + 64, 32, 64});
    add({-32, kRoomPx + 32, -64, kRoomPx + 64, 32, 64});
    for (int block = 0; block < 120; ++block) {
      add({blockCoordinate(), blockCoordinate(), 12.0 * (1 + block % 3), kBlockPx, kBlockPx, 12});
    }
    for (int pickup = 0; pickup < 16; ++pickup) {
      add({blockCoordinate() + 2, blockCoordinate() + 2, 12, 12, 12, 12});
    }
    for (int monster = 0; monster < 20; ++monster) {
      monsters_.push_back(add({anyCoordinate(), anyCoordinate(), 12, 12, 12, 12}));
    }
  }

  const SpatialIndex& index() const { return index_; }
  SpatialIndex& index() { return index_; }
  ItemHandle itemCount() const { return next_; }
  const std::vector<ItemHandle>& monsters() const { return monsters_; }

 private:
  ItemHandle add(const Box& box) {
    index_.addItem(next_, box, "bench");
    return next_++;
  }
  std::uint32_t nextRandom() {
    random_ = random_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::uint32_t>(random_ >> 33);
  }
  double blockCoordinate() { return kBlockPx * (nextRandom() % kRoomBlocks); }
  double anyCoordinate() { return nextRandom() % static_cast<std::uint32_t>(kRoomPx - 12); }

  SpatialIndex index_;
  std::vector<ItemHandle> monsters_;
  ItemHandle next_ = 0;
  std::uint64_t random_ = 7;
};

// One neighbourhood query per iteration, cycling through every item of the room.
void BM_ItemNeighbourhoodInFullRoom(benchmark::State& state) {
  const FullRoom room;
  Neighbourhood neighbourhood;
  ItemHandle item = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    room.index().getItemCuboidNeighbourhood(item, neighbourhood);
    found += neighbourhood.size();
    benchmark::DoNotOptimize(neighbourhood.items().data());
    item = item + 1 == room.itemCount() ? 0 : item + 1;
  }
  state.counters["items"] = room.itemCount();
  state.counters["neighbours/query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ItemNeighbourhoodInFullRoom);

// The query a moving monster makes on every sub-step.
void BM_MonsterNeighbourhoodInFullRoom(benchmark::State& state) {
  const FullRoom room;
  Neighbourhood neighbourhood;
  std::size_t next = 0;
  for (auto _ : state) {
    room.index().getItemCuboidNeighbourhood(room.monsters()[next], neighbourhood);
    benchmark::DoNotOptimize(neighbourhood.items().data());
    next = next + 1 == room.monsters().size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_MonsterNeighbourhoodInFullRoom);

// A monster pacing across the room and back, `range(0)` pixels per step: slow walkers mostly
// stay within their cells, fast ones change cells on most steps.
void BM_UpdateMovingItemInFullRoom(benchmark::State& state) {
  FullRoom room;
  const ItemHandle monster = room.monsters().front();
  const double step = static_cast<double>(state.range(0));
  double x = 0;
  double direction = 1;
  for (auto _ : state) {
    x += direction * step;
    if (x < 0 || x > kRoomPx - 12) {
      direction = -direction;
      x += 2 * direction * step;
    }
    room.index().updateItemSpatialIndex(monster, {x, 70, 12, 12, 12, 12});
  }
}
BENCHMARK(BM_UpdateMovingItemInFullRoom)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
}  // namespace twinnel::world
