#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "loop_fixtures.h"
#include "sim/simulation_events.h"
#include "world/room/room_operations.h"
#include "world/game_fixtures.h"

namespace twinnel::sim::testing {

// Everything the simulation reports beyond the room, kept for the test to look at.
class RecordedEvents : public SimulationEvents {
 public:
  void crownCollected(world::Planet planet) override { crowns.push_back(planet); }
  void scrollRead(const world::PickupConfig& scroll) override { scrolls.push_back(scroll); }
  void reincarnationFishTaken(world::CharacterName picker, std::string_view fishId) override {
    fish.emplace_back(std::string(world::nameOf(picker)) + ":" + std::string(fishId));
  }
  void lifeLost(const LostLife& loss) override { losses.push_back(loss); }
  void lostAllLives() override { ++allLivesLost; }
  void characterChangedRoom(world::CharacterName character, std::string_view roomId) override {
    roomChanges.emplace_back(std::string(world::nameOf(character)) + ">" + std::string(roomId));
  }
  void characterReachedFreedom(world::CharacterName character) override { freed.push_back(character); }
  void gameOver() override { ++gamesOver; }
  void saveDue() override { ++saves; }

  std::vector<world::Planet> crowns;
  std::vector<world::PickupConfig> scrolls;
  std::vector<std::string> fish;
  std::vector<LostLife> losses;
  std::vector<std::string> roomChanges;  // "character>room"
  std::vector<world::CharacterName> freed;
  int allLivesLost = 0;
  int gamesOver = 0;
  int saves = 0;
};

// A character's place in a room description, in blocks.
inline nlohmann::json playerAt(const std::string& which, double x, double y, double z = 0) {
  return world::testing::describedItem("player", x, y, z, {{"which", which}});
}

// A game in one room holding the character (at the block given) and the given items, reporting
// to `events`.
inline TestGame interactionGame(const std::string& character, nlohmann::json items, RecordedEvents& events,
                                const world::Xyz& at = {1, 1, 0}) {
  items[character] = playerAt(character, at.x, at.y, at.z);
  world::GameOptions options;
  options.playAsViroz = character == "viroz";
  return TestGame(world::testing::campaignOf({world::testing::gameRoom("start", std::move(items))}), options, &events);
}

// The room a character plays in; fails when it is out of play.
inline world::LiveRoom& characterRoom(TestGame& game, world::CharacterName name) {
  return *game.state.characterRooms.at(name);
}

inline bool inRoom(TestGame& game, const std::string& id) { return game.room().find(id) != world::kNoItem; }

}  // namespace twinnel::sim::testing
