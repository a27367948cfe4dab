/*
 * Turns a row of pose flags into a PlayableDirection, setting one boolean per flag on top of the
 * given standing pose and jump ascent. Repeated flags set the same field again.
 */
#include "render/sprites/playable_poses.h"

namespace twinnel::render {

PlayableDirection playablePoses(std::initializer_list<PoseFlag> flags, std::optional<StandingPose> standing,
                                int jumpAscent) {
  PlayableDirection poses;
  poses.standing = standing;
  poses.jumpAscent = jumpAscent;
  for (const PoseFlag flag : flags) {
    // Each flag sets only its own field; flags left out stay false.
    switch (flag) {
      case PoseFlag::blinking: poses.blinking = true; break;
      case PoseFlag::looking1: poses.looking1 = true; break;
      case PoseFlag::looking2: poses.looking2 = true; break;
      case PoseFlag::shadowMask: poses.shadowMask = true; break;
      case PoseFlag::shadowMaskFalling: poses.shadowMaskFalling = true; break;
    }
  }
  return poses;
}

}  // namespace twinnel::render
