#pragma once

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "world/game/character_name.h"
#include "world/game/entry_state.h"
#include "world/game/game_in_play.h"
#include "world/game/game_state.h"
#include "world/game/saved_room.h"

namespace twinnel::world {

// The saved fields of the game state. Rooms stay in their written form: a save may come from
// an older version of the game, and only restoring brings a room to the current form.
struct SavedGameState {
  CharacterName currentCharacterName = CharacterName::zozo;
  std::map<CharacterName, SavedRoom> characterRooms;
  std::map<CharacterName, EntryState> entryState;
  PickupsCollected pickupsCollected;
  double gameTime = 0;
  std::optional<CharacterName> previousPlayable;
  std::optional<Xy> targetCameraAngle;  // absent in saves older than camera turns
};

struct SavedGame {
  double saveTime = 0;  // milliseconds since 1970-01-01 UTC
  SavedGameState gameState;
  GameInPlay gameInPlay;
};

nlohmann::json toJson(const SavedGameState& state);
nlohmann::json toJson(const SavedGame& save);
// Fails with "invalid saved game: " and what is wrong.
SavedGame savedGameFromJson(const nlohmann::json& json);

// The save as JSON text: numbers that are not finite become null.
std::string savedGameText(const SavedGame& save);

}  // namespace twinnel::world
