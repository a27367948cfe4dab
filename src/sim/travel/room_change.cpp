/*
 * Moves a character's item between rooms, or within one room for a teleport, in a fixed order. It
 * first copies what it needs from the source, then picks or builds the destination and loosens the
 * character's ties to the old room. It then places the item at the teleport target, at the
 * matching portal or at a fixed fallback, and finally records entry states and announces the
 * change. Rooms are shared pointers, so a room holding both characters is one object, and
 * game.characterRooms follows the item as it moves.
 */
#include "sim/travel/room_change.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sim/characters/character_payload.h"
#include "sim/interactions/hush_puppies.h"
#include "sim/teamwork/put_back.h"
#include "sim/travel/campaign_rooms.h"
#include "sim/travel/destination_portal.h"
#include "sim/travel/door_walk_in.h"
#include "sim/travel/teleport_destination.h"
#include "world/error.h"
#include "world/geometry/boxes.h"
#include "world/geometry/vectors.h"
#include "world/room/room_operations.h"

namespace twinnel::sim {

namespace {

using world::CharacterName;
using world::ItemHandle;
using world::LiveItem;
using world::LiveRoom;
using world::Xyz;

using RoomPointer = std::shared_ptr<LiveRoom>;

// Where a level select lands in a room without portals: a block in from the corner, high up.
constexpr Xyz kNoPortalLanding{16, 16, 96};
// Coming up through a floor, the character clears the portal it rose through.
constexpr double kRiseThroughFloor = 12;

const world::PortalPayload& portalPayloadOf(const LiveItem& portal) { return std::get<world::PortalPayload>(portal.payload); }

// The character's place relative to the thing it leaves by, which it keeps on arrival.
Xyz offsetFromSource(const LiveItem& character, const LiveItem* source, RoomChange change) {
  // For a portal, the offset is measured from the portal's relative point; for a teleport, from
  // the top of the teleporter; a level select keeps none. For example, a character at {40,20,0}
  // leaving a portal at {32,16,0} with relative point {8,0,0} carries {0,4,0}.
  const Xyz at = world::boxPosition(character.box());
  switch (change) {
    case RoomChange::portal:
      return world::subtractXyz(at, world::boxPosition(source->box()), portalPayloadOf(*source).relativePoint);
    case RoomChange::teleport:
      return world::subtractXyz(at, world::boxPosition(source->box()), Xyz{0, 0, source->box().zd});
    case RoomChange::levelSelect:
      return {};
  }
  // Reached only for a RoomChange value outside the three named ones.
  throw Error("unknown kind of room change");
}

// The other character's room when it is the destination (never for twinnel, who has no other),
// else a room built afresh.
RoomPointer destinationRoom(const Simulation& simulation, const RoomPointer& from, std::string_view toRoomId,
                            CharacterName character) {
  // A teleport within the room reuses the same object, which later makes changesRoom false.
  if (from->id == toRoomId) return from;
  // Reusing the other character's room object keeps both characters in one live room rather than
  // in two separate copies of it.
  if (character != CharacterName::twinnel) {
    for (const auto& [name, room] : simulation.game.characterRooms) {
      if (name != character && room->id == toRoomId) return room;
    }
  }
  // The planet of the room being left goes to the builder, along with the rest of the current game
  // state.
  return buildCampaignRoom(simulation, toRoomId, std::string(world::nameOf(from->planet)));
}

void forgetFootingInOldRoom(LiveItem& character) {
  // Latent movement and standing relations hold handles into the old room, which mean nothing in
  // the new one, so they are cleared.
  if (character.free) {
    character.free->latentMovement.clear();
    character.free->previousStandingOn = {};
    character.free->standingOnUntilRoomTime = world::kNever;
  }
  character.state.stoodOnUntilRoomTime = world::kNever;
}

ItemHandle moveCharacter(Simulation& simulation, const RoomPointer& from, const RoomPointer& to, ItemHandle handle,
                         CharacterName character, const Xyz& position) {
  // The item is taken out before characterRooms points at the destination. The handle returned
  // replaces the old one, which is not valid in the destination.
  LiveItem item = world::removeItemFromRoom(*from, handle);
  simulation.game.characterRooms[character] = to;
  return world::addItemToRoom(*to, std::move(item), position);
}

// Worked case: zozo leaves a room that zozo and viroz entered together as twinnel. zozo's entry is
// set, viroz is given twinnel's entry unless it already has one, and twinnel's entry is dropped.
void recordEntryStates(world::GameState& game, CharacterName character, const LiveItem& item) {
  game.entryState[character] = world::entryStateOf(item);
  if (character == CharacterName::twinnel) {
    game.entryState.erase(CharacterName::zozo);
    game.entryState.erase(CharacterName::viroz);
    return;
  }
  // The other half may still be in the room the pair entered together: it keeps that entry.
  const auto pair = game.entryState.find(CharacterName::twinnel);
  if (pair == game.entryState.end()) return;
  const CharacterName other = character == CharacterName::zozo ? CharacterName::viroz : CharacterName::zozo;
  game.entryState.try_emplace(other, pair->second);
  game.entryState.erase(CharacterName::twinnel);
}

// Marked noreturn so the caller can go on without a value after calling it.
[[noreturn]] void failNoPortalBack(std::string_view characterId, const LiveRoom& from, std::string_view toRoomId) {
  throw Error("trying to move " + std::string(characterId) + " from " + from.id + " --to-> " + std::string(toRoomId) +
              " but no destination portal found to locate with");
}

}  // namespace

LiveRoom* changeCharacterRoom(Simulation& simulation, std::string_view toRoomId, RoomChange change,
                              const LiveItem* source, CharacterName character) {
  world::GameState& game = simulation.game;
  const std::string_view characterId = world::characterItemId(character);
  const auto entry = game.characterRooms.find(character);
  // A character with no room is an error, unlike a character with no item, which returns null
  // below.
  if (entry == game.characterRooms.end()) throw Error(std::string(characterId) + " is not in a room on the gameState");
  const RoomPointer from = entry->second;
  ItemHandle handle = from->find(characterId);
  if (handle == world::kNoItem) return nullptr;
  // A same-room move is allowed only for a teleport, which then lands elsewhere in that same room.
  if (from->id == toRoomId && change != RoomChange::teleport) {
    throw Error("Can't move " + std::string(characterId) + " to the same room \"" + std::string(toRoomId) + "\"");
  }

  // The source lives in the room being left, which changes below: keep what is needed of it.
  const std::optional<LiveItem> leftBy = source != nullptr ? std::optional<LiveItem>(*source) : std::nullopt;
  // Measured while the source and the character still stand in the old room.
  const Xyz offset = offsetFromSource(from->item(handle), source, change);
  const RoomPointer to = destinationRoom(simulation, from, toRoomId, character);
  const bool changesRoom = to != from;

  // The carried item is put back only when the character actually leaves the room.
  if (changesRoom) putBackCarriedItem(*from, from->item(handle));
  forgetFootingInOldRoom(from->item(handle));
  // Every character but viroz triggers scareHushPuppies on the destination, even for a teleport
  // within the same room.
  if (character != CharacterName::viroz) scareHushPuppies(*to);
  if (changesRoom) {
    // A leftover item with the character's id in a shared or rebuilt room is removed, so the id is
    // not held twice after the move.
    const ItemHandle stale = to->find(characterId);
    if (stale != world::kNoItem) world::removeItemFromRoom(*to, stale);
  }

  if (change == RoomChange::teleport) {
    // With no landing found, the character stays where it was, in the old room, and the handle
    // still points there.
    const std::optional<Xyz> landing = teleportDestination(*leftBy, *to, offset, from->item(handle));
    if (landing) handle = moveCharacter(simulation, from, to, handle, character, *landing);
  } else {
    const ItemHandle portal =
        change == RoomChange::portal ? portalBack(*to, from->id, *leftBy) : levelSelectPortal(*to, from->id);
    if (portal == world::kNoItem) {
      // A missing portal back is an error only for portals; a level select falls back to
      // kNoPortalLanding.
      if (change == RoomChange::portal) failNoPortalBack(characterId, *from, toRoomId);
      handle = moveCharacter(simulation, from, to, handle, character, kNoPortalLanding);
    } else {
      const world::PortalPayload& arrival = portalPayloadOf(to->item(portal));
      // The landing is the arrival portal's position, plus its relative point, plus the offset
      // carried from the source.
      Xyz landing = world::addXyz(world::boxPosition(to->item(portal).box()), arrival.relativePoint, offset);
      // Leaving upward lifts the landing by 12 px, so the character clears the floor portal it
      // rises through.
      if (change == RoomChange::portal && portalPayloadOf(*leftBy).direction.z > 0) landing.z += kRiseThroughFloor;
      const Xyz outwards = arrival.direction;
      handle = moveCharacter(simulation, from, to, handle, character, landing);
      // Only doorways, whose direction has no z part, start the walk in; arrivals through a floor
      // or ceiling just land.
      if (outwards.z == 0) startDoorWalkIn(simulation, *to, handle, outwards);
    }
  }

  // Reads characterRooms rather than `to`, because a teleport with no landing leaves the character
  // in `from`.
  LiveRoom* arrivedIn = game.characterRooms.at(character).get();
  // The push-in of a walk in can remove the character, so its presence is checked before entry
  // states are recorded.
  if (changesRoom && arrivedIn->contains(handle)) recordEntryStates(game, character, arrivedIn->item(handle));
  // Events fire even when a teleport found no landing, and a save is requested after every change.
  if (simulation.events != nullptr) {
    simulation.events->characterChangedRoom(character, to->id);
    simulation.events->saveDue();
  }
  return arrivedIn;
}

}  // namespace twinnel::sim
