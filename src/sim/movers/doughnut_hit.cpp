/*
 * Touch handler for a monster meeting a fired doughnut. It sets a flag in the monster's payload,
 * whichever of the two moved, and exempts the emperor's guardian.
 */
#include "sim/movers/doughnut_hit.h"

namespace twinnel::sim {

namespace {

using world::ItemType;

// The monster of a monster–doughnut pair, or kNoItem for any other pair.
world::ItemHandle doughnuttedMonster(const Touch& touch) {
  // Both orders are checked because a touch names the item that moved and the item it touched.
  const ItemType moverType = touch.room.item(touch.mover).type;
  const ItemType touchedType = touch.room.item(touch.touched).type;
  if (moverType == ItemType::monster && touchedType == ItemType::firedDoughnut) return touch.mover;
  if (moverType == ItemType::firedDoughnut && touchedType == ItemType::monster) return touch.touched;
  return world::kNoItem;
}

}  // namespace

void doughnutHit(const Touch& touch) {
  const world::ItemHandle handle = doughnuttedMonster(touch);
  if (handle == world::kNoItem) return;
  world::LiveItem& monster = touch.room.item(handle);
  // std::get throws if the monster's config or payload holds another alternative.
  if (std::get<world::MonsterConfig>(monster.config).which == world::MonsterKind::emperorsGuardian) return;
  std::get<world::MonsterPayload>(monster.payload).busyLickingDoughnutsOffFace = true;
}

}  // namespace twinnel::sim
