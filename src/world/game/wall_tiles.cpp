#include "world/game/wall_tiles.h"

#include "world/campaign/campaign.h"
#include "world/campaign/cleanup.h"

namespace twinnel::world {

void regenerateWallTiles(nlohmann::json& walls, std::string_view planet) {
  // The clean-up works on whole campaigns; a room of nothing but walls meets only its
  // wall-tile step.
  Campaign wallsOnly;
  const std::string roomId = "walls";
  wallsOnly.rooms.emplace(roomId, nlohmann::json{{"id", roomId}, {"planet", planet}, {"items", std::move(walls)}});
  cleanUpDownloadedCampaign(wallsOnly);
  walls = std::move(wallsOnly.rooms.at(roomId).at("items"));
}

}  // namespace twinnel::world
