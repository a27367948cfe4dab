#pragma once

#include "world/geometry/camera_orientation.h"
#include "world/geometry/records.h"

// The isometric projection of world pixels onto the screen for a camera facing the room from
// any angle. Screen y grows downwards; at the default angle one pixel of x moves 1 left and
// 1/2 up, one of y 1 right and 1/2 up, one of z 1 up.

namespace twinnel::render {

world::Xy& projectToScreenInto(world::Xy& out, const world::Xyz& point,
                               const world::Xy& angle = world::kDefaultCameraOrientation);
world::Xy projectToScreen(const world::Xyz& point, const world::Xy& angle = world::kDefaultCameraOrientation);

// A point measured in blocks, as room descriptions measure.
world::Xy projectBlockToScreen(const world::Xyz& blocks, const world::Xy& angle = world::kDefaultCameraOrientation);

double screenX(const world::Xyz& point, const world::Xy& angle = world::kDefaultCameraOrientation);
double screenY(const world::Xyz& point, const world::Xy& angle = world::kDefaultCameraOrientation);

struct ScreenXExtent {
  double left = 0;
  double right = 0;
};

// The screen x range of the four corners of a footprint.
ScreenXExtent screenXExtent(const world::Xyz& position, const world::Xyz& size,
                            const world::Xy& angle = world::kDefaultCameraOrientation);

}  // namespace twinnel::render
