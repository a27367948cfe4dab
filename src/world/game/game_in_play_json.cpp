/*
 * Converts the game-in-play record to and from JSON. Liberated planets, explored rooms, read
 * scrolls and free characters are each written as objects keyed by name. The reincarnation point
 * and campaign locator are added only when present. Reading requires the first three fields, and
 * treats a missing or null point or locator as absent. The point is read as a whole saved game
 * through savedGameFromJson, so a point's record can hold an earlier point of its own.
 */
#include "world/game/game_in_play.h"

#include <memory>

#include "world/catalogue/json_codec.h"
#include "world/game/enum_keyed_json.h"
#include "world/game/saved_game.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;

// Root of the paths that read errors for this record report, including when it is read inside a
// saved game.
const JsonPath kGameInPlayRoot{"game in play"};

Json charactersToJson(const std::set<CharacterName>& characters) {
  Json object = Json::object();
  // Only members are written, each mapped to true, so an empty set gives an empty object.
  for (const CharacterName character : characters) object[std::string(nameOf(character))] = true;
  return object;
}

std::set<CharacterName> charactersFromJson(const Json& json, const JsonPath& path) {
  std::set<CharacterName> characters;
  // Keys are read as character names and values as booleans; a key mapped to false is read but
  // left out of the set.
  const auto members = enumKeyedFromJson<CharacterName>(json, path, &Codec<bool>::read);
  for (const auto& [character, member] : members) {
    if (member) characters.insert(character);
  }
  return characters;
}

}  // namespace

Json toJson(const GameInPlay& record) {
  // The lambda passes each planet's flag through unchanged, so false entries are written too,
  // unlike in the character and id sets.
  Json json = {{"planetsLiberated", enumKeyedToJson(record.planetsLiberated, [](bool liberated) { return liberated; })},
               {"roomsExplored", toJson(record.roomsExplored)},
               {"scrollsRead", toJson(record.scrollsRead)},
               {"freeCharacters", charactersToJson(record.freeCharacters)}};
  if (record.reincarnationPoint) json["reincarnationPoint"] = toJson(*record.reincarnationPoint);
  if (record.campaignLocator) json["campaignLocator"] = *record.campaignLocator;
  return json;
}

GameInPlay gameInPlayFromJson(const Json& json) {
  const JsonPath& path = kGameInPlayRoot;
  requireObject(json, path);
  GameInPlay record;
  record.planetsLiberated = enumKeyedFromJson<Planet>(requiredField(json, path, "planetsLiberated"),
                                                      path.field("planetsLiberated"), &Codec<bool>::read);
  record.roomsExplored = idSetFromJson(requiredField(json, path, "roomsExplored"), path.field("roomsExplored"));
  record.scrollsRead = idSetFromJson(requiredField(json, path, "scrollsRead"), path.field("scrollsRead"));
  // Saves from before characters could reach freedom have no such field.
  if (const Json* free = findField(json, "freeCharacters")) {
    record.freeCharacters = charactersFromJson(*free, path.field("freeCharacters"));
  }
  if (const Json* point = findField(json, "reincarnationPoint"); point && !point->is_null()) {
    record.reincarnationPoint = std::make_shared<const SavedGame>(savedGameFromJson(*point));
  }
  if (const Json* locator = findField(json, "campaignLocator"); locator && !locator->is_null()) {
    record.campaignLocator = locator->get<CampaignLocator>();
  }
  return record;
}

}  // namespace twinnel::world
