#pragma once

#include <optional>
#include <string>
#include <utility>

#include "character_fixtures.h"
#include "sim/movers/collision_response.h"
#include "sim/movers/doughnut_hit.h"
#include "sim/movers/lift_mechanic.h"
#include "sim/movers/mover_mechanic.h"
#include "sim/movers/sliding.h"
#include "world/build/initial_state.h"
#include "world/game/game_in_play.h"
#include "world/geometry/units.h"
#include "world/geometry/vectors.h"
#include "world/room/hashes.h"
#include "world/room/room_operations.h"

namespace twinnel::sim::testing {

// The touch rules of movers, in the order the interaction rules run them.
class MoverTouches : public TouchHandler {
 public:
  void handleTouch(const Touch& touch) override {
    kickSlidingItem(touch);
    stopSlidingAgainst(touch);
    doughnutHit(touch);
    moverCollisionResponse(touch);
  }
};

// A test room for monsters, platforms, lifts and sliders, with a wide floor block whose top is
// at z 0 and characters added as CharacterRoom makes them.
struct MoverRoom : CharacterRoom {
  world::GameInPlay gameInPlay;
  MoverTouches moverTouches;

  MoverRoom() { add("ground", ItemType::block, {-400, -400, -12, 800, 800, 12}); }

  // A fixed block, such as a wall to walk into.
  ItemHandle addBlock(std::string id, const Box& box) { return add(std::move(id), ItemType::block, box); }

  // A character standing at `at`.
  ItemHandle addStandingCharacter(std::string id, ItemType type, const Xyz& at) {
    return rest(addCharacter(std::move(id), type, at));
  }

  // An item as a room description would make it: configured, hashed and in its first state.
  ItemHandle addDescribed(std::string id, ItemType type, world::ItemConfig config, const Box& box) {
    LiveItem item;
    item.id = std::move(id);
    item.type = type;
    item.config = std::move(config);
    item.state.box = box;
    item.hash = world::hashOfPosition({box.x, box.y, box.z});
    world::applyInitialState(item);
    return rest(world::addItemToRoom(room, std::move(item)));
  }

  // The free item comes to rest on whatever is under it, as in a freshly built room.
  ItemHandle rest(ItemHandle handle) {
    if (room.item(handle).free && room.item(handle).free->standingOn == world::kNoItem) {
      const ItemHandle support = world::findSupport(room, handle, room.itemsInOrder());
      if (support != world::kNoItem) world::startStandingOn(room, handle, support);
    }
    return handle;
  }

  ItemHandle addMonster(std::string id, world::MonsterKind which, world::MonsterMovement movement,
                        world::Activation activated, const Xyz& at,
                        std::optional<world::DirectionXy4> startDirection = std::nullopt) {
    const Xyz size = world::traitsOf(which).unitSizePx;
    return addDescribed(std::move(id), ItemType::monster,
                        world::MonsterConfig{which, movement, activated, startDirection, std::nullopt},
                        {at.x, at.y, at.z, size.x, size.y, size.z});
  }

  ItemHandle addPlatform(std::string id, world::PlatformMovement movement, world::DirectionXy4 startDirection,
                         const Xyz& at, world::Activation activated = world::Activation::on) {
    return addDescribed(std::move(id), ItemType::movingPlatform,
                        world::MovingPlatformConfig{movement, activated, startDirection},
                        {at.x, at.y, at.z, 16, 16, 12});
  }

  // A lift travelling between the heights in blocks, standing at its bottom.
  ItemHandle addLift(std::string id, double bottom, double top) {
    return addDescribed(std::move(id), ItemType::lift, world::LiftConfig{bottom, top},
                        {40, 40, bottom * world::blockSizePx.z, 16, 16, 12});
  }

  MechanicsContext moverContext() { return {game, room, dt, nullptr, &gameInPlay}; }

  // One sub-step of the item's mechanic, its result applied, without moving it.
  template <typename Mechanic>
  void runMechanic(const std::string& id, Mechanic mechanic) {
    MechanicsContext context = moverContext();
    apply(id, mechanic(context, handle(id)));
    room.roomTime += dt;
  }
  void stepMover(const std::string& id) { runMechanic(id, moverMechanic); }

  // One sub-step of the mover's mechanic and then its move by its velocities, with the mover
  // touch rules hearing about what it touches.
  void tickMover(const std::string& id) {
    MechanicsContext context = moverContext();
    apply(id, moverMechanic(context, handle(id)));
    moveByVelocities(id);
    room.roomTime += dt;
  }

  void moveByVelocities(const std::string& id) {
    Xyz displacement;
    for (std::size_t index = 0; index < world::kVelocityCount; ++index) {
      world::addXyzInPlace(displacement, velocity(id, static_cast<world::Velocity>(index)));
    }
    MoveContext moving{room, dt, &moverTouches, TestRoom::scratch};
    moveItem(moving, handle(id), world::scaleXyz(displacement, dt));
  }

  // Puts the item somewhere else without moving it there: nothing is touched on the way.
  void place(const std::string& id, const Xyz& position) { world::setItemPosition(room, handle(id), position); }

  const Xyz& walking(const std::string& id) { return velocity(id, world::Velocity::walking); }
  world::MonsterPayload& monster(const std::string& id) { return std::get<world::MonsterPayload>(item(id).payload); }
  world::LiftPayload& lift(const std::string& id) { return std::get<world::LiftPayload>(item(id).payload); }

  // A touch of `mover` against `touched`, as a move reports it.
  Touch touch(const std::string& mover, const std::string& touched, const Xyz& movementVector = {}) {
    return {room, handle(mover), handle(touched), movementVector, dt};
  }

  void liberate(std::initializer_list<world::Planet> planets) {
    for (const world::Planet planet : planets) gameInPlay.planetsLiberated[planet] = true;
  }
};

}  // namespace twinnel::sim::testing
