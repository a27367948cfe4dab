// The cost of one moveItem call in a furnished room: a character walking to and fro across the
// floor among walls and blocks, and one pushing a block along.

#include <benchmark/benchmark.h>

#include <string>

#include "sim/move_item.h"
#include "world/build/initial_state.h"
#include "world/build/new_item.h"
#include "world/room/room_operations.h"
#include "world/room/standing.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {
namespace {

using world::Box;
using world::ItemHandle;
using world::ItemType;
using world::LiveRoom;

constexpr int kFloorTiles = 8;  // along each side, 32 pixels each
constexpr double kStep = 0.9;   // a walker's move in one sub-step at walking speed

void add(LiveRoom& room, const std::string& id, ItemType type, const Box& box) {
  world::LiveItem item = world::newItem(id, type, box);
  if (world::isFreeType(type)) world::makeFree(item);
  item.state.stoodOnByFixedEmpty = type == ItemType::wall;
  world::addItemToRoom(room, std::move(item));
}

// 64 floor tiles, 16 walls along two sides, 20 blocks off the walkers' path: 100 items.
LiveRoom furnishedRoom() {
  LiveRoom room;
  for (int x = 0; x < kFloorTiles; ++x) {
    for (int y = 0; y < kFloorTiles; ++y) {
      add(room, "floor" + std::to_string(x) + "," + std::to_string(y), ItemType::floor,
          {32.0 * x, 32.0 * y, -12, 32, 32, 12});
    }
    add(room, "wallX" + std::to_string(x), ItemType::wall, {32.0 * x, -16, 0, 32, 16, 9999});
    add(room, "wallY" + std::to_string(x), ItemType::wall, {-16, 32.0 * x, 0, 16, 32, 9999});
  }
  for (int index = 0; index < 20; ++index) {
    add(room, "block" + std::to_string(index), ItemType::block, {16.0 + 12 * index, 160, 0, 12, 12, 12});
  }
  return room;
}

void standOnFloor(LiveRoom& room, ItemHandle item) {
  world::startStandingOn(room, item, world::findSupport(room, item, room.itemsInOrder()));
}

void BM_MoveItemWalking(benchmark::State& state) {
  LiveRoom room = furnishedRoom();
  add(room, "zozo", ItemType::zozo, {16, 100, 0, 12, 12, 12});
  const ItemHandle zozo = room.find("zozo");
  standOnFloor(room, zozo);
  MoveScratch scratch;
  MoveContext context{room, 9, nullptr, scratch};
  double step = kStep;
  for (auto _ : state) {
    benchmark::DoNotOptimize(moveItem(context, zozo, {step, 0, 0}));
    const double x = room.item(zozo).box().x;
    if (x > 200 || x < 16) step = -step;
  }
}
BENCHMARK(BM_MoveItemWalking);

void BM_MoveItemPushingABlock(benchmark::State& state) {
  LiveRoom room = furnishedRoom();
  add(room, "zozo", ItemType::zozo, {4, 20, 0, 12, 12, 12});
  add(room, "crate", ItemType::pushableBlock, {16, 18, 0, 16, 16, 12});
  const ItemHandle zozo = room.find("zozo");
  const ItemHandle crate = room.find("crate");
  standOnFloor(room, zozo);
  standOnFloor(room, crate);
  MoveScratch scratch;
  MoveContext context{room, 9, nullptr, scratch};
  for (auto _ : state) {
    benchmark::DoNotOptimize(moveItem(context, zozo, {kStep, 0, 0}));
    if (room.item(crate).box().x > 200) {
      world::setItemPosition(room, zozo, {4, 20, 0});
      world::setItemPosition(room, crate, {16, 18, 0});
    }
  }
}
BENCHMARK(BM_MoveItemPushingABlock);

}  // namespace
}  // namespace twinnel::sim
