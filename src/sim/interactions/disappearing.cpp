/*
 * Removes vanishing items and leaves bubbles where they were. disappearOnTouch decides whether a
 * mover touching an item with a disappearing rule sets it off. disappear removes the item and
 * calls addBubbles, which adds one short-lived bubbles item per block the item filled, each
 * recording what vanished. When a character is landing on the vanishing item, landOnVanishing
 * first runs its walking and, for the current character, its jumping from that item.
 */
#include "sim/interactions/disappearing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "sim/characters/character_mechanics.h"
#include "sim/loop/mechanics_context_for.h"
#include "sim/mechanics_results.h"
#include "world/build/add_json_item.h"
#include "world/build/item_sizes.h"
#include "world/catalogue/config_json.h"
#include "world/geometry/vectors.h"
#include "world/room/hashes.h"
#include "world/room/room_operations.h"
#include "world/room/standing.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

using world::ItemType;
using world::LiveItem;

constexpr double kBubblesMs = 720;

world::VanishedThing vanishedThingOf(const LiveItem& item) {
  switch (item.type) {
    case ItemType::pickup:
      return {world::VanishedKind::pickup, std::get<world::PickupConfig>(item.config).gives};
    case ItemType::hushPuppy: return {world::VanishedKind::hushPuppy, std::nullopt};
    case ItemType::firedDoughnut: return {world::VanishedKind::firedDoughnut, std::nullopt};
    default: return {world::VanishedKind::disappearing, std::nullopt};
  }
}

// One puff per block the item filled, centred on that block.
void addBubbles(world::LiveRoom& room, const LiveItem& gone) {
  const nlohmann::json config = world::toJson(world::BubblesConfig{"white", vanishedThingOf(gone)});
  const world::Xyz blocks = world::repeatCounts(world::timesOf(gone.config));
  const world::Xyz base = world::unitSizeOf(gone.type, gone.config);
  const world::Xyz bubbleSize = world::unitSizeOf(ItemType::bubbles, world::BubblesConfig{});
  const world::Box& box = gone.box();
  for (int i = 0; i < blocks.x; ++i) {
    for (int j = 0; j < blocks.y; ++j) {
      for (int k = 0; k < blocks.z; ++k) {
        // The key is built from the vanished item's id and the block indices, so it differs for
        // each block; it serves as the new item's id part and as the seed for its lifetime.
        const std::string key =
            gone.id + "/" + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k);
        // Blocks step by 16 in x and y and by 12 in z. Each puff is centred in its block; for
        // example, block (1, 0, 0) sits at box.x + 16 plus half the width difference.
        const world::Xyz at{box.x + 16 * i + (base.x - bubbleSize.x) / 2, box.y + 16 * j + (base.y - bubbleSize.y) / 2,
                            box.z + 12 * k + (base.z - bubbleSize.z) / 2};
        const world::ItemHandle bubbles = world::addJsonItemToRoom(room, {}, ItemType::bubbles, config, at, key);
        // The lifetime is 720 ms scaled by 0.75 + 0.5 times the key's hash; a hash of 0.5 gives
        // exactly 720 ms.
        room.item(bubbles).state.expires = room.roomTime + kBubblesMs * (0.75 + 0.5 * world::hashOfText(key));
      }
    }
  }
}

bool keepsFiredDoughnut(ItemType toucher) {
  // These types never set off a fired doughnut.
  return toucher == ItemType::zozo || toucher == ItemType::twinnel || toucher == ItemType::firedDoughnut;
}

// A character landing on a block about to vanish stands on it for this sub-step and walks and
// jumps from it at once, so that a jump pressed on landing still leaves from the block.
void landOnVanishing(Simulation& simulation, world::LiveRoom& room, world::ItemHandle character,
                     world::ItemHandle block, double dt) {
  world::startStandingOn(room, character, block);
  MechanicsContext context = mechanicsContextFor(simulation, room, character, dt);
  MechanicsResults results;
  results.push(walkingMechanic(context, character));
  // Only the current character gets jumping mechanics here, so only it can jump at once from the
  // block.
  if (context.isCurrentCharacter()) results.push(jumpingMechanic(context, character, simulation.moveScratch.neighbourhood));
  // The movement vector that applyResults fills in is not needed here.
  world::Xyz unused;
  applyResults(room.item(character), results, unused);
}

}  // namespace

bool setsOff(const world::Disappearing& rule, ItemType type) {
  // A rule with no byType list is set off by every type.
  return !rule.byType || std::ranges::find(*rule.byType, type) != rule.byType->end();
}

void disappear(world::LiveRoom& room, world::ItemHandle item) {
  // The removed item is kept as a local copy, because its handle no longer refers to it once it
  // has been removed.
  const LiveItem gone = world::removeItemFromRoom(room, item);
  addBubbles(room, gone);
}

void disappearOnTouch(Simulation& simulation, world::LiveRoom& room, world::ItemHandle mover,
                      world::ItemHandle touched, const world::Xyz& movementVector, double dt) {
  const LiveItem& m = room.item(mover);
  const LiveItem& d = room.item(touched);
  if (d.type == ItemType::firedDoughnut && keepsFiredDoughnut(m.type)) return;
  if (!d.state.disappearing || !setsOff(*d.state.disappearing, m.type)) return;
  // Standing is judged with a tolerance of the mover's vertical movement, so a fast fall still
  // counts as landing.
  const bool standsOn = m.free && world::isStandingOn(m, d, std::abs(movementVector.z));
  // A stand rule ignores touches from the side or from below.
  if (d.state.disappearing->on == world::DisappearOn::stand && !standsOn) return;
  // Only a character moving down onto the item gets the landing step, and it runs before the item
  // is removed.
  if (standsOn && world::isCharacterType(m.type) && movementVector.z < 0) {
    landOnVanishing(simulation, room, mover, touched, dt);
  }
  disappear(room, touched);
}

}  // namespace twinnel::sim
