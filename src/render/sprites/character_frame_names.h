#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/sprites/playable_poses.h"

// The names of the character frames an option draws, derived from its poses table.

namespace twinnel::render {

// "d" and the direction number, as texture names spell a direction.
std::string directionPart(int directionNumber);

// The frames of one character facing one way: walking 1 to 3 and falling always, the rest as
// the poses say.
std::vector<std::string> characterFrameNames(std::string_view character, int directionNumber,
                                             const PlayableDirection& poses);

}  // namespace twinnel::render
