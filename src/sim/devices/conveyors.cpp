/*
 * Gives an item standing on an active conveyor the belt's motion as its movingFloor velocity, and
 * clears that velocity in every other case. The belt's direction is scaled by its configured
 * speed. The exception is viroz running against a speed-1 belt, who is carried at her walking
 * speed. Every carried rider is marked as acted on by the belt at the current room time.
 */
#include "sim/devices/conveyors.h"

#include "sim/acted_on.h"
#include "world/geometry/direction_of_vector.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

namespace {

constexpr double kBeltSpeed = 0.025;          // px/ms
constexpr double kBeltSpeedAgainstViroz = 0.05;  // her walking speed: she stays in place

bool isTeleporting(const world::LiveItem& item) {
  const auto* character = std::get_if<world::CharacterPayload>(&item.payload);
  return character != nullptr && character->teleporting.has_value();
}

bool isVirozRunningAgainst(const world::LiveItem& item, const world::Xyz& belt) {
  if (item.type != world::ItemType::viroz) return false;
  const auto& viroz = std::get<world::CharacterPayload>(item.payload);
  // Running against the belt means her facing lies in the quadrant of the reversed belt direction.
  return viroz.action == world::CharacterAction::moving &&
         world::sameQuadrant(viroz.facing.x, viroz.facing.y, -belt.x, -belt.y);
}

}  // namespace

MechanicsResult conveyorMechanic(MechanicsContext& context, world::ItemHandle item) {
  world::LiveRoom& room = context.room;
  world::LiveItem& rider = room.item(item);
  const world::ItemHandle support = rider.free ? rider.free->standingOn : world::kNoItem;
  // A support without a conveyor payload is treated as no belt.
  const auto* belt = support == world::kNoItem ? nullptr : std::get_if<world::ConveyorPayload>(&room.item(support).payload);
  // Off a belt, on a disabled belt, or while teleporting, movingFloor is set to zero, so belt
  // motion from an earlier step does not carry over.
  if (belt == nullptr || belt->disabled || isTeleporting(rider)) {
    return MechanicsResult::velocity(world::Velocity::movingFloor, world::kZeroXyz);
  }
  // An unset speed means 1. A speed of 2, for example, carries the rider at 0.05 px/ms.
  const double speed = std::get<world::ConveyorConfig>(room.item(support).config).speed.value_or(1);
  // The viroz exception applies only at speed 1; at any other speed she is carried like everyone
  // else.
  const double pace = speed == 1 && isVirozRunningAgainst(rider, belt->direction) ? kBeltSpeedAgainstViroz
                                                                                   : kBeltSpeed * speed;
  markActedOn(rider, room.roomTime, room.refTo(support), {true, false});
  return MechanicsResult::velocity(world::Velocity::movingFloor, world::scaleXyz(belt->direction, pace));
}

}  // namespace twinnel::sim
