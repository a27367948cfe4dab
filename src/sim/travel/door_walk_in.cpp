#include "sim/travel/door_walk_in.h"

#include <string>

#include "sim/characters/character_payload.h"
#include "sim/move_item.h"
#include "world/build/new_item.h"
#include "world/geometry/boxes.h"
#include "world/geometry/printing.h"
#include "world/geometry/vectors.h"
#include "world/room/room_operations.h"

namespace twinnel::sim {

namespace {

constexpr double kDoorwayDepthPx = 16;
constexpr double kPushInStepMs = 16;

void faceIntoRoom(world::LiveItem& character, const world::Xyz& inwards) {
  world::CharacterPayload& payload = characterPayload(character);
  payload.autoWalk = true;
  payload.facing = inwards;
  payload.visualFacingVector = inwards;
  if (payload.action == world::CharacterAction::idle) payload.action = world::CharacterAction::moving;
}

// Touches are left unreported: the push-in only makes room at the threshold.
void pushIn(Simulation& simulation, world::LiveRoom& room, world::ItemHandle character, const world::Xyz& outwards) {
  const world::Xyz inDoorway =
      world::addXyz(world::boxPosition(room.item(character).box()), world::scaleXyz(outwards, kDoorwayDepthPx));
  world::setItemPosition(room, character, inDoorway);
  MoveContext move{room, kPushInStepMs, nullptr, simulation.moveScratch};
  const world::Xyz step = world::scaleXyz(outwards, -1);
  for (int pixel = 0; pixel < static_cast<int>(kDoorwayDepthPx) && room.contains(character); ++pixel) {
    moveItem(move, character, step, {.forceful = true});
  }
}

// Only the moon base's doors have a sound of their own, and a quieter one.
world::SoundOptions doorSound(world::Planet planet) {
  if (planet == world::Planet::moonbase) return {"moonbaseDoor", 0.3, 1};
  return {"door", 1, 1};
}

// The sound sits where the character is, for panning, but takes no room: a box of its size
// would be touched at once and end the walk in.
void soundTheDoor(const Simulation& simulation, world::LiveRoom& room, const world::Box& at) {
  world::LiveItem sound = world::newItem("doorEntry/" + world::shortestNumberText(simulation.game.gameTime),
                                         world::ItemType::soundEffect, world::boxFrom(world::boxPosition(at), {}));
  sound.payload = world::SoundEffectPayload{doorSound(room.planet), false};
  world::addItemToRoom(room, std::move(sound));
}

}  // namespace

void startDoorWalkIn(Simulation& simulation, world::LiveRoom& room, world::ItemHandle character,
                     const world::Xyz& outwards) {
  faceIntoRoom(room.item(character), world::scaleXyz(outwards, -1));
  pushIn(simulation, room, character, outwards);
  if (room.contains(character)) soundTheDoor(simulation, room, room.item(character).box());
}

}  // namespace twinnel::sim
