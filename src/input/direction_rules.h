#pragma once

#include "input/input_assignment.h"
#include "input/input_settings.h"
#include "input/snapshot_history.h"
#include "world/geometry/records.h"

// The direction rules that read the snapshot history directly. Both read sticks as analogue
// values, so sticks do not press directions here, and both ignore the handled set.

namespace twinnel::input {

// The movement vector before the direction mode applies, for `8-way` and `analogue`: directions
// held in the newest snapshot, a recently released diagonal partner, and the sticks. A single
// fresh direction waits until the history holds no direction-free snapshot, so two keys pressed
// close together make a clean diagonal.
world::Xy combinedEightWayDirection(const SnapshotHistory& history, const InputAssignment& assignment,
                                    DirectionsRelativeTo relativeTo);

// The look vector from the newest snapshot, at most length 1, never turned to the screen.
world::Xy lookDirection(const SnapshotHistory& history, const InputAssignment& assignment);

}  // namespace twinnel::input
