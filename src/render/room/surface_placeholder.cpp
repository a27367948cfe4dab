/*
 * Draws floors and far walls as filled flat shapes while they have no tiled art. The test decides
 * which items get a shape, and a fixed colour is chosen per type. The shape is the screen outline
 * of the item's box: its eight corners are projected, with wall height capped, and wrapped in a
 * convex hull.
 */
#include "render/room/surface_placeholder.h"

#include <algorithm>
#include <array>

#include "render/depth/fixed_z_index.h"
#include "render/depth/projection.h"

namespace twinnel::render {

namespace {

// The turn from origin to a to b. It is positive one way, negative the other, and zero when the
// three points are in line.
float cross(const Vec2& origin, const Vec2& a, const Vec2& b) {
  return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// The convex hull of a few points, counter-clockwise on screen (monotone chain).
std::vector<Vec2> convexHull(std::array<Vec2, 8> points) {
  // Points are sorted by x, then by y. The lower chain is built left to right and the upper chain
  // right to left.
  std::sort(points.begin(), points.end(),
            [](const Vec2& a, const Vec2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  std::vector<Vec2> hull(points.size() * 2);
  std::size_t count = 0;
  for (const Vec2& point : points) {
    while (count >= 2 && cross(hull[count - 2], hull[count - 1], point) <= 0) --count;
    hull[count++] = point;
  }
  // The upper pass never pops below this mark, so it cannot eat into the lower chain.
  const std::size_t lowerCount = count + 1;
  for (auto point = points.rbegin() + 1; point != points.rend(); ++point) {
    while (count >= lowerCount && cross(hull[count - 2], hull[count - 1], *point) <= 0) --count;
    hull[count++] = *point;
  }
  // The upper chain ends on the first point again, so that duplicate is cut.
  hull.resize(count - 1);
  return hull;
}

}  // namespace

bool drawsSurfacePlaceholder(const world::LiveItem& item, const world::Xy& quarter) {
  if (item.type == world::ItemType::floor) return true;
  // Walls get a shape only when they are not near walls for this quarter.
  return item.type == world::ItemType::wall && !isNearWall(item, quarter);
}

std::uint32_t surfacePlaceholderColour(const world::LiveItem& item) {
  return item.type == world::ItemType::floor ? 0x2c3e50 : 0x4a3b6b;
}

namespace {

// Walls reach up out of sight; their placeholders stop where wall art would, four blocks up.
constexpr double kPlaceholderWallHeight = 48;

}  // namespace

std::vector<Vec2> boxSilhouette(const world::Box& box, const world::Xy& angle) {
  const world::Xy origin = projectToScreen({box.x, box.y, box.z}, angle);
  std::array<Vec2, 8> corners;
  for (int corner = 0; corner < 8; ++corner) {
    // Bit 0 of the corner index adds the x extent, bit 1 the y extent and bit 2 the z extent. A
    // wall 200 high is cut off at 48.
    const world::Xyz point{box.x + ((corner & 1) != 0 ? box.xd : 0), box.y + ((corner & 2) != 0 ? box.yd : 0),
                           box.z + ((corner & 4) != 0 ? std::min(box.zd, kPlaceholderWallHeight) : 0)};
    const world::Xy projected = projectToScreen(point, angle);
    // Points are relative to the projected minimum corner.
    corners[static_cast<std::size_t>(corner)] = {static_cast<float>(projected.x - origin.x),
                                                 static_cast<float>(projected.y - origin.y)};
  }
  return convexHull(corners);
}

}  // namespace twinnel::render
