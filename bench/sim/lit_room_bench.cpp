// How fast a room with light and traffic runs: a lamp two blocks high whose beams turn at three
// mirrors, and 30 daleks patrolling at random through them inside a ring of blocks, simulated one
// game second at a time with every interaction rule in play.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_rooms.h"
#include "sim/interactions/room_interactions.h"
#include "sim/loop/tick_room.h"

namespace twinnel::sim {
namespace {

using bench::itemAt;

constexpr int kRoomBlocks = 16;
constexpr int kMovers = 30;

nlohmann::json ringOfBlocks() {
  nlohmann::json items = nlohmann::json::object();
  for (int i = 0; i < kRoomBlocks; ++i) {
    const nlohmann::json block = {{"style", "artificial"}};
    items["edgeA" + std::to_string(i)] = itemAt("block", i, 0, block);
    items["edgeB" + std::to_string(i)] = itemAt("block", i, kRoomBlocks - 1, block);
    items["edgeC" + std::to_string(i)] = itemAt("block", 0, i, block);
    items["edgeD" + std::to_string(i)] = itemAt("block", kRoomBlocks - 1, i, block);
  }
  return items;
}

// The beam leaves the lamp along +x, turns to +y, back to +x and finally to -y.
world::Campaign litCampaign() {
  nlohmann::json items = ringOfBlocks();
  items["lamp"] = itemAt("lamp", 1, 7, {{"direction", "left"}, {"times", {{"z", 2}}}});
  items["mirror1"] = itemAt("mirror", 8, 7, {{"orientation", "awayLeft"}});
  items["mirror2"] = itemAt("mirror", 8, 12, {{"orientation", "awayLeft"}});
  items["mirror3"] = itemAt("mirror", 12, 12, {{"orientation", "awayRight"}});
  items["zozo"] = itemAt("player", 2, 2, {{"which", "zozo"}});
  for (int i = 0; i < kMovers; ++i) {
    const double x = 2 + (i % 6) * 2;
    const double y = 3 + (i / 6) * 2.2;
    items["dalek" + std::to_string(i)] =
        itemAt("monster", x, y, {{"which", "dalek"}, {"activated", "on"}, {"movement", "patrol-randomly-xy8"}});
  }
  return bench::oneRoomCampaign("lit", std::move(items), kRoomBlocks);
}

void BM_LitRoomOneGameSecond(benchmark::State& state) {
  bench::OneRoomGame lit(litCampaign());
  RoomInteractions interactions{lit.simulation};
  lit.simulation.touches = &interactions;
  for (auto _ : state) runFramePhysics(lit.simulation, 1000);
  const world::LiveRoom& room = lit.room();
  std::size_t beams = 0;
  std::size_t movers = 0;
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    beams += room.item(handle).type == world::ItemType::lightBeam;
    movers += room.item(handle).type == world::ItemType::monster;
  }
  state.counters["beams"] = static_cast<double>(beams);
  state.counters["movers"] = static_cast<double>(movers);
}
BENCHMARK(BM_LitRoomOneGameSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twinnel::sim
