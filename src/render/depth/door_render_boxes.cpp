/*
 * Builds thin slab render boxes for walls, door frame parts and door legs from the direction
 * stored in their config. Facing reduces a direction vector to the axis it faces along, the axis
 * it spans, and whether it points negative. baseOffset and slab then place a box of a given width,
 * depth and height in those axes. Each builder returns nothing when the item lacks the config or
 * payload it needs. Walls also get nothing when they are near walls at this quarter, and legs get
 * nothing when their side does not face the viewer.
 */
#include "render/depth/door_render_boxes.h"

#include "render/depth/camera_angles.h"
#include "render/depth/fixed_z_index.h"
#include "render/depth/item_config.h"
#include "world/geometry/axes.h"
#include "world/geometry/boxes.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/units.h"

namespace twinnel::render {

using world::Axis;
using world::Xyz;

namespace {

// Together with kWallArtAbovePx this gives walls a slab 55.75 pixels tall.
constexpr double kWallHeightPx = 48;
constexpr double kWallArtAbovePx = 7.75;
constexpr double kSideDepthPx = 16;
constexpr double kDoorPartDepthPx = 8;

// A wall's or door's facing: the axis it faces along and the one it extends along.
struct Facing {
  Axis direction;
  Axis width;
  bool pointsNegative;

  static Facing of(const Xyz& vector) {
    // Unit vectors along one axis sum to ±1, so the sign of x+y tells whether the facing points
    // negative.
    const Axis axis = world::dominantAxis({vector.x, vector.y});
    return {axis, world::otherAxis(axis), vector.x + vector.y < 0};
  }

  // Sides on the room's negative edges stand one block further out than their boxes say.
  Xyz baseOffset() const {
    Xyz offset;
    // Only the facing axis is shifted; e.g. a facing of −y gives an offset of y = 16.
    if (pointsNegative) world::component(offset, direction) = kSideDepthPx;
    return offset;
  }

  // The z argument is the slab's height as it stands.
  Xyz slab(double alongWidth, double alongDirection, double z) const {
    Xyz size{0, 0, z};
    world::component(size, width) = alongWidth;
    world::component(size, direction) = alongDirection;
    return size;
  }
};

std::optional<Facing> doorFacingOf(const world::LiveItem& item) {
  const auto* door = configOf<world::DoorConfig>(item);
  if (!door) return std::nullopt;
  return Facing::of(world::unitVectorOf(door->direction));
}

}  // namespace

std::optional<RenderBox> wallRenderBox(const world::LiveItem& wall, const world::Xy& quarter) {
  const auto* config = configOf<world::WallConfig>(wall);
  // Near walls get no box; fixedZIndexOf gives them a fixed depth instead.
  if (!config || isNearWall(wall, quarter)) return std::nullopt;
  const Facing facing = Facing::of(world::unitVectorOf(config->direction));
  // The wall slab has zero depth along its facing and the wall box's full length along its width
  // axis.
  return RenderBox{facing.slab(world::boxExtent(wall.box(), facing.width), 0, kWallHeightPx + kWallArtAbovePx),
                   facing.baseOffset()};
}

std::optional<RenderBox> doorFrameRenderBox(const world::LiveItem& frame, const world::Xy& quarter) {
  const auto facing = doorFacingOf(frame);
  const auto* payload = payloadOf<world::DoorPartPayload>(frame);
  if (!facing || !payload || !payload->part) return std::nullopt;
  const NearSides near = nearSidesOf(quarter);
  // The post art swaps ends when the camera puts the width axis on the near side.
  const bool reversed = facing->width == Axis::x ? near.nearX : near.nearY;
  Xyz offset = facing->baseOffset();
  if (*payload->part == world::DoorFramePart::top) {
    world::component(offset, facing->width) = 1;
    // The lintel is 2*16−9−8 = 15 pixels wide, moved 1 pixel along the width axis and 24 pixels
    // tall.
    return RenderBox{facing->slab(2 * 16 - 9 - 8, kDoorPartDepthPx, kWallHeightPx - 24), offset};
  }
  // One post's art is a pixel wider than the other's, and which one turns with the camera.
  const bool wide = (*payload->part == world::DoorFramePart::near) != reversed;
  if (wide && *payload->part == world::DoorFramePart::far) world::component(offset, facing->width) = -1;
  return RenderBox{facing->slab(wide ? 9 : 8, kDoorPartDepthPx, kWallHeightPx), offset};
}

std::optional<RenderBox> doorLegsRenderBox(const world::LiveItem& legs, const world::Xy& quarter) {
  const auto* door = configOf<world::DoorConfig>(legs);
  const auto* payload = payloadOf<world::DoorPartPayload>(legs);
  // Only legs marked as on the floor edge take part.
  if (!door || !payload || !payload->onFloorEdge) return std::nullopt;
  const Xyz& direction = world::unitVectorOf(door->direction);
  if (!directionIsNear(direction, quarter)) return std::nullopt;
  const Facing facing = Facing::of(direction);
  Xyz offset = facing.baseOffset();
  // A missing height counts as 0, which puts the slab half a block below the item's position.
  offset.z = (payload->height.value_or(0) - 0.5) * world::blockSizePx.z;
  return RenderBox{facing.slab(2 * 16, kDoorPartDepthPx, 6), offset};
}

}  // namespace twinnel::render
