#pragma once

#include <vector>

#include "art/families/character_model.h"

// The two heroes as parts of their sculpted models, posed. Zide is round and stocky, nearly all
// head, on big paddle feet made for jumping; Zevur is taller and slimmer, long-legged for
// running, with tall ears and a satchel on the back for carrying things.

namespace twinnel::art {

// Where the legs are: the two strides and the passing step between them make the walk (stride
// one, passing, stride two, passing); still and falling are poses of their own.
enum class Gait { strideOne, passing, strideTwo, still, falling };

// Where the eyes look, across the face: ahead, or glancing to the hero's left or right.
enum class Glance { ahead, left, right };

struct Pose {
  Gait gait = Gait::still;
  bool eyesClosed = false;
  Glance glance = Glance::ahead;
};

std::vector<BodyPart> zideParts(const Pose& pose);
std::vector<BodyPart> zevurParts(const Pose& pose);

}  // namespace twinnel::art
