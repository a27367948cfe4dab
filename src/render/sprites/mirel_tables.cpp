/*
 * Describes the mirel sprite image, which draws one side of many subjects and gets the other side
 * by mirroring. mirelOverrides starts from the shared-picture overrides and then adds mirrored
 * four-way subjects. Next come mirrored character directions, derived from mirelPlayable so only
 * poses that exist are covered. Last are mirrored or copied sequence frames and single frames.
 * mirelMissedTextures lists frames this image does not draw; assembly drops them and any animation
 * that names them.
 */
#include "render/sprites/option_tables.h"

#include <array>
#include <utility>

#include "render/sprites/character_frame_names.h"

namespace twinnel::render {

namespace {

// Standing on walking frame 2 instead of a frame of its own.
constexpr StandingPose kMirelStandsOnWalkingFrame2{2};

// Mirel draws one side of most things and mirrors it for the other.
void mirrorInto(FrameOverrides& overrides, const std::string& target, const std::string& source) {
  // A later call for the same target replaces the earlier source.
  overrides[target].copyFrom = FrameCopy{source, true};
}

// Uses the source picture unflipped.
void copyInto(FrameOverrides& overrides, const std::string& target, const std::string& source) {
  overrides[target].copyFrom = FrameCopy{source, false};
}

// The d2 form mirrors the d0 form and the d4 form the d6 form.
void mirrorFourWaySubjects(FrameOverrides& overrides) {
  for (const char* subject : {"cyberman", "charles", "monkey", "computerBot", "skiZozo.greenAndPink", "elephant"}) {
    const std::string s(subject);
    mirrorInto(overrides, s + ".d2", s + ".d0");
    mirrorInto(overrides, s + ".d4", s + ".d6");
  }
  for (const char* frame : {".1", ".2"}) {
    mirrorInto(overrides, std::string("turtle.d2") + frame, std::string("turtle.d0") + frame);
    mirrorInto(overrides, std::string("turtle.d4") + frame, std::string("turtle.d6") + frame);
  }
}

// Each pose the target direction has is the mirrored pose of the source direction.
void mirrorCharacterDirections(FrameOverrides& overrides, const PlayableTable& playable) {
  // Pairs of target and source direction numbers: 6 from 4, 7 from 3 and 0 from 2.
  constexpr std::array<std::pair<int, int>, 3> kMirroredFromDirection = {{{6, 4}, {7, 3}, {0, 2}}};
  for (const std::string_view character : kPlayableCharacters) {
    for (const auto& [target, source] : kMirroredFromDirection) {
      // Frame names come from the target's own poses, so a pose the target lacks gets no override.
      const PlayableDirection& poses = playable.directionsOf(character)[static_cast<std::size_t>(target)];
      std::string targetPart = ".";
      targetPart += directionPart(target);
      std::string sourcePart = ".";
      sourcePart += directionPart(source);
      for (const std::string& name : characterFrameNames(character, target, poses)) {
        std::string sourceName = name;
        // Only the first ".<direction>" in the name is swapped; each name is expected to contain
        // the target's part.
        sourceName.replace(sourceName.find(targetPart), targetPart.size(), sourcePart);
        mirrorInto(overrides, name, sourceName);
      }
    }
  }
}

void mirrorSequencesAndSingles(FrameOverrides& overrides) {
  // Each target on the left is drawn as its source on the right, mirrored.
  const std::vector<std::pair<std::string, std::string>> mirrored = {
      {"lift.3", "lift.2"},
      {"lift.4", "lift.1"},
      {"shadow.lift.3", "shadow.lift.2"},
      {"shadow.lift.4", "shadow.lift.1"},
      {"helicopterBug.2", "helicopterBug.1"},
      {"helicopterBug.4", "helicopterBug.3"},
      {"headlessBase.3", "headlessBase.2"},
      {"headlessBase.4", "headlessBase.1"},
      {"book.d2", "book.d0"},
      {"barrier.d2", "barrier.d0.disappearing"},
      {"barrier.d2.disappearing", "barrier.d0.disappearing"},
      {"bubbles.viroz.6", "bubbles.viroz.5"},
      {"moonbase.wallDoorTransition.d0.mask", "moonbase.wallDoorTransition.d2.mask"},
  };
  // Both barrier.d2 forms mirror barrier.d0.disappearing, because sources are read before
  // overrides apply. Mirroring barrier.d0, itself a copy, would not chain to its source.
  for (const auto& [target, source] : mirrored) mirrorInto(overrides, target, source);
  // The d2 belt runs the d0 cycle mirrored, one frame on; the seventh frame closes the loop.
  for (int frame = 1; frame <= 7; ++frame) {
    // Frames 1 to 6 mirror the same-numbered d0 frame, and frame 7 mirrors d0 frame 1.
    mirrorInto(overrides, "conveyor.d2." + std::to_string(frame), "conveyor.d0." + std::to_string(frame <= 6 ? frame : 1));
  }
  // The d0 belt's seventh frame repeats its first, unflipped.
  copyInto(overrides, "conveyor.d0.7", "conveyor.d0.1");
  copyInto(overrides, "barrier.d0", "barrier.d0.disappearing");
  copyInto(overrides, "shadowMask.toaster.disabled", "shadowMask.toaster");
}

}  // namespace

// Rows by direction number: left, awayLeft, away, awayRight, right, towardsRight, towards, towardsLeft.
PlayableTable mirelPlayable() {
  using enum PoseFlag;
  // Every standing pose in both characters' tables uses this value.
  constexpr StandingPose s2 = kMirelStandsOnWalkingFrame2;
  return {
      .zozo = {{
          playablePoses({}),
          playablePoses({shadowMask}),
          playablePoses({shadowMask, shadowMaskFalling}),
          playablePoses({blinking, shadowMask, shadowMaskFalling}, s2),
          playablePoses({blinking, looking1, looking2, shadowMask, shadowMaskFalling}, s2),
          playablePoses({blinking, looking1, looking2, shadowMask, shadowMaskFalling}, s2),
          playablePoses({blinking, looking1, looking2}, s2),
          playablePoses({blinking}, s2),
      }},
      .viroz = {{
          playablePoses({}, std::nullopt, 3),
          playablePoses({shadowMask}),
          playablePoses({shadowMask}, std::nullopt, 3),
          playablePoses({blinking, looking1, shadowMask}, s2),
          playablePoses({blinking, looking1, shadowMask}, s2, 3),
          playablePoses({blinking, looking1, looking2, shadowMask}, s2),
          playablePoses({blinking, looking1}, s2, 3),
          playablePoses({blinking, looking1}, s2),
      }},
  };
}

FrameOverrides mirelOverrides() {
  FrameOverrides overrides = sharedPictureOverrides();
  mirrorFourWaySubjects(overrides);
  // The poses table is rebuilt here so the mirrored names match the poses mirelPlayable declares.
  mirrorCharacterDirections(overrides, mirelPlayable());
  mirrorSequencesAndSingles(overrides);
  return overrides;
}

// Frame names this image does not draw.
std::vector<std::string> mirelMissedTextures() {
  return {"dalek.dark.1",
          "dalek.dark.2",
          "block.organic.dark",
          "block.organic.dark.disappearing",
          "ball.uncolourised",
          "skiZozo.starsAndStripes.d0",
          "skiZozo.starsAndStripes.d2",
          "skiZozo.starsAndStripes.d4",
          "skiZozo.starsAndStripes.d6"};
}

}  // namespace twinnel::render
