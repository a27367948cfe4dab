/*
 * Benchmarks decoding a columnar campaign about the size of the built-in one, built once from a
 * seeded synthetic campaign. `Sequence` drives every random choice, and `configFor` gives each
 * item type its config. `syntheticCampaign` builds the rooms, and `syntheticColumnarFile` encodes
 * them and blanks their ids. One benchmark times only `decodeColumnar` on an already parsed
 * document. The other also times parsing the dumped text with `parseUntrustedJson`.
 */
#include <array>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "world/campaign/bounded_json.h"
#include "world/campaign/columnar.h"

namespace twinnel::world {
namespace {

// 276 rooms of 14 items each make 3 864 items.
constexpr int kRooms = 276;
constexpr int kItemsPerRoom = 14;  // about 3 900 items, the size of the built-in campaign

// Types in rough proportion to a real campaign: walls and doors in every room, the rest spread.
constexpr std::array<std::string_view, 25> kTypes{
    "wall",      "wall",       "wall",          "wall",   "door",   "door",      "floor",   "block",  "block",
    "deadlyBlock", "monster",  "monster",       "pickup", "barrier", "portableBlock", "hushPuppy", "teleporter",
    "conveyor",  "lift",       "joystick",      "slidingBlock", "pushableBlock", "spikes", "spring", "ball"};

// A deterministic pseudo-random sequence, so every run decodes the same campaign.
struct Sequence {
  unsigned state = 12345;
  // Linear congruential step; the result is the state's bits from 16 up, reduced modulo `bound`,
  // so `next(2)` gives 0 or 1 and `bound` must not be zero.
  unsigned next(unsigned bound) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % bound;
  }
};

// Only wall, door and block configs draw from the sequence, so adding a draw here shifts every
// later value of the campaign.
nlohmann::json configFor(std::string_view type, Sequence& sequence) {
  if (type == "wall") return {{"direction", sequence.next(2) ? "left" : "away"}, {"tiles", {"plain", "armour", "shield", "plain"}}};
  if (type == "door") return {{"direction", "towards"}, {"toRoom", "room" + std::to_string(sequence.next(kRooms))}};
  if (type == "floor") return {{"floorType", "standable"}, {"scenery", "moonbase"}, {"times", {{"x", 8}, {"y", 8}}}};
  if (type == "monster") return {{"which", "cyberman"}, {"movement", "towards-on-shortest-axis-xy4"}, {"activated", "on"}};
  if (type == "block") return {{"style", "artificial"}, {"times", {{"x", 1 + sequence.next(3)}}}};
  if (type == "pickup") return {{"gives", "extra-life"}};
  return nlohmann::json::object();
}

Campaign syntheticCampaign() {
  Campaign campaign;
  campaign.locator = originalCampaignLocator();
  Sequence sequence;
  for (int room = 0; room < kRooms; ++room) {
    nlohmann::json items = nlohmann::json::object();
    for (int i = 0; i < kItemsPerRoom; ++i) {
      // Draws happen in a fixed order per item (type, x, y, z, then config), which keeps each
      // run's campaign identical.
      const std::string_view type = kTypes[sequence.next(kTypes.size())];
      // Positions fall on eighths from 0 to 63/8 = 7.875.
      const double x = sequence.next(64) / 8.0;
      const double y = sequence.next(64) / 8.0;
      // Ids restart at item0 in each room, so they are unique only within a room.
      const std::string id = "item" + std::to_string(i);
      items[id] = {{"type", type}, {"position", {{"x", x}, {"y", y}, {"z", sequence.next(3)}}}, {"config", configFor(type, sequence)}};
    }
    const std::string id = "room" + std::to_string(room);
    campaign.rooms.emplace(id, nlohmann::json{{"id", id}, {"planet", "moonbase"}, {"color", {{"hue", "white"}, {"shade", "basic"}}}, {"items", items}});
  }
  return campaign;
}

// Stores every id as the generator would make it, so decoding generates them all as the
// built-in file mostly does.
nlohmann::json syntheticColumnarFile() {
  nlohmann::json encoded = encodeColumnar(syntheticCampaign());
  for (auto& [type, columns] : encoded["rooms"]["columns"].items()) {
    // Every type's id column is overwritten, whatever ids the encoder wrote.
    for (auto& id : columns["id"]) id = kAbsentMarker;
  }
  return encoded;
}

void DecodeColumnarFromParsedJson(benchmark::State& state) {
  const nlohmann::json file = syntheticColumnarFile();
  for (auto _ : state) {
    // The copy is kept out of the timing because `decodeColumnar` consumes its argument, so each
    // iteration needs a fresh one.
    state.PauseTiming();
    nlohmann::json copy = file;
    state.ResumeTiming();
    benchmark::DoNotOptimize(decodeColumnar(std::move(copy)));
  }
}
BENCHMARK(DecodeColumnarFromParsedJson)->Unit(benchmark::kMillisecond);

void DecodeColumnarFromText(benchmark::State& state) {
  const std::string text = syntheticColumnarFile().dump();
  // Reports the size of the dumped text beside the time, to relate the timing to input size.
  state.counters["bytes"] = static_cast<double>(text.size());
  // The timed work includes parsing the text as well as decoding it.
  for (auto _ : state) benchmark::DoNotOptimize(decodeColumnar(parseUntrustedJson(text)));
}
BENCHMARK(DecodeColumnarFromText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twinnel::world
