#pragma once

#include "render/sprites/frame_catalogue.h"
#include "render/sprites/sprite_tables.h"

// Where every frame any option can hold sits in a sheet. All sheets share this one layout, and
// the art is drawn at exactly these rectangles.

namespace twinnel::render {

inline constexpr int kSpriteSheetSize = 1024;

// Every frame of every family, with every character pose any option may draw.
const FrameTable& sheetLayout();

// Those of the catalogue's frames, as placed in the layout.
FrameTable placedFrames(const FrameCatalogue& catalogue);

// The layout's character poses: every pose in every direction.
PlayableTable everyCharacterPose();

}  // namespace twinnel::render
