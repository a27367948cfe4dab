#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "world/build/build_room.h"
#include "world/geometry/boxes.h"
#include "world/light/lamp_beams.h"
#include "world/room/room_operations.h"

namespace twinnel::world {
namespace {

constexpr int kLitRoomBlocks = 8;
constexpr int kLitRoomOtherItems = 30;

nlohmann::json lightItem(const char* type, double x, double y, double z, nlohmann::json config) {
  return {{"type", type}, {"position", {{"x", x}, {"y", y}, {"z", z}}}, {"config", std::move(config)}};
}

// The beams' path: out of the lamp along row 1, up column 6, back along row 6 and down column 1.
bool onLightPath(int x, int y) { return (y == 1 && x >= 1) || x == 6 || (y == 6 && x >= 1) || (x == 1 && y < 6); }

// An 8 × 8 room with walls on its far sides, a lamp two blocks high whose lower beam three
// mirrors lead round the room while the upper one passes over them to the wall, and 30 blocks
// beside the path.
nlohmann::json litRoom() {
  nlohmann::json tiles = nlohmann::json::array();
  for (int i = 0; i < kLitRoomBlocks; ++i) tiles.push_back("plain");
  nlohmann::json items;
  items["floor"] = lightItem("floor", 0, 0, 0, {{"floorType", "standable"}, {"times", {{"x", kLitRoomBlocks}, {"y", kLitRoomBlocks}}}});
  items["wallLeft"] = lightItem("wall", kLitRoomBlocks, 0, 0, {{"direction", "left"}, {"tiles", tiles}});
  items["wallAway"] = lightItem("wall", 0, kLitRoomBlocks, 0, {{"direction", "away"}, {"tiles", tiles}});
  items["lamp"] = lightItem("lamp", 0, 1, 0, {{"direction", "left"}, {"times", {{"z", 2}}}});
  items["mirrorA"] = lightItem("mirror", 6, 1, 0, {{"orientation", "awayLeft"}});
  items["mirrorB"] = lightItem("mirror", 6, 6, 0, {{"orientation", "awayRight"}});
  items["mirrorC"] = lightItem("mirror", 1, 6, 0, {{"orientation", "awayLeft"}});
  int placed = 0;
  for (int y = 0; y < kLitRoomBlocks && placed < kLitRoomOtherItems; ++y) {
    for (int x = 0; x < kLitRoomBlocks && placed < kLitRoomOtherItems; ++x) {
      if (onLightPath(x, y) || (x == 0 && y == 1)) continue;
      items["block" + std::to_string(placed)] =
          lightItem("block", x, y, placed % 3, {{"style", placed % 2 == 0 ? "organic" : "artificial"}});
      ++placed;
    }
  }
  return {{"id", "litRoom"}, {"planet", "safari"}, {"color", {{"hue", "white"}, {"shade", "basic"}}},
          {"items", std::move(items)}};
}

LiveRoom buildLitRoom() { return buildRoom(std::make_shared<const nlohmann::json>(litRoom()), BuildInputs{}); }

// Reported beside the timing, to show how much light each rebuild traced.
double beamItemCount(const LiveRoom& room) {
  return static_cast<double>(std::ranges::count_if(
      room.itemsInOrder(), [&room](ItemHandle handle) { return room.item(handle).type == ItemType::lightBeam; }));
}

// Nothing moves: every sub-step retraces the same beams and reuses every item untouched.
void BM_RebuildLampBeamsSteady(benchmark::State& state) {
  LiveRoom room = buildLitRoom();
  const ItemHandle lamp = room.find("lamp");
  for (auto _ : state) rebuildLampBeams(room, lamp);
  state.SetItemsProcessed(state.iterations());
  state.counters["beams"] = beamItemCount(room);
}
BENCHMARK(BM_RebuildLampBeamsSteady)->Unit(benchmark::kNanosecond);

// A block steps in and out of the first run every sub-step, so the chain shrinks and grows:
// runs are resized and beam items removed and created again.
void BM_RebuildLampBeamsBlockCrossing(benchmark::State& state) {
  LiveRoom room = buildLitRoom();
  const ItemHandle lamp = room.find("lamp");
  const ItemHandle crossing = room.find("block0");
  const Xyz aside = boxPosition(room.item(crossing).box());
  const Xyz inThePath{48, 16, 0};
  bool inPath = false;
  for (auto _ : state) {
    inPath = !inPath;
    setItemPosition(room, crossing, inPath ? inThePath : aside);
    rebuildLampBeams(room, lamp);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["beamsAfterLastStep"] = beamItemCount(room);
}
BENCHMARK(BM_RebuildLampBeamsBlockCrossing)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace twinnel::world
