#include "world/room/type_rules.h"

#include <variant>

#include "world/room/live_item.h"

namespace twinnel::world {

namespace {

struct PriorityRow {
  int priority;
  std::initializer_list<ItemType> types;
};

using enum ItemType;

constexpr std::array<int, kItemTypeCount> makePriorities() {
  const std::array rows{
      PriorityRow{5, {stopAutowalk, portal, wall, blocker, doorLegs, sceneryPlayer, bubbles}},
      PriorityRow{10, {switchItem, button, mirror}},
      PriorityRow{15, {doorFrame}},
      PriorityRow{18, {ball}},
      PriorityRow{20, {block, barrier, lamp, lightBeam, floor, hushPuppy, teleporter, portableTeleporter}},
      PriorityRow{30, {lift, movingPlatform, pushableBlock, portableBlock, sceneryCrown, slidingBlock, spring}},
      PriorityRow{40, {joystick, charles, conveyor}},
      PriorityRow{50, {zozo, viroz, twinnel}},
      PriorityRow{80, {pickup}},
      PriorityRow{90, {firedDoughnut}},
      PriorityRow{98, {spikes}},
      PriorityRow{100, {slidingDeadly, moveableDeadly, deadlyBlock, monster}},
      PriorityRow{200, {floatingText, particle, emitter, timer, soundEffect, outOfBounds}},
  };
  std::array<int, kItemTypeCount> priorities{};
  for (const PriorityRow& row : rows) {
    for (const ItemType type : row.types) priorities[indexOf(type)] = row.priority;
  }
  return priorities;
}

constexpr std::array<int, kItemTypeCount> kPriorities = makePriorities();

// A door portal leads sideways; a portal to the room above or below has a vertical direction.
bool isVerticalPortal(const LiveItem& portal) {
  const auto* payload = std::get_if<PortalPayload>(&portal.payload);
  return payload != nullptr && payload->direction.z != 0;
}

bool isMissingFloor(const LiveItem& floor) {
  const auto* config = std::get_if<FloorConfig>(&floor.config);
  return config != nullptr && config->floorType == FloorType::none;
}

}  // namespace

int collisionPriority(ItemType type) { return kPriorities[indexOf(type)]; }

bool isFreeItem(const LiveItem& item) { return isFreeType(item.type); }

bool isSolidFor(const LiveItem& a, const LiveItem* b) {
  if (isNonCollidingType(a.type)) return false;
  switch (a.type) {
    case lightBeam: return b != nullptr && b->type == monster;
    case portal: return !(b != nullptr && isCharacterType(b->type)) && !isVerticalPortal(a);
    case floor: return !isMissingFloor(a);
    default: return true;
  }
}

}  // namespace twinnel::world
