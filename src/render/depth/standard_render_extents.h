#pragma once

#include "render/depth/render_box.h"

namespace twinnel::render {

// The overhangs of the game's own sprites; every sprite option draws to these.
const ItemRenderExtents& standardItemRenderExtents();

}  // namespace twinnel::render
