#pragma once

#include <array>
#include <initializer_list>

#include "world/catalogue/item_type.h"

// What each item type is, for collision and standing: tables indexed by type.

namespace twinnel::world {

struct LiveItem;

using TypeSet = std::array<bool, kItemTypeCount>;

constexpr TypeSet typeSetOf(std::initializer_list<ItemType> types) {
  TypeSet set{};
  for (const ItemType type : types) set[indexOf(type)] = true;
  return set;
}

// Never solid and never landed on.
inline constexpr TypeSet kNonCollidingTypes =
    typeSetOf({ItemType::bubbles, ItemType::stopAutowalk, ItemType::firedDoughnut, ItemType::floatingText,
               ItemType::emitter, ItemType::timer, ItemType::particle, ItemType::soundEffect, ItemType::outOfBounds});

// Free items fall, stand on things, can be pushed and carry the standing fields.
inline constexpr TypeSet kFreeTypes = typeSetOf(
    {ItemType::zozo, ItemType::viroz, ItemType::twinnel, ItemType::monster, ItemType::ball, ItemType::charles,
     ItemType::pushableBlock, ItemType::movingPlatform, ItemType::moveableDeadly, ItemType::pickup,
     ItemType::portableBlock, ItemType::slidingBlock, ItemType::slidingDeadly, ItemType::spring,
     ItemType::sceneryPlayer, ItemType::sceneryCrown, ItemType::portableTeleporter});

inline constexpr TypeSet kSlidingTypes = typeSetOf({ItemType::ball, ItemType::slidingBlock, ItemType::slidingDeadly});

inline constexpr TypeSet kCharacterTypes = typeSetOf({ItemType::zozo, ItemType::viroz, ItemType::twinnel});

constexpr bool isFreeType(ItemType type) { return kFreeTypes[indexOf(type)]; }
constexpr bool isSlidingType(ItemType type) { return kSlidingTypes[indexOf(type)]; }
constexpr bool isNonCollidingType(ItemType type) { return kNonCollidingTypes[indexOf(type)]; }
constexpr bool isCharacterType(ItemType type) { return kCharacterTypes[indexOf(type)]; }

// Whether anything may come to rest on an item of the type.
constexpr bool isLandableType(ItemType type) {
  return !isNonCollidingType(type) && type != ItemType::portal && type != ItemType::lightBeam;
}

// Lower is handled first in a collision, and wins when choosing a support.
int collisionPriority(ItemType type);

bool isFreeItem(const LiveItem& item);

// Whether `a` blocks `b`; `b` may be absent (null).
bool isSolidFor(const LiveItem& a, const LiveItem* b);

}  // namespace twinnel::world
