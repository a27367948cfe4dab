#pragma once

#include "world/game/game_state.h"
#include "world/geometry/records.h"

namespace twinnel::sim {

// The easing of a camera turn: 0 at p = 0, leaving with slope `startSlope`, and 1 at p = 1,
// arriving with slope 0.
double hermiteEase(double progress, double startSlope);

// The camera orientation the room is drawn with: the target, or part-way there during a turn.
world::Xy drawingAngle(const world::GameState& game);

// The orientation walking input is read against: the drawing angle's nearest quarter, so that
// the keys keep their meaning until the picture has turned more than half-way.
world::Xy inputCameraAngle(const world::GameState& game);

}  // namespace twinnel::sim
