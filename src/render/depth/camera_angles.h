#pragma once

#include <optional>

#include "world/game/game_state.h"
#include "world/geometry/records.h"

// The two angles everything on screen is drawn with: the drawing angle, which sweeps smoothly
// through a turn, and the quarter it is nearest to, which picks art, near walls and render boxes.

namespace twinnel::render {

// An ease from 0 to 1 that leaves p = 0 at rate `startSlope` and arrives at p = 1 at rest, so a
// turn begun during another carries on at the speed the first had reached.
double hermiteEase(double progress, double startSlope);
double hermiteEaseSlope(double progress, double startSlope);

world::Xy drawingAngle(const world::Xy& targetCameraAngle, const std::optional<world::CameraTransition>& transition);
world::Xy drawingAngle(const world::GameState& state);

// One of the four shared quarter records (world::kQuarterOrientations), so a change of quarter
// shows as a change of address.
const world::Xy& quarterAngle(const world::Xy& drawingAngle);
const world::Xy& quarterAngle(const world::GameState& state);

// Which box extents the camera reverses: at the default angle neither, so the corner with the
// smallest x and y is nearest the viewer. Each quarter turn flips one of them.
struct NearSides {
  bool nearX = false;
  bool nearY = false;
};

NearSides nearSidesOf(const world::Xy& angle);

// Art is drawn for the default view and mirrored at the two odd quarters.
bool spritesFlipped(const world::Xy& quarter);

}  // namespace twinnel::render
