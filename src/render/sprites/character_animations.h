#pragma once

#include <string_view>

#include "render/sprites/playable_poses.h"
#include "render/sprites/sprite_tables.h"

namespace twinnel::render {

// Walking and idle in every direction the table allows, the direction illustrations, the
// characters' fade out and their shines.
AnimationTable characterAnimations(const PlayableTable& playable);

// Standing still with the odd look around and blink. Fails for a direction without a
// standing pose.
Animation idleAnimation(std::string_view character, int directionNumber, const PlayableDirection& poses);

}  // namespace twinnel::render
