/*
 * Turns a floor's render box into screen shapes relative to the item's screen position, using the
 * render box's offset and horizontal size with the box's zd as height. It gives the top face with
 * its lip, the tile rectangle with an origin aligned to the world block grid, and runs of
 * front-edge pictures for sides that face the viewer. It also gives a clip span widened by side
 * items standing on the natural footprint's edges, and a bake size big enough for every quarter.
 * The functions share no state, and each can be called on its own.
 */
#include "render/architecture/floor_geometry.h"

#include <algorithm>
#include <cmath>

#include "render/architecture/side_facing.h"
#include "render/depth/camera_angles.h"
#include "render/depth/projection.h"
#include "world/geometry/boxes.h"
#include "world/geometry/camera_orientation.h"
#include "world/geometry/units.h"
#include "world/room/box_overlap.h"

namespace twinnel::render {

namespace {

constexpr double kFloorBlockPx = world::blockSizePx.x;
// Padding added above and below the tile rectangle.
constexpr double kHalfTileHeightPx = 8;
// Extra vertical reach of the clip rectangle beyond the footprint's own size.
constexpr double kClipMarginPx = 100;

// Fractional part in [0, 1), including for negative values: -0.25 gives 0.75.
double floorGridFraction(double value) { return value - std::floor(value); }

world::Xy addedScreenPoints(const world::Xy& a, const world::Xy& b) { return {a.x + b.x, a.y + b.y}; }

// A floor's side: where its run of edge pictures starts, along which axis, and which way it faces.
struct FloorEdgeSide {
  world::Xyz start;
  world::Axis axis;
  world::Xyz direction;
};

}  // namespace

FloorTopFace floorTopFace(const world::Box& box, const world::Box& naturalFootprint, const RenderBox& renderBox,
                          const world::Xy& quarter) {
  const world::Xyz& t = renderBox.renderAabbOffset;
  const world::Xyz e{renderBox.renderAabb.x, renderBox.renderAabb.y, box.zd};
  // The four top corners at height zd, listed in cyclic order around the face so that rotating the
  // list keeps the polygon's winding.
  const std::array<world::Xy, 4> listed{projectToScreen({t.x + e.x, t.y, e.z}, quarter),
                                        projectToScreen({t.x, t.y, e.z}, quarter),
                                        projectToScreen({t.x, t.y + e.y, e.z}, quarter),
                                        projectToScreen({t.x + e.x, t.y + e.y, e.z}, quarter)};
  // Strict less-than keeps the earliest corner on ties, as the header promises.
  std::size_t highest = 0;
  for (std::size_t index = 1; index < listed.size(); ++index) {
    if (listed[index].y < listed[highest].y) highest = index;
  }
  FloorTopFace face;
  // Rotates the cyclic list so the highest corner comes first.
  for (std::size_t step = 0; step < 4; ++step) face.corners[step] = listed[(highest + step) % 4];
  const world::Xy lip{0, kFloorLipPx};
  // The polygon runs corners 0 and 1, then 1, 2 and 3 pushed down by the lip, then 3, so only the
  // edges from 1 to 2 and from 2 to 3 grow a lip.
  face.withLip = {face.corners[0],
                  face.corners[1],
                  addedScreenPoints(face.corners[1], lip),
                  addedScreenPoints(face.corners[2], lip),
                  addedScreenPoints(face.corners[3], lip),
                  face.corners[3]};
  // The bounding box is seeded from the first corner so that min and max start from a real point.
  face.tiles = {face.corners[0].x, face.corners[0].y, face.corners[0].x, face.corners[0].y};
  for (const world::Xy& corner : face.corners) {
    face.tiles.left = std::min(face.tiles.left, corner.x);
    face.tiles.right = std::max(face.tiles.right, corner.x);
    face.tiles.top = std::min(face.tiles.top, corner.y);
    face.tiles.bottom = std::max(face.tiles.bottom, corner.y);
  }
  face.tiles.top -= kHalfTileHeightPx;
  face.tiles.bottom += kHalfTileHeightPx;
  // The middle of a block of the world's grid, wherever the floor's box starts.
  const world::Xyz gridCentre{floorGridFraction((naturalFootprint.x - box.x) / kFloorBlockPx) + 0.5,
                              floorGridFraction((naturalFootprint.y - box.y) / kFloorBlockPx) + 0.5, 0};
  const world::Xy origin = projectBlockToScreen(gridCentre, quarter);
  // The top face sits zd pixels above the item's base, so the origin is raised by zd before being
  // made relative to the rectangle.
  face.tileOrigin = {origin.x - face.tiles.left, origin.y - box.zd - face.tiles.top};
  return face;
}

std::vector<FloorEdgeRun> floorFrontEdges(const world::Box& box, const RenderBox& renderBox,
                                          const world::Xy& quarter) {
  const world::Xyz& t = renderBox.renderAabbOffset;
  const world::Xyz e{renderBox.renderAabb.x, renderBox.renderAabb.y, box.zd};
  // The four sides of the top face: where each starts, the axis it runs along and the outward
  // direction it faces.
  const std::array<FloorEdgeSide, 4> sides{FloorEdgeSide{{0, 0, e.z}, world::Axis::x, {0, -1, 0}},
                                       FloorEdgeSide{{0, e.y, e.z}, world::Axis::x, {0, 1, 0}},
                                       FloorEdgeSide{{0, 0, e.z}, world::Axis::y, {-1, 0, 0}},
                                       FloorEdgeSide{{e.x, 0, e.z}, world::Axis::y, {1, 0, 0}}};
  const bool flipped = spritesFlipped(quarter);
  std::vector<FloorEdgeRun> runs;
  for (const FloorEdgeSide& side : sides) {
    const int turned = turnedFourWayNumber(side.direction, quarter);
    // Only sides whose direction turns to 4 or 6 at this quarter get a run; the rest are skipped.
    if (turned != 6 && turned != 4) continue;
    FloorEdgeRun run;
    // Flipped quarters mirror the art number, so 4 and 6 swap, and the sprites are flipped to
    // match.
    run.art = flipped ? 10 - turned : turned;
    run.flipX = flipped;
    const double length = world::component(renderBox.renderAabb, side.axis);
    // A side of 2.5 blocks gives 3 cells, so the last picture overhangs the side.
    const int cells = static_cast<int>(std::ceil(length / kFloorBlockPx));
    world::Xyz start{t.x + side.start.x, t.y + side.start.y, side.start.z};
    // When the camera reverses the side's axis, the start moves by one block less the overhang.
    // For 2.5 blocks that is 0.5, so the cells sit at 0.5, 1.5 and 2.5 blocks.
    if (axisReversedByCamera(side.axis, quarter)) {
      const double overhang = cells * kFloorBlockPx - length;
      world::component(start, side.axis) += kFloorBlockPx - overhang;
    }
    for (int cell = 0; cell < cells; ++cell) {
      world::Xyz at = start;
      world::component(at, side.axis) += cell * kFloorBlockPx;
      run.cells.push_back(projectToScreen(at, quarter));
    }
    runs.push_back(std::move(run));
  }
  return runs;
}

bool standsOnFootprintEdge(const FloorNeighbour& neighbour, const world::Box& naturalFootprint) {
  // The side is the direction's dominant horizontal axis, and overlap is checked along the other
  // one.
  const world::Axis axis = world::dominantAxis({neighbour.direction.x, neighbour.direction.y});
  const world::Axis along = world::otherAxis(axis);
  const bool positive = neighbour.direction.x + neighbour.direction.y > 0;
  // The neighbour's face must touch the footprint's boundary exactly; a gap of any size
  // disqualifies it.
  const bool onBoundary = positive ? world::boxMin(neighbour.box, axis) == world::boxMax(naturalFootprint, axis)
                                   : world::boxMax(neighbour.box, axis) == world::boxMin(naturalFootprint, axis);
  return onBoundary && world::intervalsOverlap(world::boxMin(neighbour.box, along), world::boxExtent(neighbour.box, along),
                                               world::boxMin(naturalFootprint, along),
                                               world::boxExtent(naturalFootprint, along));
}

std::optional<ScreenRect> floorClip(const world::Box& box, const world::Box& naturalFootprint,
                                    std::span<const FloorNeighbour> neighbours, const world::Xy& quarter) {
  // Extents are measured relative to the floor's box, so the clip lines up with the floor's screen
  // position.
  const auto relativeExtent = [&](const world::Box& part) {
    return screenXExtent({part.x - box.x, part.y - box.y, part.z - box.z}, {part.xd, part.yd, part.zd}, quarter);
  };
  ScreenXExtent span = relativeExtent(naturalFootprint);
  for (const FloorNeighbour& neighbour : neighbours) {
    if (!standsOnFootprintEdge(neighbour, naturalFootprint)) continue;
    const ScreenXExtent widened = relativeExtent(neighbour.box);
    span.left = std::min(span.left, widened.left);
    span.right = std::max(span.right, widened.right);
  }
  // A span of zero width or less, including a NaN result, means no clip.
  if (!(span.right > span.left)) return std::nullopt;
  // The vertical reach is symmetric and generous, so in practice the clip only limits screen x.
  const double reach = (naturalFootprint.xd + naturalFootprint.yd) / 2 + naturalFootprint.zd + kClipMarginPx;
  return ScreenRect{span.left, -reach, span.right, reach};
}

world::Xy floorBakeSize(const world::Box& box, const RenderBox& renderBox) {
  world::Xy largest;
  // Projects the eight corners of the render box's size, with no offset, at each quarter and keeps
  // the widest and tallest results.
  for (const world::Xy& quarter : world::kQuarterOrientations) {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
      const world::Xyz point{(corner & 1) != 0 ? renderBox.renderAabb.x : 0,
                             (corner & 2) != 0 ? renderBox.renderAabb.y : 0, (corner & 4) != 0 ? box.zd : 0};
      const world::Xy at = projectToScreen(point, quarter);
      left = first ? at.x : std::min(left, at.x);
      right = first ? at.x : std::max(right, at.x);
      top = first ? at.y : std::min(top, at.y);
      bottom = first ? at.y : std::max(bottom, at.y);
      first = false;
    }
    // The size is rounded up with two spare pixels, and the height also makes room for the lip.
    largest.x = std::max(largest.x, std::ceil(right - left) + 2);
    largest.y = std::max(largest.y, std::ceil(bottom - top) + kFloorLipPx + 2);
  }
  return largest;
}

}  // namespace twinnel::render
