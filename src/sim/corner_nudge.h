#pragma once

#include <optional>
#include <span>

#include "sim/move_scratch.h"
#include "world/geometry/records.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// The sideways help a blocked single-axis move gets past a corner: when the items ahead block
// one side of the subject more than the other, a step along the cross axis towards the freer
// side, 0.75 of the blocked step long. Never against switches, joysticks or mirrors (the player
// presses those on purpose), and never off a ledge unless in the air or slipping past a door
// frame. `overlapping` is what the move ran into, `startBox` where the subject began it.
std::optional<world::Xyz> cornerNudge(const world::LiveRoom& room, world::ItemHandle subject,
                                      const world::Box& startBox, const world::Xyz& displacement, double dt,
                                      std::span<const Overlap> overlapping, world::Neighbourhood& scratch);

}  // namespace twinnel::sim
