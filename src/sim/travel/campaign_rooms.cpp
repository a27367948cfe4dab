/*
 * Builds a live room from the campaign's JSON description for a room id. The builder is given what
 * the game state records for that room (its collected pickups), plus the scrolls read and planets
 * liberated from the game in play and the simulation's build settings.
 */
#include "sim/travel/campaign_rooms.h"

#include <utility>

#include "world/build/build_room.h"
#include "world/catalogue/named_enum.h"
#include "world/error.h"

namespace twinnel::sim {

namespace {

world::BuildInputs roomInputs(const Simulation& simulation, std::string_view roomId,
                              std::optional<std::string> previousRoomPlanet) {
  world::BuildInputs inputs;
  // A room with no entry in pickupsCollected leaves collectedPickups at its default.
  const auto collected = simulation.game.pickupsCollected.find(roomId);
  if (collected != simulation.game.pickupsCollected.end()) inputs.collectedPickups = collected->second;
  // Without a game in play, scrollsRead and planetsLiberated stay empty.
  if (simulation.gameInPlay != nullptr) {
    inputs.scrollsRead = simulation.gameInPlay->scrollsRead;
    // Only planets whose flag is true are passed on, by their name text; a planet mapped to false
    // counts as not liberated.
    for (const auto& [planet, liberated] : simulation.gameInPlay->planetsLiberated) {
      if (liberated) inputs.planetsLiberated.emplace(world::nameOf(planet));
    }
  }
  inputs.settings = simulation.buildSettings;
  inputs.previousRoomPlanet = std::move(previousRoomPlanet);
  return inputs;
}

}  // namespace

std::shared_ptr<world::LiveRoom> buildCampaignRoom(const Simulation& simulation, std::string_view roomId,
                                                   std::optional<std::string> previousRoomPlanet) {
  if (simulation.campaign != nullptr) {
    const auto description = simulation.campaign->rooms.find(std::string(roomId));
    if (description != simulation.campaign->rooms.end()) {
      return std::make_shared<world::LiveRoom>(
          world::buildRoom(std::make_shared<const nlohmann::json>(description->second),
                           roomInputs(simulation, roomId, std::move(previousRoomPlanet))));
    }
  }
  // A null campaign and an id missing from it fail the same way.
  throw Error("room " + std::string(roomId) + " does not exist in campaign");
}

}  // namespace twinnel::sim
