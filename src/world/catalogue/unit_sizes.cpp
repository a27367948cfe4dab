/*
 * Computes an item's unit size in pixels. unitSizeOf visits the item's config variant. Config
 * types that have a configuredSize overload are sized from their config; every other alternative
 * falls back to a fixed table keyed by item type. The SizedByConfig concept makes this choice at
 * compile time, so adding an overload for a config type moves that type from the table to its
 * overload.
 */
#include "world/catalogue/unit_sizes.h"

#include <variant>

namespace twinnel::world {

namespace {

constexpr Xyz kSmall{12, 12, 12};
constexpr Xyz kTall{12, 12, 24};
constexpr Xyz kBlock{16, 16, 12};
// Used for items that have no body, such as timers and floating text.
constexpr Xyz kNoSize{0, 0, 0};
// Everything the table does not name.
constexpr Xyz kOtherwise{14, 14, 12};

// Only reached when the config alternative has no configuredSize overload, so a type listed here
// can be shadowed by its config.
constexpr Xyz sizeOfType(ItemType type) {
  switch (type) {
    case ItemType::spring:
    case ItemType::portableBlock:
    case ItemType::slidingDeadly:
    case ItemType::firedDoughnut:
    case ItemType::lift:
    case ItemType::switchItem:
    case ItemType::ball:
    case ItemType::bubbles:
    case ItemType::player:
    case ItemType::zozo:
    case ItemType::viroz: return kSmall;
    case ItemType::charles:
    case ItemType::twinnel: return kTall;
    case ItemType::pushableBlock:
    case ItemType::movingPlatform:
    case ItemType::spikes:
    case ItemType::conveyor:
    case ItemType::hushPuppy:
    case ItemType::lamp:
    case ItemType::mirror:
    case ItemType::teleporter:
    case ItemType::deadlyBlock: return kBlock;
    // A button is 15 × 15 and only 2 pixels high.
    case ItemType::button: return {15, 15, 2};
    case ItemType::floatingText:
    case ItemType::timer: return kNoSize;
    case ItemType::wall: return {16, 16, 9999};
    case ItemType::floor: return {16, 16, 36};
    default: return kOtherwise;
  }
}

// A tower block is narrower than a plain block, 11 × 11 against 16 × 16.
Xyz configuredSize(const BlockConfig& block) { return block.style == BlockStyle::tower ? Xyz{11, 11, 12} : kBlock; }

Xyz configuredSize(const BarrierConfig& barrier) {
  // An x-axis barrier is 15 long along x and 4 thick along y; any other axis swaps the two.
  return barrier.axis == BarrierAxis::x ? Xyz{15, 4, 12} : Xyz{4, 15, 12};
}

// A monster's size comes from its traits entry rather than from this file.
Xyz configuredSize(const MonsterConfig& monster) { return traitsOf(monster.which).unitSizePx; }

Xyz configuredSize(const PickupConfig& pickup) {
  return pickup.gives == PickupKind::scroll ? Xyz{16, 4, 13} : kSmall;
}

Xyz configuredSize(const SlidingBlockConfig& block) {
  return block.style == SlidingBlockStyle::book ? kBlock : kSmall;
}

Xyz configuredSize(const SceneryPlayerConfig& player) {
  return player.which == SceneryCharacter::twinnel ? kTall : kSmall;
}

Xyz configuredSize(const MoveableDeadlyConfig& deadly) {
  return deadly.style == MoveableDeadlyStyle::deadFish ? kSmall : kOtherwise;
}

// Without `times` an emitter is only a point that things come out of.
Xyz configuredSize(const EmitterConfig& emitter) { return emitter.times ? kBlock : kNoSize; }

Xyz configuredSize(const DoorConfig& door) {
  // A door facing towards or away extends along x, giving 32 × 24 × 48; the other two directions
  // give 24 × 32 × 48.
  const bool extendsAlongX = door.direction == DirectionXy4::towards || door.direction == DirectionXy4::away;
  return extendsAlongX ? Xyz{32, 24, 48} : Xyz{24, 32, 48};
}

// The concept holds when an overload for the type is declared above, which is what routes it away
// from sizeOfType.
template <typename Config>
concept SizedByConfig = requires(const Config& config) { configuredSize(config); };

}  // namespace

Xyz unitSizeOf(ItemType type, const ItemConfig& config) {
  return std::visit(
      [type](const auto& typed) {
        // decay_t strips the const reference from the generic lambda's parameter type before the
        // concept is tested.
        if constexpr (SizedByConfig<std::decay_t<decltype(typed)>>) {
          return configuredSize(typed);
        } else {
          return sizeOfType(type);
        }
      },
      config);
}

}  // namespace twinnel::world
