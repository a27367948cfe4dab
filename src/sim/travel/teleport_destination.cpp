/*
 * Computes where a teleported character lands. It is either a configured block position plus the
 * offset, or on top of a target item, clamped into that item's footprint. The target is found by
 * id or as the room's only other teleporter. Lookups also look inside viroz's bag, and a match
 * there makes viroz herself the target. Every failure writes a line to std::clog and yields none.
 */
#include "sim/travel/teleport_destination.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "sim/characters/character_payload.h"
#include "sim/travel/teleporters.h"
#include "world/geometry/boxes.h"
#include "world/geometry/units.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

namespace {

using world::ItemHandle;
using world::LiveItem;
using world::LiveRoom;

// viroz in the room when her bag holds something; null otherwise.
const LiveItem* virozWithLoad(const LiveRoom& room) {
  const ItemHandle viroz = room.find(world::characterItemId(world::CharacterName::viroz));
  if (viroz == world::kNoItem) return nullptr;
  const world::CharacterPayload& payload = characterPayload(room.item(viroz));
  // viroz with no viroz part in her payload, or with nothing carried, gives null.
  return payload.viroz && payload.viroz->carrying ? &room.item(viroz) : nullptr;
}

const LiveItem& loadOf(const LiveItem& viroz) { return characterPayload(viroz).viroz->carrying->item(); }

bool hasId(const LiveItem& item, const std::string& id) { return item.id == id || item.jsonItemId == id; }

const LiveItem* itemWithId(const LiveRoom& room, const std::string& id) {
  // Search order: the exact item id, then the first item whose JSON id matches, then viroz's
  // carried load; a match on the load lands on viroz.
  const ItemHandle exact = room.find(id);
  if (exact != world::kNoItem) return &room.item(exact);
  for (const ItemHandle handle : room.itemsInOrder()) {
    if (room.item(handle).jsonItemId == id) return &room.item(handle);
  }
  const LiveItem* viroz = virozWithLoad(room);
  return viroz != nullptr && hasId(loadOf(*viroz), id) ? viroz : nullptr;
}

// The one teleporter of the room other than the source; null with a warning when there are
// several or none.
const LiveItem* otherTeleporter(const LiveRoom& room, const LiveItem& source) {
  const LiveItem* found = nullptr;
  for (const ItemHandle handle : room.itemsInOrder()) {
    const LiveItem& item = room.item(handle);
    // The source is skipped by id, so a room with exactly two teleporters sends each one to the
    // other.
    if (item.id == source.id || teleporterConfigOf(item) == nullptr) continue;
    // Finding a second candidate ends the search with none, rather than picking one of them.
    if (found != nullptr) {
      std::clog << "no `config.toPosition` or `config.toItemId` given and multiple teleporters in destination room "
                << room.id << "\n";
      return nullptr;
    }
    found = &item;
  }
  const LiveItem* viroz = virozWithLoad(room);
  // A carried portable teleporter counts only when no standing teleporter was found.
  if (found == nullptr && viroz != nullptr && loadOf(*viroz).type == world::ItemType::portableTeleporter) found = viroz;
  if (found == nullptr) std::clog << "no teleporters in destination room " << room.id << "\n";
  return found;
}

const LiveItem* targetItem(const world::TeleporterConfig& config, const LiveItem& source, const LiveRoom& room) {
  // Without toItemId, the target is the other teleporter in the room.
  if (!config.toItemId) return otherTeleporter(room, source);
  const LiveItem* found = itemWithId(room, *config.toItemId);
  if (found == nullptr) std::clog << "no item with id " << *config.toItemId << " in destination room " << room.id << "\n";
  return found;
}

// On top of the target, within its footprint.
world::Xyz landOn(const LiveItem& target, const world::Xyz& offset, const LiveItem& character) {
  const world::Box& on = target.box();
  const world::Box& box = character.box();
  // Worked case: for a target at x=0, 32 wide, and a character 8 wide, an aim of x=30 clamps to 24
  // so the character stays on top. For a character wider than the target, the max makes the range
  // collapse to on.x. z is never clamped.
  const world::Xyz aim = world::addXyz(world::boxPosition(on), world::Xyz{0, 0, on.zd}, offset);
  return {std::clamp(aim.x, on.x, std::max(on.x, on.x + on.xd - box.xd)),
          std::clamp(aim.y, on.y, std::max(on.y, on.y + on.yd - box.yd)), aim.z};
}

}  // namespace

std::optional<world::Xyz> teleportDestination(const LiveItem& teleporter, const LiveRoom& room,
                                              const world::Xyz& offset, const LiveItem& character) {
  const world::TeleporterConfig* config = teleporterConfigOf(teleporter);
  if (config == nullptr) return std::nullopt;
  // toPosition is given in blocks and converted to pixels; this path needs no item and is not
  // clamped.
  if (config->toPosition) return world::addXyz(world::blocksToPixels(*config->toPosition), offset);
  const LiveItem* target = targetItem(*config, teleporter, room);
  if (target == nullptr) return std::nullopt;
  return landOn(*target, offset, character);
}

}  // namespace twinnel::sim
