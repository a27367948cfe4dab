#pragma once

#include <optional>

#include "render/depth/render_box.h"

// Walls and door parts are drawn as tall flat sprites leaning against the room's sides, so
// their render boxes are thin slabs where the art stands rather than their collision boxes.

namespace twinnel::render {

std::optional<RenderBox> wallRenderBox(const world::LiveItem& wall, const world::Xy& quarter);
std::optional<RenderBox> doorFrameRenderBox(const world::LiveItem& frame, const world::Xy& quarter);
std::optional<RenderBox> doorLegsRenderBox(const world::LiveItem& legs, const world::Xy& quarter);

}  // namespace twinnel::render
