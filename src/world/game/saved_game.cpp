/*
 * Reads and writes saved games as JSON. A save holds its time, the saved game state and the
 * game-in-play record. The state's rooms are written in each saved room's written form, entry
 * states and pickups by their own codecs. The optional previous playable and camera target are
 * written only when set, and an absent or null one reads back as unset. Read errors report paths
 * rooted at "saved game", and savedGameText gives the whole save as one compact JSON string.
 */
#include "world/game/saved_game.h"

#include "world/catalogue/json_codec.h"
#include "world/game/enum_keyed_json.h"
#include "world/geometry/json.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;

const JsonPath kSavedGameRoot{"saved game"};

Json pickupsToJson(const PickupsCollected& pickups) {
  Json object = Json::object();
  // Each room's picked-up ids become an object mapping each id to true.
  for (const auto& [roomId, ids] : pickups) object[roomId] = toJson(ids);
  return object;
}

PickupsCollected pickupsFromJson(const Json& json, const JsonPath& path) {
  requireObject(json, path);
  PickupsCollected pickups;
  // Every room id key must hold an id-set object; errors name that room's path.
  for (const auto& [roomId, ids] : json.items()) pickups.emplace(roomId, idSetFromJson(ids, path.field(roomId)));
  return pickups;
}

}  // namespace

Json toJson(const SavedGameState& state) {
  Json json = {
      {"currentCharacterName", Codec<CharacterName>::write(state.currentCharacterName)},
      {"characterRooms", enumKeyedToJson(state.characterRooms, [](const SavedRoom& room) { return room.written(); })},
      {"entryState", enumKeyedToJson(state.entryState, [](const EntryState& entry) { return toJson(entry); })},
      {"pickupsCollected", pickupsToJson(state.pickupsCollected)},
      {"gameTime", state.gameTime},
  };
  if (state.previousPlayable) json["previousPlayable"] = Codec<CharacterName>::write(*state.previousPlayable);
  if (state.targetCameraAngle) json["targetCameraAngle"] = *state.targetCameraAngle;
  return json;
}

namespace {

SavedGameState gameStateFromJson(const Json& json, const JsonPath& path) {
  requireObject(json, path);
  SavedGameState state;
  state.currentCharacterName =
      Codec<CharacterName>::read(requiredField(json, path, "currentCharacterName"), path.field("currentCharacterName"));
  state.characterRooms = enumKeyedFromJson<CharacterName>(
      requiredField(json, path, "characterRooms"), path.field("characterRooms"),
      [](const Json& room, const JsonPath&) { return SavedRoom(room); });
  state.entryState = enumKeyedFromJson<CharacterName>(requiredField(json, path, "entryState"), path.field("entryState"),
                                                       &entryStateFromJson);
  state.pickupsCollected = pickupsFromJson(requiredField(json, path, "pickupsCollected"), path.field("pickupsCollected"));
  // gameTime is required, unlike the optional fields below.
  state.gameTime = Codec<double>::read(requiredField(json, path, "gameTime"), path.field("gameTime"));
  if (const Json* previous = findField(json, "previousPlayable"); previous && !previous->is_null()) {
    state.previousPlayable = Codec<CharacterName>::read(*previous, path.field("previousPlayable"));
  }
  if (const Json* angle = findField(json, "targetCameraAngle"); angle && !angle->is_null()) {
    state.targetCameraAngle = Codec<Xy>::read(*angle, path.field("targetCameraAngle"));
  }
  return state;
}

}  // namespace

Json toJson(const SavedGame& save) {
  return {{"saveTime", save.saveTime}, {"gameState", toJson(save.gameState)}, {"gameInPlay", toJson(save.gameInPlay)}};
}

SavedGame savedGameFromJson(const Json& json) {
  const JsonPath& path = kSavedGameRoot;
  requireObject(json, path);
  SavedGame save;
  save.saveTime = Codec<double>::read(requiredField(json, path, "saveTime"), path.field("saveTime"));
  save.gameState = gameStateFromJson(requiredField(json, path, "gameState"), path.field("gameState"));
  // The game-in-play record is read with its own root path, not a path below this save's.
  save.gameInPlay = gameInPlayFromJson(requiredField(json, path, "gameInPlay"));
  return save;
}

// dump() with no indent gives the text on a single line.
std::string savedGameText(const SavedGame& save) { return toJson(save).dump(); }

}  // namespace twinnel::world
