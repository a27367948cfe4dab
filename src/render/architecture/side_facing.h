#pragma once

#include <optional>

#include "world/geometry/axes.h"
#include "world/geometry/records.h"
#include "world/room/live_item.h"

// Walls and doors stand on a side of the room: they face along one axis and run along the other.

namespace twinnel::render {

struct SideFacing {
  world::Axis direction = world::Axis::x;  // the axis the side faces along
  world::Axis width = world::Axis::y;      // the axis it runs along
  bool pointsNegative = false;             // x + y of its direction is negative
  world::Xyz vector;                       // the direction itself

  static SideFacing of(const world::Xyz& vector);
};

// The facing of a wall or a door part; none for other items.
std::optional<SideFacing> sideFacingOf(const world::LiveItem& item);

// Whether the camera at this quarter runs the axis right to left compared with the default view.
bool axisReversedByCamera(world::Axis axis, const world::Xy& quarter);

// A vector along one horizontal axis.
world::Xyz alongAxis(world::Axis axis, double length);

// The four-way number of a world vector turned into the camera's frame at this quarter.
int turnedFourWayNumber(const world::Xyz& vector, const world::Xy& quarter);

// The number of the art drawn for a vector: the turned number, mirrored at the quarters whose
// sprites flip.
int artFourWayNumber(const world::Xyz& vector, const world::Xy& quarter);

}  // namespace twinnel::render
