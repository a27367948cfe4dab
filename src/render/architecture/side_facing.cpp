/*
 * Describes which way walls and doors face and how a camera quarter turns direction vectors.
 * SideFacing::of takes a facing's dominant horizontal axis as its direction and the other as its
 * width. It is marked reversed when x plus y is negative. The numbering helpers turn a vector into
 * the camera frame first; artFourWayNumber also mirrors the number when the quarter flips sprites.
 */
#include "render/architecture/side_facing.h"

#include "render/depth/camera_angles.h"
#include "render/depth/item_config.h"
#include "world/geometry/camera_orientation.h"
#include "world/geometry/direction_of_vector.h"
#include "world/geometry/direction_vectors.h"

namespace twinnel::render {

SideFacing SideFacing::of(const world::Xyz& vector) {
  const world::Axis axis = world::dominantAxis({vector.x, vector.y});
  return {axis, world::otherAxis(axis), vector.x + vector.y < 0, vector};
}

std::optional<SideFacing> sideFacingOf(const world::LiveItem& item) {
  if (const auto* wall = configOf<world::WallConfig>(item)) return SideFacing::of(world::unitVectorOf(wall->direction));
  if (const auto* door = configOf<world::DoorConfig>(item)) return SideFacing::of(world::unitVectorOf(door->direction));
  return std::nullopt;
}

bool axisReversedByCamera(world::Axis axis, const world::Xy& quarter) {
  const NearSides near = nearSidesOf(quarter);
  return axis == world::Axis::x ? near.nearX : near.nearY;
}

world::Xyz alongAxis(world::Axis axis, double length) {
  world::Xyz vector;
  world::component(vector, axis) = length;
  return vector;
}

int turnedFourWayNumber(const world::Xyz& vector, const world::Xy& quarter) {
  const world::Xy turned = world::rotateIntoCameraFrame(world::Xy{vector.x, vector.y}, quarter);
  return world::directionNumberXy4Of(turned.x, turned.y);
}

int artFourWayNumber(const world::Xyz& vector, const world::Xy& quarter) {
  const int number = turnedFourWayNumber(vector, quarter);
  // (10 - n) % 8 swaps 0 with 2 and 4 with 6.
  return spritesFlipped(quarter) ? (10 - number) % 8 : number;
}

}  // namespace twinnel::render
