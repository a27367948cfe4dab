#pragma once

#include "render/sprites/sprite_tables.h"

namespace twinnel::render {

// The animations of items and monsters.
AnimationTable itemAnimations();

// The animated screens of the moon base's walls.
AnimationTable sceneryAnimations();

}  // namespace twinnel::render
