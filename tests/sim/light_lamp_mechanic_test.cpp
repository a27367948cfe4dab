/*
 * Tests the lamp mechanic one sub-step at a time, without a full game. LampSubSteps holds a game
 * state and a room with a lamp at the origin and a block at x 100. Each sub-step calls
 * lampMechanic with a fresh MechanicsContext, and the first beam is reached through the id linked
 * from the lamp's payload.
 */
#include <gtest/gtest.h>

#include "sim/light/lamp_mechanic.h"
#include "world/room/room_operations.h"
#include "world/room_fixtures.h"

// The lamp's mechanic recasts its beams every sub-step and never moves the lamp.

namespace twinnel::sim {
namespace {

using world::ItemHandle;
using world::ItemType;

struct LampSubSteps {
  world::GameState game;
  world::LiveRoom room;
  // Members are initialised in declaration order, so room already exists when addLamp adds the
  // lamp to it.
  ItemHandle lamp = addLamp();
  ItemHandle block = world::addItemToRoom(room, world::testing::makeItem("block", ItemType::block, {100, 0, 0, 16, 16, 12}));

  ItemHandle addLamp() {
    world::LiveItem item = world::testing::makeItem("lamp", ItemType::lamp, {0, 0, 0, 16, 16, 12});
    item.config = world::LampConfig{world::DirectionXy4::left, world::byDefault(true), std::nullopt};
    return world::addItemToRoom(room, std::move(item));
  }
  MechanicsResult subStep() {
    MechanicsContext context{game, room, 10};
    return lampMechanic(context, lamp);
  }
  world::LampPayload& lampState() { return std::get<world::LampPayload>(room.item(lamp).payload); }
  const world::LiveItem* firstBeam() const {
    // firstBeam is an optional id: the beam is looked up in the room by that id, and null is
    // returned while the lamp has none.
    const auto& link = std::get<world::LampPayload>(room.item(lamp).payload).firstBeam;
    return link ? &room.item(room.find(*link)) : nullptr;
  }
};

TEST(LampMechanic, CastsTheBeamAndLeavesTheLampSteady) {
  LampSubSteps t;
  EXPECT_EQ(t.subStep().movementType, MovementType::steady);
  ASSERT_NE(t.firstBeam(), nullptr);
  // The beam runs from the lamp's face at x 16 to the block's face at x 100, giving a length of
  // 84.
  EXPECT_EQ(t.firstBeam()->box(), (world::Box{16, 4, 2, 84, 8, 8}));
}

TEST(LampMechanic, TheBeamFollowsABlockFromSubStepToSubStep) {
  LampSubSteps t;
  t.subStep();
  world::setItemPosition(t.room, t.block, {40, 0, 0});
  t.subStep();
  EXPECT_EQ(t.firstBeam()->id, "lb");
  // With the block moved to x 40 the beam is 40 - 16 = 24 long, and it keeps its id "lb".
  EXPECT_EQ(t.firstBeam()->box().xd, 24);
}

TEST(LampMechanic, SwitchedOffItsBeamsAreGoneInTheNextSubStep) {
  LampSubSteps t;
  t.subStep();
  t.lampState().activated = false;
  t.subStep();
  EXPECT_EQ(t.firstBeam(), nullptr);
  EXPECT_EQ(t.room.find("lb"), world::kNoItem);
}

}  // namespace
}  // namespace twinnel::sim
