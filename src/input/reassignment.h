#pragma once

#include <optional>
#include <vector>

#include "input/action.h"
#include "input/input_assignment.h"
#include "input/raw_input.h"

// Re-assigning one action: the player starts, presses what they want, and finishes. These are
// the pure steps behind the `userSettings` store actions of the same names; misuse throws with
// the store's own messages.

namespace twinnel::input {

// The inputs captured so far: the `assigningInput` record.
struct AssigningInput {
  Action action = Action::jump;
  ActionPresses presses;
  std::vector<GamepadIndex> axes;
  friend bool operator==(const AssigningInput&, const AssigningInput&) = default;
};

AssigningInput assignInputStart(Action action);

// Appends the input to its list unless it is there already. Axes count only for the four
// movement actions. Throws "reducer called while not assigning keys" when nothing is assigned.
void inputAddedDuringAssignment(std::optional<AssigningInput>& assigning, const RawInput& input);

// Writes what was captured into the stored assignment (the Default preset's, when none is
// stored yet) and ends the assignment. Capturing nothing changes nothing. Throws "illegal action
// for state" when nothing is assigned.
void doneAssigningInput(std::optional<AssigningInput>& assigning, std::optional<InputAssignment>& stored);

}  // namespace twinnel::input
