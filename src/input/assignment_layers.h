#pragma once

#include <span>

#include "input/input_assignment.h"

namespace twinnel::input {

// Builds an assignment from partial ones. Layers apply from the last to the first and only fill
// in: each appends its keys, buttons and axes to what later layers gave, skipping any that a
// later layer used for any action. Within one layer a key may serve several actions.
InputAssignment layerAssignments(std::span<const InputAssignment> layersFirstToLast);

}  // namespace twinnel::input
