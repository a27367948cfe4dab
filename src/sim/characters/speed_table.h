#pragma once

#include <optional>

#include "world/catalogue/item_type.h"
#include "world/catalogue/monster_kinds.h"
#include "world/room/live_item.h"

// How fast each moving kind of thing goes, in pixels per millisecond. Every kind has one
// multiplier k that sets both speeds, so faster kinds are faster on the ground and in the air.

namespace twinnel::sim {

struct MovementSpeeds {
  double air = 0;
  double ground = 0;
};

constexpr MovementSpeeds speedsForMultiplier(double k) { return {k * 0.025, (0.8 * k + 0.4) * 0.025}; }

inline constexpr MovementSpeeds kZozoSpeeds = speedsForMultiplier(1);
inline constexpr MovementSpeeds kVirozSpeeds = speedsForMultiplier(2);

// None for the types that do not move by themselves, and for twinnel, which borrows zozo's or
// viroz' speeds as it moves.
std::optional<MovementSpeeds> speedsOfType(world::ItemType type);

std::optional<MovementSpeeds> speedsOfMonster(world::MonsterKind which);

// Monsters by their `which`, everything else by type.
std::optional<MovementSpeeds> speedsOf(const world::LiveItem& item);

}  // namespace twinnel::sim
