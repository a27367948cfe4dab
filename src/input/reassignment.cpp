/*
 * Implements the start, capture and finish steps of re-assigning one action's inputs. It works on
 * an optional capture record and the optional stored assignment, both passed by reference and
 * changed in place.
 */
#include "input/reassignment.h"

#include <algorithm>

#include "input/directional_actions.h"
#include "input/presets.h"
#include "world/error.h"

namespace twinnel::input {

namespace {

template <typename Value>
void appendIfAbsent(std::vector<Value>& values, const Value& value) {
  // A linear search keeps first-seen order and drops repeats, so pressing the same key twice lists
  // it once.
  if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
}

bool capturedAnything(const AssigningInput& assigning) {
  // Axes alone count as a capture, so moving a stick for a directional action is enough to finish
  // with a change.
  return !assigning.presses.keys.empty() || !assigning.presses.gamepadButtons.empty() || !assigning.axes.empty();
}

}  // namespace

AssigningInput assignInputStart(Action action) { return {action, {}, {}}; }

void inputAddedDuringAssignment(std::optional<AssigningInput>& assigning, const RawInput& input) {
  if (!assigning) throw Error("reducer called while not assigning keys");
  switch (input.type) {
    case RawInputType::key: appendIfAbsent(assigning->presses.keys, input.key); return;
    case RawInputType::gamepadButtons: appendIfAbsent(assigning->presses.gamepadButtons, input.index); return;
    case RawInputType::gamepadAxes:
      // Axes given for a non-directional action are dropped here, so they never reach the stored
      // assignment.
      if (directionalAction(assigning->action)) appendIfAbsent(assigning->axes, input.index);
      return;
  }
}

void doneAssigningInput(std::optional<AssigningInput>& assigning, std::optional<InputAssignment>& stored) {
  if (!assigning) throw Error("illegal action for state");
  // The default is stored first, so every other action keeps its default inputs once one action is
  // changed.
  if (!stored) stored = defaultInputAssignment();
  if (capturedAnything(*assigning)) {
    // Replaces rather than merges: the action's previous keys and buttons are gone.
    pressesOf(*stored, assigning->action) = assigning->presses;
    // Giving a direction only keys empties its stick axis: the stick is re-assigned with it.
    if (const auto direction = directionalAction(assigning->action)) stored->axes.*direction->axisList = assigning->axes;
  }
  // Reset even when nothing was captured, so finishing without input cancels the assignment.
  assigning.reset();
}

}  // namespace twinnel::input
