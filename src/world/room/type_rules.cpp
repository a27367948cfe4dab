/*
 * Builds the collision priority table at compile time and answers per-type and per-item questions
 * about solidity and freedom. Priorities group item types into ranks, lower first; a type left out
 * of every list keeps the zero the array starts with. isSolidFor starts from the non-colliding
 * set, then refines light beams, portals and floors by the other item or by the item's own payload
 * or config.
 */
#include "world/room/type_rules.h"

#include <variant>

#include "world/room/live_item.h"

namespace twinnel::world {

namespace {

using Priorities = std::array<int, kItemTypeCount>;

// Lists passed as arguments, not kept in a table: a kept list would outlive its elements.
constexpr void assignPriority(Priorities& priorities, int priority, std::initializer_list<ItemType> types) {
  // A type named in two lists takes the priority of the later call.
  for (const ItemType type : types) priorities[indexOf(type)] = priority;
}

using enum ItemType;

constexpr Priorities makePriorities() {
  // Value-initialised, so every entry starts at zero.
  Priorities priorities{};
  assignPriority(priorities, 5, {stopAutowalk, portal, wall, blocker, doorLegs, sceneryPlayer, bubbles});
  assignPriority(priorities, 10, {switchItem, button, mirror});
  assignPriority(priorities, 15, {doorFrame});
  assignPriority(priorities, 18, {ball});
  assignPriority(priorities, 20, {block, barrier, lamp, lightBeam, floor, hushPuppy, teleporter, portableTeleporter});
  assignPriority(priorities, 30, {lift, movingPlatform, pushableBlock, portableBlock, sceneryCrown, slidingBlock, spring});
  assignPriority(priorities, 40, {joystick, charles, conveyor});
  assignPriority(priorities, 50, {zozo, viroz, twinnel});
  assignPriority(priorities, 80, {pickup});
  assignPriority(priorities, 90, {firedDoughnut});
  assignPriority(priorities, 98, {spikes});
  assignPriority(priorities, 100, {slidingDeadly, moveableDeadly, deadlyBlock, monster});
  assignPriority(priorities, 200, {floatingText, particle, emitter, timer, soundEffect, outOfBounds});
  return priorities;
}

// A constexpr variable, so the table exists before the program runs and each lookup is a plain
// array read.
constexpr Priorities kPriorities = makePriorities();

// A door portal leads sideways; a portal to the room above or below has a vertical direction.
bool isVerticalPortal(const LiveItem& portal) {
  // An item holding any other payload kind counts as not vertical.
  const auto* payload = std::get_if<PortalPayload>(&portal.payload);
  return payload != nullptr && payload->direction.z != 0;
}

bool isMissingFloor(const LiveItem& floor) {
  const auto* config = std::get_if<FloorConfig>(&floor.config);
  // A floor whose config is of another kind counts as present, and so as solid.
  return config != nullptr && config->floorType == FloorType::none;
}

}  // namespace

int collisionPriority(ItemType type) { return kPriorities[indexOf(type)]; }

bool isFreeItem(const LiveItem& item) { return isFreeType(item.type); }

bool isSolidFor(const LiveItem& a, const LiveItem* b) {
  if (isNonCollidingType(a.type)) return false;
  switch (a.type) {
    // A light beam blocks only monsters; with no other item given, it blocks nothing.
    case lightBeam: return b != nullptr && b->type == monster;
    // Characters and vertical portals always pass; any other item, or none, is blocked by a
    // sideways portal.
    case portal: return !(b != nullptr && isCharacterType(b->type)) && !isVerticalPortal(a);
    case floor: return !isMissingFloor(a);
    default: return true;
  }
}

}  // namespace twinnel::world
