/*
 * Runs the teleport state machine for one character on each step, driven by its teleporting
 * record: absent, fading out towards a room, or fading in. A jump press on an active teleporter
 * starts the fade-out. After 720 ms of room time it calls changeCharacterRoom and switches to
 * fading in, which clears after another 720 ms. Losing the active teleporter underfoot during the
 * fade-out cancels the teleport.
 */
#include "sim/travel/teleport_mechanic.h"

#include <optional>
#include <string>
#include <utility>

#include "sim/characters/character_payload.h"
#include "sim/loop/simulation.h"
#include "sim/travel/room_change.h"
#include "sim/travel/teleporters.h"

namespace twinnel::sim {

namespace {

using world::TeleportPhase;

constexpr double kTeleportPhaseMs = 720;

// The teleporter the character stands on, when it works now; kNoItem otherwise.
world::ItemHandle activeTeleporterBeneath(const MechanicsContext& context, const world::LiveItem& character) {
  // Only free items record what they stand on; any other item never teleports.
  const world::ItemHandle support = character.free ? character.free->standingOn : world::kNoItem;
  if (support == world::kNoItem || !isActiveTeleporter(context.room.item(support), context.gameInPlay)) {
    return world::kNoItem;
  }
  return support;
}

void startFadingOut(MechanicsContext& context, world::CharacterPayload& character, const world::LiveItem& teleporter) {
  const std::optional<std::string>& toRoom = teleporterConfigOf(teleporter)->toRoom;
  // A teleporter without toRoom sends the character to another spot in the same room.
  character.teleporting = world::Teleporting{TeleportPhase::out, toRoom.value_or(context.room.id), context.room.roomTime};
}

void arriveElsewhere(MechanicsContext& context, world::ItemHandle handle, world::ItemHandle teleporter) {
  world::LiveItem& item = context.room.item(handle);
  world::Teleporting& teleporting = *characterPayload(item).teleporting;
  // The destination is moved out before the record is overwritten with the fade-in phase, and that
  // record travels with the item into the new room.
  const std::string destination = std::move(teleporting.otherRoom);
  teleporting = {TeleportPhase::in, context.room.id, context.room.roomTime};
  const world::CharacterName name = characterNameOf(item.type);
  world::LiveRoom* arrivedIn = changeCharacterRoom(*context.simulation, destination, RoomChange::teleport,
                                                   &context.room.item(teleporter), name);
  if (arrivedIn == nullptr) return;
  const world::ItemHandle arrived = arrivedIn->find(world::characterItemId(name));
  // Each room keeps its own roomTime, so the fade-in is restarted on the clock of the room the
  // character arrived in.
  if (arrived != world::kNoItem) characterPayload(arrivedIn->item(arrived)).teleporting->startRoomTime = arrivedIn->roomTime;
}

}  // namespace

void teleportMechanic(MechanicsContext& context, world::ItemHandle handle) {
  // Without a simulation no room can be changed, so nothing happens at all.
  if (context.simulation == nullptr) return;
  const world::LiveItem& item = context.room.item(handle);
  world::CharacterPayload& character = characterPayload(context.room.item(handle));
  const world::ItemHandle teleporter = activeTeleporterBeneath(context, item);
  if (!character.teleporting) {
    if (teleporter != world::kNoItem && context.pressing(PlayAction::jump)) {
      startFadingOut(context, character, context.room.item(teleporter));
    }
    return;
  }
  // Example: a phase that started at roomTime 1000 is over from 1720 on.
  const bool phaseOver = context.room.roomTime - character.teleporting->startRoomTime >= kTeleportPhaseMs;
  // The fade-in runs out whatever the character stands on; only the fade-out needs the teleporter
  // underfoot.
  if (character.teleporting->phase == TeleportPhase::in) {
    if (phaseOver) character.teleporting.reset();
  } else if (teleporter == world::kNoItem) {
    character.teleporting.reset();
  } else if (phaseOver) {
    arriveElsewhere(context, handle, teleporter);
  }
}

}  // namespace twinnel::sim
