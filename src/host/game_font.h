#pragma once

#include "render/text/bitmap_font.h"
#include "world/asset_source.h"

namespace twinnel::host {

// The game font from the asset table; fails naming what is missing or wrong.
render::BitmapFont loadGameFont(const world::AssetSource& assets);

}  // namespace twinnel::host
