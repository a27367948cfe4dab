#pragma once

#include <vector>

#include "art/core/art_book.h"
#include "art/core/voxel_model.h"

// The heroes are sculpted from a few round parts placed in the character's own frame of
// reference (forward, to its left, up), so one description turns to face any way and every
// direction comes out of the same model. Machines add boxes, squared to the same frame.

namespace twinnel::art {

// A point or a set of radii in the character's frame: forward, to its left and up, in world
// pixels from the centre of its footprint on the floor.
struct BodyPoint {
  double forward = 0;
  double left = 0;
  double up = 0;
};

struct BodyPart {
  enum class Kind { ball, stick, box };
  Kind kind = Kind::ball;
  BodyPoint from;   // a ball's or a box's centre, or where a stick starts
  BodyPoint to;     // where a stick ends
  BodyPoint radii;  // a ball's radius or a box's half size along each axis; a stick's radius is radii.forward
  Material material;
  bool paintOnly = false;  // recolours the parts before it without adding to them: eyes, patches
  double rounding = 0;     // how far in from a box's edges its rounding starts
};

BodyPart ball(BodyPoint centre, BodyPoint radii, const Material& material);
BodyPart stick(BodyPoint from, BodyPoint to, double radius, const Material& material);
// A block squared to the body, its edges rounded by `rounding` (0 for sharp): casings, screens.
BodyPart box(BodyPoint centre, BodyPoint halfSize, double rounding, const Material& material);
// The part as a patch of colour on what lies under it.
BodyPart painted(BodyPart part);

// The parts turned to face `facing` radians from +x towards +y, drawn with their footprint
// centred in the character's 12-pixel box, later parts over earlier ones, rimmed in black.
RgbaImage characterPicture(const std::vector<BodyPart>& parts, double facing, const ArtSpec& spec);

}  // namespace twinnel::art
