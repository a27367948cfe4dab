#pragma once

#include <string>
#include <string_view>

#include "render/sprites/playable_poses.h"

namespace twinnel::render {

enum class MenuCharacterAction { walking, idle };

// The menu class that pictures a character facing a direction (by name), walking or standing
// about: the idle animation where the direction has one, else the standing pose. Fails for a
// name that is not one of the eight directions.
std::string menuCharacterPictureClass(std::string_view character, std::string_view facingXy8,
                                      MenuCharacterAction action, const PlayableTable& playable);

}  // namespace twinnel::render
