#pragma once

#include <vector>

#include "render/scene/scene_node.h"
#include "world/geometry/records.h"
#include "world/room/live_item.h"

namespace twinnel::render {

// Floors and far walls drawn as flat silhouettes of their boxes, until their tiled art is drawn
// in their place: enough to see a room's shape and play it.
bool drawsSurfacePlaceholder(const world::LiveItem& item, const world::Xy& quarter);

// The fill colour of the item's silhouette (0xRRGGBB).
std::uint32_t surfacePlaceholderColour(const world::LiveItem& item);

// The outline of the item's box on screen, relative to the projection of its minimum corner.
std::vector<Vec2> boxSilhouette(const world::Box& box, const world::Xy& angle);

}  // namespace twinnel::render
