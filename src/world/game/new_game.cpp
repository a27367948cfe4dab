/*
 * Starts a new game from a campaign. It scans every room's items for players to find each
 * character's starting room, then picks the starting character from those found and from the
 * options. Each starting room is built once and given to every character that starts there. Each
 * character's entry state is taken from its own item in that room. Under cheats it also reports a
 * requested start room to move to.
 */
#include "world/game/new_game.h"

#include <map>
#include <memory>

#include "world/build/build_room.h"
#include "world/catalogue/config_json.h"
#include "world/error.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;

// The room id each character starts in.
using StartingRooms = std::map<CharacterName, std::string>;

CharacterName characterOf(const Json& player) {
  // A player item without config reads as an empty config; any player other than zozo counts as
  // viroz.
  const ItemConfig config = configFromJson(ItemType::player, player.value("config", Json::object()));
  return std::get<PlayerConfig>(config).which == PlayerCharacter::zozo ? CharacterName::zozo : CharacterName::viroz;
}

StartingRooms findStartingRooms(const Campaign& campaign) {
  StartingRooms starts;
  for (const auto& [roomId, room] : campaign.rooms) {
    for (const auto& [itemId, item] : room.at("items").items()) {
      if (item.value("type", std::string()) != "player") continue;
      const CharacterName character = characterOf(item);
      // emplace fails when the character already has a room, that is, on a second player item for
      // it in any room.
      if (!starts.emplace(character, roomId).second) {
        throw Error("Campaign has duplicate starting rooms for " + std::string(nameOf(character)));
      }
    }
  }
  if (starts.empty()) throw Error("couldn't find either zozo or viroz in campaign");
  return starts;
}

// viroz when asked for, or when the campaign leaves zozo out. A request for a viroz the
// campaign lacks falls back to zozo rather than starting with nobody to play.
CharacterName startingCharacter(const StartingRooms& starts, const GameOptions& options) {
  const bool virozStarts = starts.contains(CharacterName::viroz);
  // With only viroz in starts, the second test gives viroz even when playAsViroz is false. With
  // both present and playAsViroz false, the result is zozo.
  if ((options.playAsViroz && virozStarts) || !starts.contains(CharacterName::zozo)) return CharacterName::viroz;
  return CharacterName::zozo;
}

BuildInputs newGameInputs(const GameOptions& options) {
  BuildInputs inputs;
  // Marks the build as a fresh start, with the settings taken from the options.
  inputs.newGame = true;
  inputs.settings = options.settings;
  return inputs;
}

std::optional<std::string> levelSelectRoom(const Campaign& campaign, const GameOptions& options,
                                           const std::string& startingRoomId) {
  if (!options.cheats || !options.startRoom) return std::nullopt;
  const std::string& asked = *options.startRoom;
  // An unknown room, or the room the character already starts in, asks for no move.
  if (!campaign.rooms.contains(asked) || asked == startingRoomId) return std::nullopt;
  return asked;
}

}  // namespace

NewGame newGameState(const Campaign& campaign, const GameOptions& options) {
  const StartingRooms starts = findStartingRooms(campaign);
  const BuildInputs inputs = newGameInputs(options);

  NewGame game;
  GameState& state = game.state;
  state.currentCharacterName = startingCharacter(starts, options);
  // Characters starting in the same room play in one room object.
  std::map<std::string, std::shared_ptr<LiveRoom>> built;
  for (const auto& [character, roomId] : starts) {
    // operator[] makes an empty slot the first time a room id is seen; the build below fills it.
    std::shared_ptr<LiveRoom>& room = built[roomId];
    if (!room) {
      room = std::make_shared<LiveRoom>(buildRoom(std::make_shared<const Json>(campaign.rooms.at(roomId)), inputs));
    }
    const ItemHandle handle = room->find(characterItemId(character));
    // The starting room must hold the character's own item, looked up by its item id.
    if (handle == kNoItem) {
      throw Error("starting room " + roomId + " has no item " + std::string(characterItemId(character)));
    }
    state.characterRooms.emplace(character, room);
    state.entryState.emplace(character, entryStateOf(room->item(handle)));
  }
  game.levelSelectRoomId = levelSelectRoom(campaign, options, starts.at(state.currentCharacterName));
  return game;
}

}  // namespace twinnel::world
