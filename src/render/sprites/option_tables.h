#pragma once

#include <string>
#include <vector>

#include "render/sprites/sprite_option_metadata.h"

// The per-image tables the option metadata is made of.

namespace twinnel::render {

PlayableTable korvelPlayable();
FrameOverrides korvelOverrides();

PlayableTable mirelPlayable();
FrameOverrides mirelOverrides();
std::vector<std::string> mirelMissedTextures();

// Pictures both images draw once and use under several names.
FrameOverrides sharedPictureOverrides();

}  // namespace twinnel::render
