/*
 * Registers every hero frame in the ArtBook. For each direction in the sheet's table it adds three
 * walking frames and a falling frame, then the shadow masks, standing, blinking and looking poses
 * the table turns on for that direction. Each painter captures the design's parts, built once when
 * registered, together with the facing angle. Masks wrap that same painter and reduce its picture
 * to a silhouette in the mask ink. Names follow hero.pose.direction, with a frame number for
 * walking.
 */
#include <map>
#include <numbers>
#include <string>

#include "art/core/inks.h"
#include "art/core/model_painters.h"
#include "art/families/character_designs.h"
#include "art/families/korvel_art.h"
#include "render/sprites/character_frame_names.h"

// The two heroes in every pose and direction the sheet asks for, each direction the same model
// turned, plus the shadow masks that let shadows fall across them.

namespace twinnel::art {

namespace {

constexpr ArtSpec kCharacterFrame{24, 24, std::nullopt};

// Falling poses whose anchor sits a pixel off the bottom centre.
const std::map<std::string, FramePivot, std::less<>> kFallingPivots{
    {"zozo.falling.d3", {11, 24}},
    {"zozo.falling.d7", {13, 24}},
    {"zozo.falling.d1", {12, 25}},
};

using HeroDesign = std::vector<BodyPart> (*)(const Pose&);

// Each direction is an eighth of a turn: direction 2 faces pi/2, along +y.
double facingOf(int directionNumber) { return directionNumber * std::numbers::pi / 4; }

Gait walkingGait(int walkingFrame) {
  // Frames 1, 2 and 3 give the stride, the passing step and the other stride; any other number
  // also falls to strideTwo.
  return walkingFrame == 1 ? Gait::strideOne : walkingFrame == 2 ? Gait::passing : Gait::strideTwo;
}

Painter poseArt(HeroDesign design, const Pose& pose, int directionNumber) {
  // The design runs here, once; each later call to the painter only turns and draws the parts it
  // holds.
  return [parts = design(pose), facing = facingOf(directionNumber)](const ArtSpec& spec) {
    return characterPicture(parts, facing, spec);
  };
}

Painter poseMask(HeroDesign design, const Pose& pose, int directionNumber) {
  // The mask is drawn from exactly the picture poseArt would paint, so the two always share an
  // outline.
  return [paint = poseArt(design, pose, directionNumber)](const ArtSpec& spec) {
    return silhouetteOf(paint(spec), ink::kMaskInk);
  };
}

ArtSpec fallingSpec(const std::string& name) {
  const auto pivot = kFallingPivots.find(name);
  // Only falling names listed in kFallingPivots get their own pivot; every other frame keeps the
  // default anchor.
  return pivot == kFallingPivots.end() ? kCharacterFrame : ArtSpec{24, 24, pivot->second};
}

void addCharacter(ArtBook& book, const std::string& c, HeroDesign design, const render::PlayableDirections& directions) {
  // The index is both the facing number and the source of the direction's name, so the table's
  // order fixes which way each entry faces.
  for (int n = 0; n < static_cast<int>(directions.size()); ++n) {
    const render::PlayableDirection& poses = directions[static_cast<std::size_t>(n)];
    const std::string d = render::directionPart(n);
    for (int frame = 1; frame <= 3; ++frame)
      book.add(c + ".walking." + d + "." + std::to_string(frame), kCharacterFrame,
               poseArt(design, {walkingGait(frame), false}, n));
    const std::string falling = c + ".falling." + d;
    book.add(falling, fallingSpec(falling), poseArt(design, {Gait::falling, false}, n));
    // A mask follows the walk's middle frame: close enough to every frame of the pose.
    if (poses.shadowMask) book.add("shadowMask." + c + "." + d, kCharacterFrame, poseMask(design, {Gait::passing, false}, n));
    if (poses.shadowMaskFalling)
      book.add("shadowMask." + c + ".falling." + d, kCharacterFrame, poseMask(design, {Gait::falling, false}, n));
    if (!poses.standing) continue;
    // Without its own frame, the standing pose borrows a walking frame's gait: no standing picture
    // is added, but blinking and looking are still drawn on that gait.
    const Gait standing = poses.standing->ownFrame() ? Gait::still : walkingGait(poses.standing->walkingFrame);
    if (poses.standing->ownFrame()) book.add(c + ".standing." + d, kCharacterFrame, poseArt(design, {standing, false}, n));
    if (poses.blinking) book.add(c + ".blinking." + d, kCharacterFrame, poseArt(design, {standing, true}, n));
    if (poses.looking1) book.add(c + ".looking1." + d, kCharacterFrame, poseArt(design, {standing, false, Glance::left}, n));
    if (poses.looking2) book.add(c + ".looking2." + d, kCharacterFrame, poseArt(design, {standing, false, Glance::right}, n));
  }
}

}  // namespace

void addCharacterArt(ArtBook& book, const render::PlayableTable& heroPoses) {
  // The sheet names the heroes zozo and viroz; these prefixes must match the names the effects art
  // uses.
  addCharacter(book, "zozo", zideParts, heroPoses.zozo);
  addCharacter(book, "viroz", zevurParts, heroPoses.viroz);
}

}  // namespace twinnel::art
