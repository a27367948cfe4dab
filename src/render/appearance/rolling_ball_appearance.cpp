/*
 * Draws a rolling ball whose frame depends on the distance rolled, the camera quarter and a
 * starting phase. The build stores both frame names, with the variant suffix, in memory. The
 * per-frame step adds the distance rolled and swaps the first sprite's texture, so the ball
 * animates without a rebuild.
 */
#include <cmath>
#include <numbers>

#include "render/appearance/appearance_kinds.h"
#include "render/appearance/item_variant.h"
#include "render/depth/item_config.h"
#include "world/geometry/vectors.h"

// Rolling spiky balls: two frames that alternate every 8 pixels rolled.

namespace twinnel::render {

namespace {

constexpr double kPixelsPerFrame = 8;

int startingPhaseOf(const world::LiveItem& item) {
  const auto* config = configOf<world::SlidingDeadlyConfig>(item);
  // Without a config the starting phase is 1.
  return config != nullptr ? config->startingPhase.value : 1;
}

// Turning the camera moves the ball on by a frame per quarter, so it seems to roll with the view.
double cameraRoll(const world::Xy& quarter) {
  // The quarter's angle in turns is moved into [0, 1) and becomes 0 to 4 frames of 8 pixels. For
  // example, quarter (0, -1) gives -0.25, then 0.75, then 3 frames, which is 24 pixels.
  double turn = std::atan2(quarter.y, quarter.x) / (2 * std::numbers::pi);
  if (turn < 0) turn += 1;
  return std::round(turn * 4) * kPixelsPerFrame;
}

// 0 or 1: which of the two frames shows.
std::size_t rollingFrameIndex(const world::LiveItem& item, const AppearanceContext& context,
                              const AppearanceMemory& memory) {
  const auto steps = static_cast<long long>(std::floor((memory.rolledDistance + cameraRoll(context.quarter)) / kPixelsPerFrame));
  // A negative distance can leave a negative remainder, which is corrected below. For example,
  // steps -3 with phase 0 gives -1, shown as frame 1.
  const long long frame = (steps + startingPhaseOf(item)) % 2;
  return static_cast<std::size_t>(frame < 0 ? frame + 2 : frame);
}

void buildRollingBall(AppearanceBuilder& builder, AppearanceMemory& memory) {
  const std::string_view variant = itemVariantSuffix(builder.item(), builder.context());
  memory.rollingFrames[0] = "spikyBall.1";
  memory.rollingFrames[1] = "spikyBall.2";
  // Each stored name is extended in place with the item's variant suffix.
  for (std::string& name : memory.rollingFrames) appendVariant(name, variant);
  const std::size_t frame = rollingFrameIndex(builder.item(), builder.context(), memory);
  builder.still({frame == 0 ? "spikyBall.1" : "spikyBall.2"}).flipX = builder.flipped();
}

void rollingBallFrame(const world::LiveItem& item, const AppearanceContext& context, bool, AppearanceMemory& memory,
                      FrameAdjustments& frame) {
  if (!context.paused) {
    // Adds speed times frame time, and only while not paused, so pausing freezes the frame shown.
    memory.rolledDistance += world::lengthXyz(item.state.vels.get(world::Velocity::sliding)) * context.frameMs;
  }
  // Runs every frame, including the one that rebuilt, so the texture always follows the latest
  // distance.
  frame.textureOfFirstSprite = memory.rollingFrames[rollingFrameIndex(item, context, memory)];
}

}  // namespace

const AppearanceKind kSlidingDeadlyAppearance{quarterKey, buildRollingBall, rollingBallFrame};

}  // namespace twinnel::render
