/*
 * Drives a spring's one-shot bounce. The build creates the animation. Each frame, springFrame
 * compares who stands on the spring with what was remembered last frame, and decides whether to
 * hold it compressed, hold it released or play the bounce.
 */
#include "render/appearance/appearance_kinds.h"

// Springs: one bounce when the rider leaves, held compressed while ridden.

namespace twinnel::render {

namespace {

void buildSpring(AppearanceBuilder& builder, AppearanceMemory&) {
  SpriteDescriptor& sprite = builder.animation({"spring.bounce"});
  sprite.playOnce = PlayOnce::andStop;
  sprite.flipX = builder.flipped();
}

SpringCommand holdFor(bool compressed) {
  return compressed ? SpringCommand::showCompressed : SpringCommand::showReleased;
}

void springFrame(const world::LiveItem& item, const AppearanceContext& context, bool rebuilt,
                 AppearanceMemory& memory, FrameAdjustments& frame) {
  const bool compressed = !item.state.stoodOnBy.empty();
  // A changed stood-on-until time with nobody on the spring now means the rider has just stepped
  // off.
  const bool riderLeft = item.state.stoodOnUntilRoomTime != memory.springStoodOnUntil && !compressed;
  // Right after a rebuild the spring shows its current hold instead of a bounce.
  if (rebuilt) {
    frame.spring = holdFor(compressed);
  } else if (riderLeft && !context.paused) {
    frame.spring = SpringCommand::playBounce;
  } else if (compressed != memory.springCompressed) {
    frame.spring = holdFor(compressed);
  }
  // Remembered every frame, so each departure triggers one bounce.
  memory.springStoodOnUntil = item.state.stoodOnUntilRoomTime;
  memory.springCompressed = compressed;
}

}  // namespace

const AppearanceKind kSpringAppearance{quarterKey, buildSpring, springFrame};

}  // namespace twinnel::render
