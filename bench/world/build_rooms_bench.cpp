/*
 * Measures building a whole campaign's worth of rooms from their JSON descriptions. Every room is
 * generated once before timing, so the timed loop holds only the buildRoom calls. Rooms vary in
 * floor size and door height with their number. The result is reported both as rooms per second
 * and as time per room.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/build/build_room.h"

namespace twinnel::world {
namespace {

// Each timed iteration builds this many rooms.
constexpr int kRoomCount = 276;

nlohmann::json item(const char* type, double x, double y, double z, nlohmann::json config) {
  return {{"type", type}, {"position", {{"x", x}, {"y", y}, {"z", z}}}, {"config", std::move(config)}};
}

// A room of the campaign's usual make: floor, walls on the two far sides, a door on each near
// side, and about ten things to meet, varied by the room number.
nlohmann::json syntheticRoom(int number) {
  // Width cycles through 4 to 8 with the room number, and depth moves on every five rooms. For
  // example, room 7 gets width 4 + 7 % 5 = 6 and depth 4 + (7 / 5) % 5 = 5.
  const int width = 4 + number % 5;
  const int depth = 4 + (number / 5) % 5;
  nlohmann::json tilesX = nlohmann::json::array();
  nlohmann::json tilesY = nlohmann::json::array();
  for (int i = 0; i < width; ++i) tilesX.push_back("plain");
  for (int i = 0; i < depth; ++i) tilesY.push_back("armour");
  nlohmann::json items;
  items["floor"] = item("floor", 0, 0, 0, {{"floorType", "standable"}, {"scenery", "ruradorari"},
                                          {"times", {{"x", width}, {"y", depth}}}});
  items["wallLeft"] = item("wall", width, 0, 0, {{"direction", "left"}, {"tiles", tilesY}});
  items["wallAway"] = item("wall", 0, depth, 0, {{"direction", "away"}, {"tiles", tilesX}});
  items["doorTowards"] = item("door", 1, 0, 0, {{"direction", "towards"}, {"toRoom", "r" + std::to_string(number + 1)}});
  // Every third room (0, 3, 6, …) has this door one block up.
  items["doorRight"] = item("door", 0, 1, number % 3 == 0 ? 1 : 0, {{"direction", "right"}, {"toRoom", "r0"}});
  for (int i = 0; i < 4; ++i) {
    // Positions wrap inside the floor. For example, block 3 in a room 4 deep sits at y = 6 % 4 =
    // 2. Styles alternate, and heights alternate between 1 and 2.
    items["block" + std::to_string(i)] =
        item("block", i % width, (i * 2) % depth, 0,
             {{"style", i % 2 == 0 ? "organic" : "artificial"}, {"times", {{"z", 1 + i % 2}}}});
  }
  items["monster"] = item("monster", width - 1, depth - 1, 0,
                          {{"which", "cyberman"}, {"movement", "towards-on-shortest-axis-xy4"}, {"activated", "on"},
                           {"startDirection", "towards"}});
  items["dalek"] = item("monster", 2, depth - 2, 0,
                        {{"which", "dalek"}, {"movement", "patrol-randomly-xy4"}, {"activated", "on"}});
  items["pickup"] = item("pickup", 2, 2, 1, {{"gives", "extra-life"}});
  items["push"] = item("pushableBlock", 3, 1, 0, nlohmann::json::object());
  items["spring"] = item("spring", 1, 3, 0, nlohmann::json::object());
  items["conveyor"] = item("conveyor", 0, 2, 0, {{"direction", "left"}, {"times", {{"x", 2}}}});
  return {{"id", "r" + std::to_string(number)},
          {"planet", "ruradorari"},
          {"color", {{"hue", "yellow"}, {"shade", "basic"}}},
          {"items", std::move(items)}};
}

void BM_BuildEveryRoom(benchmark::State& state) {
  // Each room's JSON is built here, outside the timed loop, and held by shared pointer, so the
  // loop times buildRoom alone and not JSON construction.
  std::vector<std::shared_ptr<const nlohmann::json>> rooms;
  for (int i = 0; i < kRoomCount; ++i) rooms.push_back(std::make_shared<const nlohmann::json>(syntheticRoom(i)));
  BuildInputs inputs;
  inputs.previousRoomPlanet = "jail";
  for (auto _ : state) {
    for (const auto& room : rooms) benchmark::DoNotOptimize(buildRoom(room, inputs));
  }
  state.SetItemsProcessed(state.iterations() * kRoomCount);
  // A rate counter over the rooms built, inverted, which gives the time per room rather than rooms
  // per second.
  state.counters["perRoom"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kRoomCount),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildEveryRoom)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twinnel::world
