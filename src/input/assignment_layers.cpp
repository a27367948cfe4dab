/*
 * Merges partial input assignments into one. layerAssignments walks the layers from last to first.
 * For each action, applyLayer appends a layer's keys, buttons and axes to the result, skipping any
 * input the result had already used anywhere. The four axis lists and the radial list share one
 * used set, so an axis taken for x cannot reappear as a look axis.
 */
#include "input/assignment_layers.h"

#include <algorithm>
#include <array>

namespace twinnel::input {

namespace {

template <typename Value>
bool contains(const std::vector<Value>& values, const Value& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

template <typename Value>
void appendUnused(std::vector<Value>& target, const std::vector<Value>& additions,
                  const std::vector<Value>& usedByLaterLayers) {
  for (const Value& value : additions) {
    // Values already in the target are skipped too, so a repeat within one layer is added once.
    if (!contains(usedByLaterLayers, value) && !contains(target, value)) target.push_back(value);
  }
}

template <typename Value>
void collect(std::vector<Value>& into, const std::vector<Value>& values) {
  into.insert(into.end(), values.begin(), values.end());
}

constexpr std::array kAxisLists = {&AssignmentAxes::x, &AssignmentAxes::y, &AssignmentAxes::xLook,
                                   &AssignmentAxes::yLook};

struct UsedInputs {
  std::vector<Key> keys;
  std::vector<GamepadIndex> buttons;
  std::vector<GamepadIndex> axes;
};

UsedInputs usedInputs(const InputAssignment& assignment) {
  UsedInputs used;
  for (const ActionPresses& presses : assignment.presses) {
    collect(used.keys, presses.keys);
    collect(used.buttons, presses.gamepadButtons);
  }
  for (const auto list : kAxisLists) collect(used.axes, assignment.axes.*list);
  collect(used.axes, assignment.radialAxes.xy);
  return used;
}

void applyLayer(InputAssignment& result, const InputAssignment& layer) {
  // This is computed before the layer adds anything, so a key the layer gives to several actions
  // lands on each. Example: a later layer gives key A to jump, and an earlier one gives A to fire
  // and B to jump. The result is jump [A, B] with fire empty.
  const UsedInputs used = usedInputs(result);
  for (const Action action : kAllActions) {
    appendUnused(pressesOf(result, action).keys, pressesOf(layer, action).keys, used.keys);
    appendUnused(pressesOf(result, action).gamepadButtons, pressesOf(layer, action).gamepadButtons, used.buttons);
  }
  for (const auto list : kAxisLists) appendUnused(result.axes.*list, layer.axes.*list, used.axes);
  appendUnused(result.radialAxes.xy, layer.radialAxes.xy, used.axes);
}

}  // namespace

InputAssignment layerAssignments(std::span<const InputAssignment> layersFirstToLast) {
  InputAssignment result;
  std::for_each(layersFirstToLast.rbegin(), layersFirstToLast.rend(),
                [&result](const InputAssignment& layer) { applyLayer(result, layer); });
  return result;
}

}  // namespace twinnel::input
