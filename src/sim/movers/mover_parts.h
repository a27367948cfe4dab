#pragma once

#include <optional>

#include "world/catalogue/monster_kinds.h"
#include "world/room/live_item.h"

// Monsters and moving platforms keep the same walking state in different payloads; the mover
// rules read and write it through this one view.

namespace twinnel::sim {

struct MoverParts {
  world::LiveItem& item;
  // Platforms walk by a subset of the monsters' patterns, so they are read as monster patterns.
  world::MonsterMovement movement;
  world::Activation activation;
  bool& activated;
  bool& everActivated;
  world::Xyz& facing;
  std::optional<double>& durationOfTouch;
  // Monsters only: platforms never chase, so they never need it.
  double* timeOfLastDirectionChange;
  bool lickingDoughnuts;
  double speed;  // ground speed, pixels per millisecond
};

constexpr bool isMoverType(world::ItemType type) {
  return type == world::ItemType::monster || type == world::ItemType::movingPlatform;
}

// Fails for items that are not monsters or moving platforms.
MoverParts moverParts(world::LiveItem& item);

bool standsOnNothing(const world::LiveItem& item);

}  // namespace twinnel::sim
