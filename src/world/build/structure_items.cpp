/*
 * Turns a room description's walls and floors into live items with pixel boxes. Walls are sized
 * from their tiles or repeat counts. Floors reach three blocks down from their position and, at
 * ground level, extend half a block under each door on an edge that no other floor continues. The
 * RoomLayout supplies the floors and doors that doorOnEdge and adjoined test each edge against.
 */
#include "world/build/structure_items.h"

#include <string>

#include "world/build/new_item.h"
#include "world/build/shadows.h"
#include "world/geometry/axes.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/units.h"
#include "world/geometry/vectors.h"
#include "world/room/hashes.h"

namespace twinnel::world {

namespace {

constexpr double kWallHeightPx = 9999;
constexpr double kFloorDepthBlocks = 3;

// Towards and right edges lie at the start of the floor's extent along their axis; away and left
// edges lie at its end.
bool isNearSide(DirectionXy4 direction) {
  return direction == DirectionXy4::towards || direction == DirectionXy4::right;
}

// A floor edge a door may widen: the side it faces and the rule for the door's position.
struct FloorEdge {
  DirectionXy4 side;
  Axis through;  // the axis the widening runs along
};

constexpr std::array<FloorEdge, 4> kFloorEdges{{
    {DirectionXy4::towards, Axis::y},
    {DirectionXy4::away, Axis::y},
    {DirectionXy4::right, Axis::x},
    {DirectionXy4::left, Axis::x},
}};

double extentAlong(const FloorSpan& floor, Axis axis) { return axis == Axis::x ? floor.xTimes : floor.yTimes; }

// The edge's coordinate along the axis through it.
double edgeCoordinate(const FloorSpan& floor, const FloorEdge& edge) {
  const double start = component(floor.position, edge.through);
  // A floor at y 2 with yTimes 5 has its towards edge at y 2 and its away edge at y 7.
  return isNearSide(edge.side) ? start : start + extentAlong(floor, edge.through);
}

bool doorOnEdge(const FloorSpan& floor, const FloorEdge& edge, const SideItem& door) {
  if (door.direction != edge.side) return false;
  const Axis along = otherAxis(edge.through);
  const double doorAlong = component(door.item->position, along);
  const double start = component(floor.position, along);
  // A door spans two blocks, so it must start at least two blocks before the far end. On a floor
  // from x 0 with xTimes 6, doors at x 0 to 4 qualify and one at x 5 does not.
  return component(door.item->position, edge.through) == edgeCoordinate(floor, edge) && start <= doorAlong &&
         doorAlong <= start + extentAlong(floor, along) - 2;
}

// Another floor at the same height continues the room beyond this edge.
bool adjoined(const FloorSpan& floor, const FloorEdge& edge, const RoomLayout& layout) {
  const Axis along = otherAxis(edge.through);
  for (const FloorSpan& other : layout.floors()) {
    if (other.item == floor.item || other.position.z != floor.position.z) continue;
    // The other floor must end where this edge lies (near side) or begin there (far side), at the
    // same height.
    const double otherEdge = isNearSide(edge.side)
                                 ? component(other.position, edge.through) + extentAlong(other, edge.through)
                                 : component(other.position, edge.through);
    const double start = component(floor.position, along);
    const double otherStart = component(other.position, along);
    // The comparisons are strict, so floors that only touch at a corner do not continue the room.
    const bool overlaps =
        start < otherStart + extentAlong(other, along) && otherStart < start + extentAlong(floor, along);
    if (otherEdge == edgeCoordinate(floor, edge) && overlaps) return true;
  }
  return false;
}

}  // namespace

LiveItem wallItem(const DescribedItem& wall, const WallConfig& config) {
  const Axis along = perpendicularAxisOfDirection(config.direction);
  const double tiles = config.tiles ? static_cast<double>(config.tiles->size())
                                    : component(repeatCounts(config.times), along);
  Xyz start = wall.position;
  // A near-side wall is shifted by one block along its direction's unit vector before it is
  // converted to pixels.
  if (isNearSide(config.direction)) addXyzInPlace(start, unitVectorOf(config.direction));
  Xyz size{16, 16, kWallHeightPx};
  // The wall gets 16 pixels per tile along its length, so a wall of 4 tiles is 64 pixels long.
  component(size, along) = 16 * tiles;
  LiveItem item = newItem(std::string(wall.id), ItemType::wall, boxFrom(blocksToPixels(start), size));
  item.jsonItemId = item.id;
  item.config = config;
  item.hash = hashOfPosition(boxPosition(item.box()));
  item.shadowCastTexture = turningShadowTexture("shadow.wall.d2", along == Axis::x);
  item.state.stoodOnByFixedEmpty = true;
  return item;
}

LiveItem floorItem(const DescribedItem& floor, const FloorConfig& config, const RoomLayout& layout) {
  const FloorSpan* area = nullptr;
  for (const FloorSpan& candidate : layout.floors()) {
    // The floor is matched by address, so a floor that was not filed in this layout finds no area
    // and is never widened.
    if (candidate.item == &floor) area = &candidate;
  }
  const Xyz counts = repeatCounts(config.times);
  const Xyz naturalStart = addXyz(floor.position, Xyz{0, 0, -kFloorDepthBlocks});
  const Xyz naturalSize{counts.x, counts.y, kFloorDepthBlocks};
  Xyz start = naturalStart;
  Xyz size = naturalSize;
  FloorPayload payload;
  if (floor.position.z == 0 && area != nullptr) {
    for (const FloorEdge& edge : kFloorEdges) {
      bool widened = false;
      for (const SideItem& door : layout.doors()) {
        // Each edge is widened at most once, however many doors lie on it, and an edge continued
        // by another floor is left alone.
        if (widened || !doorOnEdge(*area, edge, door) || adjoined(*area, edge, layout)) continue;
        // Only a near edge moves its start. A floor from y 0 that is 4 blocks long, with a door on
        // its towards edge, then starts at y -0.5 and measures 4.5 along y.
        if (isNearSide(edge.side)) component(start, edge.through) -= 0.5;
        component(size, edge.through) += 0.5;
        payload.doorExpandedSides.push_back(unitVectorOf(edge.side));
        widened = true;
      }
    }
  }
  // The unwidened box is kept alongside the widened one, and each widened side is recorded as a
  // unit vector.
  payload.naturalFootprint = boxFrom(blocksToPixels(naturalStart), blocksToPixels(naturalSize));
  LiveItem item = newItem(std::string(floor.id), ItemType::floor, boxFrom(blocksToPixels(start), blocksToPixels(size)));
  item.jsonItemId = item.id;
  item.config = config;
  item.payload = std::move(payload);
  item.shadowCastTexture = shadowTexture(kFullBlockShadow);
  item.castsWholeShadows = true;
  return item;
}

}  // namespace twinnel::world
