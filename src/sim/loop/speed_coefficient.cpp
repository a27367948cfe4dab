/*
 * Chooses how fast game time runs this frame, from the menu state and any character dying in the
 * current room. Under the death menu, it also reads how much of the dying animation remains.
 */
#include "sim/loop/speed_coefficient.h"

#include "sim/characters/character_constants.h"
#include "world/game/current_room.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

// The current room's character in its dying animation, if any.
world::LiveItem* dyingCharacter(world::LiveRoom& room) {
  // Returns the first match in room order; a character counts only with the death action and an
  // expiry set.
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    world::LiveItem& item = room.item(handle);
    const auto* character = std::get_if<world::CharacterPayload>(&item.payload);
    if (character != nullptr && character->action == world::CharacterAction::death && item.state.expires) return &item;
  }
  return nullptr;
}

}  // namespace

double speedCoefficient(world::GameState& game, TopMenu topMenu, double gameSpeed) {
  world::LiveRoom* room = world::currentRoom(game);
  world::LiveItem* dying = room != nullptr ? dyingCharacter(*room) : nullptr;
  switch (topMenu) {
    case TopMenu::none:
      // Pulling the expiry back to the current room time lets the expiry pass remove the character
      // once room time moves past it on the next sub-step.
      if (dying != nullptr && *dying->state.expires > room->roomTime) dying->state.expires = room->roomTime;
      return gameSpeed;
    case TopMenu::death: {
      if (dying == nullptr) return 0;
      const double remaining = (*dying->state.expires - room->roomTime) / kDyingMs;
      // Example: with half of kDyingMs left and speed 1.2, the coefficient is 1.2 × 0.2 × 0.5 =
      // 0.12. At a tenth or less left, it is 0.
      return remaining > 0.1 ? gameSpeed * 0.2 * remaining : 0;
    }
    case TopMenu::other: return 0;
  }
  return 0;
}

}  // namespace twinnel::sim
