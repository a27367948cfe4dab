#pragma once

#include <map>
#include <optional>
#include <string>

#include "world/geometry/records.h"
#include "world/room/live_item.h"

// How far an item's sprite really reaches, for ordering. Sprites overhang or fall short of the
// collision box (a character's nose, the top of a wall), and ordering by the collision box
// alone puts such overhangs behind things they are in front of.

namespace twinnel::render {

struct RenderBox {
  world::Xyz renderAabb;        // size in pixels
  world::Xyz renderAabbOffset;  // from the item's box position
  friend bool operator==(const RenderBox&, const RenderBox&) = default;
};

// How much a kind of sprite overhangs its item's box on each side, in pixels.
struct RenderExtents {
  double xNeg = 0;
  double xPos = 0;
  double yNeg = 0;
  double yPos = 0;
  double zNeg = 0;
  double zPos = 0;
};

// By extents key. An empty entry is the word `none`: the item draws nothing of its own to order.
using ItemRenderExtents = std::map<std::string, std::optional<RenderExtents>, std::less<>>;

// The key an item's extents are filed under: the type, with the style, kind or gift that
// changes the sprite's shape.
std::string extentsKeyOf(const world::LiveItem& item);

// Computed per quarter angle, since which way a sprite overhangs turns with the camera.
std::optional<RenderBox> renderBoxFor(const world::LiveItem& item, const world::Xy& quarter,
                                      const ItemRenderExtents& extents);

// The box that takes part in ordering: the render box where there is one, else the item's own.
world::Box depthBoxOf(const world::Box& box, const std::optional<RenderBox>& renderBox);

}  // namespace twinnel::render
