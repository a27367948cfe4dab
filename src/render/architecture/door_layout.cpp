/*
 * Places the pieces of a door in screen pixels relative to the item's screen position, from its
 * side facing, its box and the camera quarter. Every position starts from doorOffset, which sets
 * the inset from the face the door points at. When the camera reverses the door's width axis, the
 * frame parts are then shifted across the doorway by the render box and the legs by one or two
 * blocks. legPieces lists the leg pictures and their heights, lowest first.
 */
#include "render/architecture/door_layout.h"

#include <cmath>

#include "render/depth/fixed_z_index.h"
#include "render/depth/projection.h"
#include "world/geometry/boxes.h"
#include "world/geometry/camera_orientation.h"
#include "world/geometry/units.h"

namespace twinnel::render {

namespace {

constexpr double kDoorBlockPx = world::blockSizePx.x;
constexpr double kDoorLevelPx = world::blockSizePx.z;
// Door pictures are drawn half a block in from the door's box on the side it faces.
constexpr double kDoorInsetPx = 8;

// Whether the run of the door shows along screen x's world axis at this quarter.
bool doorRunShowsAlongX(world::Axis axis, const world::Xy& quarter) {
  // Rotates the axis's unit vector into the camera frame and compares its screen components; on a
  // tie the run counts as not along x.
  const world::Xyz unit = alongAxis(axis, 1);
  const world::Xy turned = world::rotateIntoCameraFrame(world::Xy{unit.x, unit.y}, quarter);
  return std::abs(turned.x) > std::abs(turned.y);
}

}  // namespace

std::string_view doorArtDigit(const SideFacing& facing) { return facing.width == world::Axis::x ? "0" : "2"; }

world::Xy doorOffset(const SideFacing& facing, const world::Box& box, const world::Xy& quarter) {
  // A door pointing negative starts at the far end of its box less the inset, and the camera
  // reversing that axis adds the inset back. With an extent of 32 px that gives 24, or 32 when
  // reversed.
  double along = facing.pointsNegative ? world::boxExtent(box, facing.direction) - kDoorInsetPx : 0;
  if (axisReversedByCamera(facing.direction, quarter)) along += kDoorInsetPx;
  return projectToScreen(alongAxis(facing.direction, along), quarter);
}

world::DoorFramePart shownFramePart(world::DoorFramePart part, const SideFacing& facing, const world::Xy& quarter) {
  if (part == world::DoorFramePart::top) return part;
  // The side of the camera is read from the sum of the quarter's components for doors along x and
  // from their difference for doors along y. A negative value swaps near and far posts; the lintel
  // never swaps.
  const double side = facing.width == world::Axis::x ? quarter.x + quarter.y : quarter.x - quarter.y;
  if (side >= 0) return part;
  return part == world::DoorFramePart::near ? world::DoorFramePart::far : world::DoorFramePart::near;
}

world::Xy doorFramePosition(world::DoorFramePart part, const SideFacing& facing, const world::Box& box,
                            const RenderBox& renderBox, const world::Xy& quarter) {
  world::Xy position = doorOffset(facing, box, quarter);
  // The lintel moves one pixel left when the run shows along screen x and one pixel right
  // otherwise.
  if (part == world::DoorFramePart::top) position.x += doorRunShowsAlongX(facing.width, quarter) ? -1 : 1;
  // Under a reversed width axis, the whole frame moves by the render box's size plus its offset
  // along the width.
  if (axisReversedByCamera(facing.width, quarter)) {
    const double across =
        world::component(renderBox.renderAabb, facing.width) + world::component(renderBox.renderAabbOffset, facing.width);
    const world::Xy moved = projectToScreen(alongAxis(facing.width, across), quarter);
    position.x += moved.x;
    position.y += moved.y;
  }
  return position;
}

bool legsOnNearFloorEdge(const world::DoorPartPayload& legs, const SideFacing& facing, const world::Xy& quarter) {
  return legs.onFloorEdge && directionIsNear(facing.vector, quarter);
}

std::vector<LegPiece> legPieces(bool onNearFloorEdge, int height) {
  std::vector<LegPiece> pieces;
  if (onNearFloorEdge) {
    // A near floor edge gets just the two-cell floating threshold at the top, and nothing at
    // height 0.
    if (height != 0) pieces.push_back({"door.floatingThreshold", kDoorLevelPx * height, 2});
    return pieces;
  }
  // Legs 3 blocks high give a base at 0, pillars at 1 and 2 levels and a threshold at 3 levels.
  // Heights 0 and 1 give only a base and a threshold.
  pieces.push_back({"door.legs.base", 0, 1});
  for (int level = 1; level < height; ++level) pieces.push_back({"door.legs.pillar", kDoorLevelPx * level, 1});
  pieces.push_back({"door.legs.threshold", kDoorLevelPx * height, 1});
  return pieces;
}

world::Xy doorLegsPosition(bool onNearFloorEdge, const SideFacing& facing, const world::Box& box,
                           const world::Xy& quarter) {
  world::Xy position = doorOffset(facing, box, quarter);
  if (axisReversedByCamera(facing.width, quarter)) {
    // The threshold shifts one block and full legs two blocks when the camera reverses the width
    // axis.
    const world::Xy moved = projectToScreen(alongAxis(facing.width, (onNearFloorEdge ? 1 : 2) * kDoorBlockPx), quarter);
    position.x += moved.x;
    position.y += moved.y;
  }
  return position;
}

}  // namespace twinnel::render
