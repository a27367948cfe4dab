#pragma once

#include "world/geometry/records.h"
#include "world/room/live_item.h"

// Where an item's position container goes on screen.

namespace twinnel::render {

// Rounds to a multiple of 1/pixelScale, halves up. pixelScale is the engine upscale in coloured
// modes, so sprites may sit between pixels of the emulated screen but never between device pixels.
double snapToPixelGrid(double value, double pixelScale);

// Items drawn as still surfaces while the camera turns, so they are not snapped mid-turn.
bool inStaticSet(const world::LiveItem& item);

// The projection of the box's minimum corner, snapped unless the camera is between quarters
// and the item belongs to the static set.
world::Xy itemScreenPosition(const world::LiveItem& item, const world::Xy& drawingAngle, double pixelScale);

}  // namespace twinnel::render
