/*
 * Draws a belt as an animation repeated over its times and eases its speed every frame without a
 * rebuild. The key holds the quarter, the four-way direction number and the disabled bit, so a
 * change of direction rebuilds. conveyorFrame runs each frame and records in AppearanceMemory when
 * the riders leave. beltSpeed then turns the time since that moment into the speed handed over in
 * FrameAdjustments.
 */
#include <algorithm>
#include <cmath>

#include "render/appearance/appearance_kinds.h"
#include "render/depth/item_config.h"
#include "world/geometry/camera_orientation.h"
#include "world/geometry/direction_of_vector.h"

// Belts: an animation that runs only while something rides it and coasts to a halt after.

namespace twinnel::render {

namespace {

constexpr double kCoastMs = 250;
// Neighbouring cells start this many entries apart so the grid does not look stamped.
constexpr int kBeltCellEntryStep = 3;

const world::ConveyorPayload kStillBelt{};

const world::ConveyorPayload& beltOf(const world::LiveItem& item) {
  const auto* state = payloadOf<world::ConveyorPayload>(item);
  return state != nullptr ? *state : kStillBelt;
}

AppearanceKey conveyorKey(const world::LiveItem& item, const AppearanceContext& context) {
  const world::ConveyorPayload& belt = beltOf(item);
  return {.quarter = &context.quarter,
          .art = world::directionNumberXy4Of(belt.direction.x, belt.direction.y),
          .state = belt.disabled ? 1u : 0u};
}

void buildConveyor(AppearanceBuilder& builder, AppearanceMemory&) {
  const world::ConveyorPayload& belt = beltOf(builder.item());
  // A tie in magnitude, including a zero direction, picks the x-axis art.
  const bool alongX = std::abs(belt.direction.x) >= std::abs(belt.direction.y);
  SpriteDescriptor& sprite = builder.animation({alongX ? "conveyor.d0" : "conveyor.d2"});
  const world::Xy seen =
      world::rotateIntoCameraFrame(world::Xy{belt.direction.x, belt.direction.y}, builder.context().quarter);
  // Reverse is decided from the direction as turned by the quarter, so the flow on screen follows
  // the camera.
  sprite.reverse = world::xPlusYNegative(seen);
  sprite.cellStartEntryStep = kBeltCellEntryStep;
  sprite.flipX = builder.flipped();
  overTimes(sprite, builder.item(), builder.context());
}

// T falls from 1 to 0 over the coast; the belt eases out as 1 - (1 - T)².
double beltSpeed(const world::ConveyorPayload& belt, const AppearanceContext& context, const AppearanceMemory& memory) {
  // While the belt is moving nothing has coasted; after the riders leave, coasted grows with room
  // time up to kCoastMs. For example, 100 ms after stopping, remaining is 1 - 100/250 = 0.6 and
  // the speed is (1 - 0.4²) = 0.84 of the animation's speed.
  const double coasted = memory.conveyorMoving ? 0 : std::min(context.room.roomTime - memory.conveyorStoppedAt, kCoastMs);
  const double remaining = belt.disabled || context.paused ? 0 : std::max(0.0, 1 - coasted / kCoastMs);
  // A disabled or paused belt, or one that has fully coasted, returns 0, which stops the
  // animation.
  if (remaining == 0) return 0;
  const auto found = context.sheet.animations.find("conveyor.d0");
  // The conveyor.d0 speed serves both art directions; it is 1 when the sheet lacks that animation.
  const double animationSpeed = found != context.sheet.animations.end() ? found->second.animationSpeed : 1;
  return animationSpeed * (1 - (1 - remaining) * (1 - remaining));
}

void conveyorFrame(const world::LiveItem& item, const AppearanceContext& context, bool, AppearanceMemory& memory,
                   FrameAdjustments& frame) {
  const world::ConveyorPayload& belt = beltOf(item);
  const bool moving = !belt.disabled && !item.state.stoodOnBy.empty();
  // Stamps the stop time only on the change from moving to still, and before beltSpeed reads
  // memory, so the coast starts in that same frame.
  if (memory.conveyorMoving && !moving) memory.conveyorStoppedAt = context.room.roomTime;
  memory.conveyorMoving = moving;
  frame.animationSpeed = beltSpeed(belt, context, memory);
}

}  // namespace

const AppearanceKind kConveyorAppearance{conveyorKey, buildConveyor, conveyorFrame};

}  // namespace twinnel::render
