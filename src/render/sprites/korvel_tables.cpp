/*
 * Describes the korvel sprite image: which poses it draws for each character in each direction,
 * and which frames take their picture or anchor from elsewhere. korvelOverrides starts from
 * sharedPictureOverrides, which lets several names reuse one drawn picture unflipped. It then
 * moves the anchors of three falling poses. sharedPictureOverrides is also the starting point for
 * the mirel overrides.
 */
#include "render/sprites/option_tables.h"

namespace twinnel::render {

namespace {

// A default StandingPose has walkingFrame 0, which ownFrame() reads as the pose having a picture
// of its own.
constexpr StandingPose kOwnStandingFrame{};
// Builds a standing pose that reuses walking frame `frame` instead of a picture of its own.
constexpr StandingPose standsOnWalkingFrame(int frame) { return StandingPose{frame}; }

}  // namespace

// Rows by direction number: left, awayLeft, away, awayRight, right, towardsRight, towards, towardsLeft.
PlayableTable korvelPlayable() {
  using enum PoseFlag;
  // zozo has no standing pose in rows 0 to 2. viroz stands on its own frame in rows 4 and 6, and
  // on walking frame 2 or 3 elsewhere from row 3.
  return {
      .zozo = {{
          playablePoses({}),
          playablePoses({shadowMask}),
          playablePoses({shadowMask, shadowMaskFalling}),
          playablePoses({blinking, shadowMask, shadowMaskFalling}, standsOnWalkingFrame(3)),
          playablePoses({blinking, shadowMask, shadowMaskFalling}, standsOnWalkingFrame(3)),
          playablePoses({blinking, shadowMask, shadowMaskFalling}, standsOnWalkingFrame(2)),
          playablePoses({blinking}, standsOnWalkingFrame(3)),
          playablePoses({blinking}, standsOnWalkingFrame(3)),
      }},
      .viroz = {{
          playablePoses({}),
          playablePoses({shadowMask}),
          playablePoses({shadowMask}),
          playablePoses({blinking, shadowMask}, standsOnWalkingFrame(2)),
          playablePoses({blinking, shadowMask}, kOwnStandingFrame),
          playablePoses({blinking, shadowMask}, standsOnWalkingFrame(2)),
          playablePoses({blinking}, kOwnStandingFrame),
          playablePoses({blinking}, standsOnWalkingFrame(2)),
      }},
  };
}

FrameOverrides korvelOverrides() {
  // operator[] creates an entry where none exists, so one name can hold both a shared-picture copy
  // and a pivot.
  FrameOverrides overrides = sharedPictureOverrides();
  // Falling poses whose art leans off the bottom-centre anchor.
  overrides["zozo.falling.d3"].pivot = FramePivot{11, 24};
  overrides["zozo.falling.d7"].pivot = FramePivot{13, 24};
  overrides["zozo.falling.d1"].pivot = FramePivot{12, 25};
  return overrides;
}

// Maps each user name to its source picture, unflipped.
FrameOverrides sharedPictureOverrides() {
  struct SharedPicture {
    const char* source;
    std::vector<const char*> users;
  };
  const std::vector<SharedPicture> shared = {
      {"whiteRabbit.extra-life", {"whiteRabbit.fast", "whiteRabbit.shield", "whiteRabbit.jumps"}},
      {"planet.ruradorari", {"planet.safari", "planet.egyptus", "planet.penitentiary", "planet.bookworld"}},
      {"shadowMask.book", {"shadowMask.fullBlock"}},
      {"particle.zozo.3", {"particle.viroz.3"}},
  };
  FrameOverrides overrides;
  for (const SharedPicture& picture : shared) {
    // A user listed under two sources would keep only the later one; the list holds no such name.
    for (const char* user : picture.users) overrides[user].copyFrom = FrameCopy{picture.source, false};
  }
  return overrides;
}

}  // namespace twinnel::render
