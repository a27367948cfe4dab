#include "world/game/reincarnation_point.h"

#include <memory>
#include <vector>

#include "world/build/items_from_json.h"
#include "world/error.h"
#include "world/game/build_save.h"
#include "world/game/saved_rooms.h"
#include "world/room/room_operations.h"

namespace twinnel::world {

namespace {

constexpr double kFloatingTextLifetimeMs = 3000;

// The text floats up from where the fish was, shown as the restored room starts.
void addRestoredText(LiveRoom& room, const std::string& fishId, const Box& fishBox) {
  const std::string id = "floatingText-" + fishId;
  const nlohmann::json description = {
      {"type", nameOf(ItemType::floatingText)},
      {"config", {{"textLines", {"REINCARNATION", "POINT", "RESTORED"}}, {"appearanceRoomTime", room.roomTime}}},
      {"position", {{"x", 0}, {"y", 0}, {"z", 0}}}};
  std::vector<LiveItem> generated;
  itemsFromJson(id, {id, ItemType::floatingText, {}, &description}, RoomLayout({}), {}, "", generated);
  if (generated.empty()) throw Error("failed to generate any items");
  LiveItem& text = generated.front();
  text.state.expires = room.roomTime + kFloatingTextLifetimeMs;
  addItemToRoom(room, std::move(text), Xyz{fishBox.x, fishBox.y, fishBox.z + fishBox.zd});
}

}  // namespace

void setReincarnationPoint(const GameState& state, GameInPlay& gameInPlay, CharacterName characterPickingUp,
                           const std::string& fishId, const SaveClock& clock) {
  const auto currentRoom = state.characterRooms.find(state.currentCharacterName);
  if (currentRoom == state.characterRooms.end()) throw Error("the current character is not in any room");
  const LiveRoom& room = *currentRoom->second;
  const ItemHandle fish = room.find(fishId);
  if (fish == kNoItem) throw Error("the reincarnation fish " + fishId + " is not in the current room");
  const Box fishBox = room.item(fish).box();

  auto point = std::make_shared<SavedGame>(buildSave(state, gameInPlay, clock.nowMs(), PickupOrigin{characterPickingUp, fishId}));
  changeSavedRooms(*point, room.id, [&](LiveRoom& saved) { addRestoredText(saved, fishId, fishBox); });
  reincarnationFishEaten(gameInPlay, std::move(point));
}

}  // namespace twinnel::world
