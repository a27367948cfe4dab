/*
 * Produces the steering vector that walking reads, and the threshold below which that vector
 * counts as no input.
 */
#include "sim/characters/walking_input.h"

#include "sim/characters/drawing_angle.h"
#include "world/geometry/camera_orientation.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

world::Xyz walkingInput(const MechanicsContext& context, const world::CharacterPayload& character) {
  // Auto-walk comes before the current-character check, so it also drives characters the player is
  // not controlling.
  if (character.autoWalk) return character.facing;
  if (!context.isCurrentCharacter()) return world::kZeroXyz;
  return world::rotateOutOfCameraFrame(context.controls->direction(), inputCameraAngle(context.game));
}

// The comparison uses squared lengths, so the threshold is a length of epsilon.
bool isSteering(const world::Xyz& input) { return world::lengthSquaredXyz(input) >= world::epsilon * world::epsilon; }

}  // namespace twinnel::sim
