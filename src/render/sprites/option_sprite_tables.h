#pragma once

#include "render/sprites/sprite_option_metadata.h"
#include "render/sprites/sprite_tables.h"

namespace twinnel::render {

// An option's frames and animations, before variants: the shared layout, less what its image
// lacks, with its copied pictures and pivots.
SpriteTables assembleSpriteTables(const SpriteOptionMetadata& metadata);

// The same, assembled once per option name and kept: an option's tables never change.
const SpriteTables& spriteTablesFor(const SpriteOptionMetadata& metadata);

}  // namespace twinnel::render
