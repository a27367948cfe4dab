#pragma once

#include "render/sprites/sprite_option_metadata.h"
#include "render/sprites/sprite_tables.h"

namespace twinnel::render {

struct SpriteSheetMeta {
  double scale = 1;
};

// What the renderer loads for an option: its tables with every variant frame and animation.
struct SpriteSheetData {
  FrameTable frames;
  AnimationTable animations;
  SpriteSheetMeta meta;
};

// Built once per option name and kept.
const SpriteSheetData& spriteSheetDataFor(const SpriteOptionMetadata& metadata);

}  // namespace twinnel::render
