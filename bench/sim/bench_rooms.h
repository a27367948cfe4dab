#pragma once

// What the simulation benchmarks share: rooms described in code and a player who does nothing.

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "sim/loop/simulation.h"
#include "sim/player_controls.h"
#include "world/campaign/campaign.h"
#include "world/game/make_game_state.h"

namespace twinnel::sim::bench {

inline nlohmann::json itemAt(const std::string& type, double x, double y, nlohmann::json config, double z = 0) {
  return {{"type", type}, {"position", {{"x", x}, {"y", y}, {"z", z}}}, {"config", std::move(config)}};
}

// A campaign of the one room, which holds the items given and a floor of `floorBlocks` square.
inline world::Campaign oneRoomCampaign(const std::string& id, nlohmann::json items, int floorBlocks) {
  items["floor"] = itemAt("floor", 0, 0, {{"floorType", "standable"}, {"times", {{"x", floorBlocks}, {"y", floorBlocks}}}});
  world::Campaign campaign;
  campaign.locator = {"@@bench", id, 1};
  campaign.rooms.emplace(id, nlohmann::json{{"id", id},
                                            {"planet", "safari"},
                                            {"color", {{"hue", "white"}, {"shade", "basic"}}},
                                            {"items", std::move(items)}});
  return campaign;
}

class NoInput : public PlayerControls {
 public:
  Press press(PlayAction) const override { return Press::released; }
  const world::Xyz& direction() const override { return none_; }
  void handled(PlayAction, double) override {}

 private:
  world::Xyz none_;
};

// A game of the campaign's one room, and the simulation over it. A character caught there
// starts the room again, built from the campaign, so the game keeps it.
struct OneRoomGame {
  explicit OneRoomGame(world::Campaign played) : campaign(std::move(played)) {
    world::makeGameState(campaign, {}, nullptr, game);
    simulation.campaign = &campaign;
  }
  OneRoomGame(const OneRoomGame&) = delete;
  OneRoomGame& operator=(const OneRoomGame&) = delete;

  const world::LiveRoom& room() const { return *game.characterRooms.at(world::CharacterName::zozo); }

  world::Campaign campaign;
  world::GameState game;
  NoInput controls;
  Simulation simulation{game, controls};
};

}  // namespace twinnel::sim::bench
