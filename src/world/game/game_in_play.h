#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "world/campaign/campaign_locator.h"
#include "world/catalogue/item_configs.h"
#include "world/catalogue/room_enums.h"
#include "world/game/character_name.h"
#include "world/game/id_set.h"

namespace twinnel::world {

struct SavedGame;

// Campaign-wide progress, which menus and dialogs read as well as the game. `gameRunning` is
// the store's flag beside the record and is not part of its JSON form.
struct GameInPlay {
  std::map<Planet, bool> planetsLiberated;
  IdSet roomsExplored;
  IdSet scrollsRead;  // manual page ids
  std::set<CharacterName> freeCharacters;
  // Saved games never change once made, so the chain of points is shared between copies.
  std::shared_ptr<const SavedGame> reincarnationPoint;
  std::optional<CampaignLocator> campaignLocator;
  bool gameRunning = false;
};

// The record as a game starts: the five crown planets not yet liberated, nothing else.
GameInPlay initialGameInPlay(std::optional<CampaignLocator> campaignLocator = std::nullopt);

// The record's operations, as the store applies them.
// Fails with "game is already running" while a game runs.
void gameStarted(GameInPlay& record, const CampaignLocator& campaignLocator);
void roomExplored(GameInPlay& record, std::string_view roomId);
// Only scrolls from the manual are remembered: inline texts have no page to mark.
void scrollRead(GameInPlay& record, const PickupConfig& scroll);
void crownCollected(GameInPlay& record, Planet planet);
void characterReachesFreedom(GameInPlay& record, CharacterName character);
void reincarnationFishEaten(GameInPlay& record, std::shared_ptr<const SavedGame> point);
// Replaces the record with a saved one and marks the game running. A saved record without
// `freeCharacters` reads as having none (gameInPlayFromJson leaves the set empty).
void gameRestoreFromSave(GameInPlay& record, GameInPlay saved);
void gameOver(GameInPlay& record);

nlohmann::json toJson(const GameInPlay& record);
GameInPlay gameInPlayFromJson(const nlohmann::json& json);

}  // namespace twinnel::world
