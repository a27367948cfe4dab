#pragma once

#include <string_view>

#include "world/catalogue/item_configs.h"
#include "world/catalogue/room_enums.h"
#include "world/game/character_name.h"
#include "world/room/live_values.h"

namespace twinnel::sim {

// Who is dying and the lives both characters had before the loss, for the death menu.
struct LostLife {
  world::ItemType dyingCharacter = world::ItemType::zozo;
  world::Count zozoLives{};
  world::Count virozLives{};
};

// Where the simulation reports what happens beyond the room itself: to the characters' lives
// and to the campaign's progress, which the store keeps. Listeners take what they need.
class SimulationEvents {
 public:
  virtual ~SimulationEvents() = default;
  virtual void crownCollected(world::Planet /*planet*/) {}
  virtual void scrollRead(const world::PickupConfig& /*scroll*/) {}
  // A character took a reincarnation fish, still in its room: the store saves the point now.
  virtual void reincarnationFishTaken(world::CharacterName /*picker*/, std::string_view /*fishId*/) {}
  // A character started dying; the lives are those before the loss.
  virtual void lifeLost(const LostLife& /*loss*/) {}
  // Neither character is left in play.
  virtual void lostAllLives() {}
  // A character arrived in a room, which is explored from now on.
  virtual void characterChangedRoom(world::CharacterName /*character*/, std::string_view /*roomId*/) {}
  // A character left by the final exit.
  virtual void characterReachedFreedom(world::CharacterName /*character*/) {}
  // Nobody is left to play: every character still in play went free.
  virtual void gameOver() {}
  // Something worth keeping happened: the game should be saved as it now stands.
  virtual void saveDue() {}
};

}  // namespace twinnel::sim
