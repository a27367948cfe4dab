/*
 * Makes reincarnation points. Each is a save of the current game in which the eaten fish is
 * recorded as picked up. In the point, the current room's saved copy also gets floating text at
 * the fish's top. setReincarnationPoint passes the new point to reincarnationFishEaten on the
 * record.
 */
#include "world/game/reincarnation_point.h"

#include <memory>

#include "world/build/floating_text.h"
#include "world/error.h"
#include "world/game/build_save.h"
#include "world/game/current_room.h"
#include "world/game/saved_rooms.h"
#include "world/room/room_operations.h"

namespace twinnel::world {

namespace {

// The text floats up from where the fish was, shown as the restored room starts.
void addRestoredText(LiveRoom& room, const std::string& fishId, const Box& fishBox) {
  // Placed at the fish box's x and y corner and at its top (z plus zd); the text's item id is
  // built from the fish id.
  addItemToRoom(room, floatingTextItem("floatingText-" + fishId, {"REINCARNATION", "POINT", "RESTORED"}, room.roomTime),
                Xyz{fishBox.x, fishBox.y, fishBox.z + fishBox.zd});
}

}  // namespace

std::shared_ptr<const SavedGame> reincarnationPointFor(const GameState& state, const GameInPlay& gameInPlay,
                                                      CharacterName characterPickingUp, const std::string& fishId,
                                                      const SaveClock& clock) {
  const LiveRoom* current = currentRoom(state);
  if (current == nullptr) throw Error("the current character is not in any room");
  const LiveRoom& room = *current;
  const ItemHandle fish = room.find(fishId);
  if (fish == kNoItem) throw Error("the reincarnation fish " + fishId + " is not in the current room");
  // Taken from the live room before the save is built, because the saved room is to be without the
  // fish.
  const Box fishBox = room.item(fish).box();

  auto point =
      std::make_shared<SavedGame>(buildSave(state, gameInPlay, clock.nowMs(), PickupOrigin{characterPickingUp, fishId}));
  // Only the saved copy of the current room gets the text; the const live state is untouched.
  changeSavedRooms(*point, room.id, [&](LiveRoom& saved) { addRestoredText(saved, fishId, fishBox); });
  return point;
}

void setReincarnationPoint(const GameState& state, GameInPlay& gameInPlay, CharacterName characterPickingUp,
                           const std::string& fishId, const SaveClock& clock) {
  reincarnationFishEaten(gameInPlay, reincarnationPointFor(state, gameInPlay, characterPickingUp, fishId, clock));
}

}  // namespace twinnel::world
