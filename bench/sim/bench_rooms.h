#pragma once

// What the simulation benchmarks share: rooms described in code and a player who does nothing.

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "sim/player_controls.h"
#include "world/campaign/campaign.h"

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

}  // namespace twinnel::sim::bench
