#include "world/game/restore_game.h"

#include <memory>

#include "world/error.h"
#include "world/game/save_upgrade.h"
#include "world/room/room_json.h"

namespace twinnel::world {

namespace {

// No room comes near this across (the built-in campaign's widest is 16 blocks, 256 pixels). A
// saved box wider or deeper can only be damage, and indexing it would take the room's spatial
// index through millions of cells.
constexpr double kMaxSavedBoxSpanPx = 4096;

// Boxes are checked as the room reader will read them, before it indexes them.
void checkSavedBoxes(const nlohmann::json& room) {
  for (const auto& [id, item] : room.at("items").items()) {
    const Box box = liveItemFromJson(item).box();
    if (!(box.xd >= 0 && box.yd >= 0 && box.zd >= 0)) throw Error("item " + id + " has a box of negative size");
    if (box.xd > kMaxSavedBoxSpanPx || box.yd > kMaxSavedBoxSpanPx) {
      throw Error("item " + id + " has a box larger than any room");
    }
  }
}

std::shared_ptr<LiveRoom> restoredRoom(nlohmann::json room) {
  upgradeSavedRoom(room);
  checkSavedBoxes(room);
  return liveRoomFromJson(room);
}

// Saving wrote a room shared by zozo and viroz twice; they play in one object again.
void shareCommonRoom(std::map<CharacterName, std::shared_ptr<LiveRoom>>& rooms) {
  const auto zozo = rooms.find(CharacterName::zozo);
  const auto viroz = rooms.find(CharacterName::viroz);
  if (zozo != rooms.end() && viroz != rooms.end() && zozo->second->id == viroz->second->id) {
    viroz->second = zozo->second;
  }
}

}  // namespace

GameState restoredGameState(const SavedGame& save) {
  const SavedGameState& saved = save.gameState;
  GameState state;
  for (const auto& [character, room] : saved.characterRooms) {
    try {
      state.characterRooms.emplace(character, restoredRoom(room.written()));
    } catch (const std::exception& cause) {
      throw Error("cannot restore the room of " + std::string(nameOf(character)), cause);
    }
  }
  shareCommonRoom(state.characterRooms);
  state.currentCharacterName = saved.currentCharacterName;
  state.entryState = saved.entryState;
  state.pickupsCollected = saved.pickupsCollected;
  state.gameTime = saved.gameTime;
  state.previousPlayable = saved.previousPlayable;
  state.targetCameraAngle = saved.targetCameraAngle.value_or(kDefaultCameraAngle);
  return state;
}

}  // namespace twinnel::world
