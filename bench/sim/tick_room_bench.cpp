// How fast a busy room runs: 100 free items (blocks, monsters standing still and both
// characters) on one floor, simulated one game second at a time in sub-steps of the loop's size.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_rooms.h"
#include "sim/loop/tick_room.h"

namespace twinnel::sim {
namespace {

using bench::itemAt;

constexpr int kGridSide = 10;       // items along each side of the grid
constexpr double kSpacing = 1.5;    // blocks between neighbours
constexpr int kFloorBlocks = 16;

// zozo and viroz in two corners of the grid, blocks and daleks alternating everywhere else.
world::Campaign busyCampaign() {
  nlohmann::json items = nlohmann::json::object();
  for (int i = 0; i < kGridSide; ++i) {
    for (int j = 0; j < kGridSide; ++j) {
      const double x = kSpacing * i;
      const double y = kSpacing * j;
      const std::string id = "item" + std::to_string(i) + "_" + std::to_string(j);
      if (i == 0 && j == 0) {
        items["zozo"] = itemAt("player", x, y, {{"which", "zozo"}});
      } else if (i == kGridSide - 1 && j == kGridSide - 1) {
        items["viroz"] = itemAt("player", x, y, {{"which", "viroz"}});
      } else if ((i + j) % 2 == 0) {
        items[id] = itemAt("portableBlock", x, y, {{"style", "cube"}});
      } else {
        items[id] = itemAt("monster", x, y, {{"which", "dalek"}, {"activated", "off"}, {"movement", "patrol-randomly-diagonal"}});
      }
    }
  }
  return bench::oneRoomCampaign("busy", std::move(items), kFloorBlocks);
}

void BM_TickRoomOneGameSecond(benchmark::State& state) {
  bench::OneRoomGame busy(busyCampaign());
  for (auto _ : state) runFramePhysics(busy.simulation, 1000);
  state.counters["items"] = static_cast<double>(busy.room().itemCount());
}
BENCHMARK(BM_TickRoomOneGameSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twinnel::sim
