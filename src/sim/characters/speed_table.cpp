/*
 * Maps each moving kind of item to an air and ground speed pair, all built by speedsForMultiplier.
 * speedsOf sends monsters through the kind in their config and everything else through its item
 * type. It yields none where neither table has an entry.
 */
#include "sim/characters/speed_table.h"

#include <numbers>
#include <variant>

namespace twinnel::sim {

namespace {

constexpr MovementSpeeds kStandard = speedsForMultiplier(1);
// A multiplier of √2 gives an air speed of about 0.0354 px/ms and a ground speed of
// (0.8·1.414+0.4)·0.025 ≈ 0.0383 px/ms.
constexpr MovementSpeeds kDiagonal = speedsForMultiplier(std::numbers::sqrt2);

}  // namespace

std::optional<MovementSpeeds> speedsOfType(world::ItemType type) {
  using enum world::ItemType;
  switch (type) {
    case zozo: return kZozoSpeeds;
    case viroz: return kVirozSpeeds;
    case charles:
    case movingPlatform:
    case floatingText: return kStandard;
    case firedDoughnut: return speedsForMultiplier(2);
    case ball: return speedsForMultiplier(2.625);
    default: return std::nullopt;
  }
}

std::optional<MovementSpeeds> speedsOfMonster(world::MonsterKind which) {
  using enum world::MonsterKind;
  switch (which) {
    case cyberman:
    case skiZozo:
    case helicopterBug:
    case monkey:
    case elephant:
    case emperor:
    case computerBot:
    case turtle: return kStandard;
    case dalek:
    case emperorsGuardian: return kDiagonal;
    // This sits halfway between the standard and diagonal multipliers: (1.414+1)/2 ≈ 1.207.
    case bubbleRobot: return speedsForMultiplier((std::numbers::sqrt2 + 1) / 2);
    case homingBot: return speedsForMultiplier(2);
    // A zero multiplier makes the air speed zero but still leaves a ground speed of 0.4·0.025 =
    // 0.01 px/ms.
    case elephantZozo: return speedsForMultiplier(0);
  }
  // Reached only when `which` holds a value outside the listed kinds, since the switch has no
  // default.
  return std::nullopt;
}

std::optional<MovementSpeeds> speedsOf(const world::LiveItem& item) {
  if (item.type != world::ItemType::monster) return speedsOfType(item.type);
  const auto* config = std::get_if<world::MonsterConfig>(&item.config);
  // A monster whose config holds some other alternative gets no speeds.
  return config == nullptr ? std::nullopt : speedsOfMonster(config->which);
}

}  // namespace twinnel::sim
