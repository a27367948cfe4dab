#pragma once

#include <string>

#include "render/sprites/frame_catalogue.h"

namespace twinnel::render {

// One style's door frame parts and leg parts, d2 drawn and d0 its mirror image.
void addDoorFrames(FrameCatalogue& catalogue, const std::string& style);

}  // namespace twinnel::render
