#pragma once

#include <string_view>
#include <vector>

#include "render/appearance/appearance_context.h"
#include "world/geometry/records.h"
#include "world/room/item_payloads.h"
#include "world/room/live_item.h"

// Which way a mirror's glass is seen from the camera, and where the glass is on screen when it
// faces the camera square on (reflections show only there).

namespace twinnel::render {

// The `mirror.dN` art number, 0 to 3: the glass's diagonal in eighths of a turn plus the
// camera's, so it follows a turning camera. For 200 ms after a flip the glass swings from its old
// diagonal to its new one the way it was pushed.
int mirrorNumber(const world::MirrorPayload& mirror, const world::Xy& drawingAngle, double roomTime);
int mirrorNumber(const world::LiveItem& mirror, const AppearanceContext& context);

// Number 3 shows the glass square on: the only view with reflections.
constexpr bool isFaceOn(int mirrorNumber) { return mirrorNumber == 3; }

// The label of the sprites drawn over the glass (and its reflections) when seen square on.
inline constexpr std::string_view kInFrontOfGlass = "inFrontOfGlass";

// Relative to the item's sprite origin, in screen pixels.
struct MirrorSurfaceRect {
  world::Xy position;
  world::Xy size;
};

// One rectangle of glass per block of the mirror's height, lowest first (cleared first).
void faceOnSurfaceRectsInto(const world::LiveItem& mirror, std::vector<MirrorSurfaceRect>& rects);

}  // namespace twinnel::render
