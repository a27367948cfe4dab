/*
 * Each snapshot first stores the settings. It then computes the movement and look vectors from the
 * history as it was, pushes the devices together with the touch state, and finally clears handled
 * marks. Press queries compare the newest snapshot (age 0) with the one before (age 1) through
 * actionPressed, under the settings' assignment or the default preset when none is set.
 * handledUntil_ hides an action from currentActionPress until it expires or is let go. inputTap
 * reports the first input that is active in the newest snapshot but not in the previous one.
 */
#include "input/input_state_tracker.h"

#include <algorithm>
#include <cmath>

#include "input/action_pressed.h"
#include "input/direction_math.h"
#include "input/direction_rules.h"
#include "input/presets.h"
#include "world/geometry/vectors.h"

namespace twinnel::input {

namespace {

struct FourWayAction {
  Action action;
  world::DirectionXy4 direction;
};

// The order in which a fresh press is looked for: a new press wins over keys already held.
constexpr std::array<FourWayAction, 4> kFourWayOrder = {{
    {Action::left, world::DirectionXy4::left},
    {Action::right, world::DirectionXy4::right},
    {Action::away, world::DirectionXy4::away},
    {Action::towards, world::DirectionXy4::towards},
}};

world::Xyz flat(const world::Xy& vector) { return {vector.x, vector.y, 0}; }

// HeldKeys iterates in press order, so the earliest-pressed new key wins.
std::optional<RawInput> newKey(const HeldKeys& now, const HeldKeys& before) {
  const auto found = std::find_if(now.begin(), now.end(), [&before](const HeldKey& held) { return !before.contains(held.key); });
  if (found == now.end()) return std::nullopt;
  return RawInput::ofKey(found->key);
}

std::optional<RawInput> newPadInput(const GamepadState& now, const GamepadState& before) {
  for (std::size_t button = 0; button < now.buttonCount; ++button) {
    const auto index = static_cast<GamepadIndex>(button);
    if (buttonPressed(now, index) && !buttonPressed(before, index)) return RawInput::ofButton(index);
  }
  const auto beyond = [](const GamepadState& pad, GamepadIndex axis) {
    // The absolute value lets either direction of an axis count.
    return std::abs(axisValue(pad, axis)) > kAxisPressThreshold;
  };
  for (std::size_t axis = 0; axis < now.axisCount; ++axis) {
    const auto index = static_cast<GamepadIndex>(axis);
    if (beyond(now, index) && !beyond(before, index)) return RawInput::ofAxis(index);
  }
  return std::nullopt;
}

}  // namespace

void InputStateTracker::snapshot(const InputDevices& devices, const InputSettings& settings, double atTime) {
  settings_ = settings;
  // settings_ is assigned before this, so the vectors already use this frame's mode and
  // assignment.
  directionVector_ = flat(nextDirectionVector());
  lookVector_ = flat(lookDirection(history_, assignment()));
  history_.push(devices, hud_, atTime);
  // This must follow the push, since it reads the newest snapshot's time and press state.
  expireHandled();
}

PressState InputStateTracker::currentActionPress(Action action, bool ignoreHandled) const {
  if (history_.empty()) return PressState::released;
  if (!ignoreHandled && handledUntil_[actionIndex(action)]) return PressState::released;
  if (!pressedIn(0, action)) return PressState::released;
  // With only one snapshot, any press counts as a tap.
  const bool pressedBefore = history_.size() > 1 && pressedIn(1, action);
  return pressedBefore ? PressState::hold : PressState::tap;
}

void InputStateTracker::inputWasHandled(Action action, double timeoutMs) {
  // Before any snapshot the time is 0. With the default kNoTimeout the expiry is infinite, so only
  // letting go clears it.
  const double now = history_.empty() ? 0 : history_.newest().atTime;
  handledUntil_[actionIndex(action)] = now + timeoutMs;
}

std::optional<RawInput> InputStateTracker::inputTap() const {
  if (history_.empty()) return std::nullopt;
  // On the first snapshot everything held is compared against an empty snapshot and so counts as
  // new.
  static const InputSnapshot kNothingHeld{};
  const InputSnapshot& now = history_.newest();
  const InputSnapshot& before = history_.size() > 1 ? history_.at(1) : kNothingHeld;
  if (const auto key = newKey(now.keyboardState, before.keyboardState)) return key;
  for (std::size_t slot = 0; slot < kGamepadSlots; ++slot) {
    if (!now.gamepads[slot].connected) continue;
    if (const auto input = newPadInput(now.gamepads[slot], before.gamepads[slot])) return input;
  }
  return std::nullopt;
}

const InputAssignment& InputStateTracker::assignment() const {
  return settings_.assignment ? *settings_.assignment : defaultInputAssignment();
}

bool InputStateTracker::pressedIn(std::size_t age, Action action) const {
  return actionPressed(history_.at(age), assignment(), action, true);
}

world::Xy InputStateTracker::fourWayDirection() const {
  // While lookShift is pressed in the newest snapshot, four-way movement is zero.
  if (history_.empty() || pressedIn(0, Action::lookShift)) return {};
  for (const auto& [action, direction] : kFourWayOrder) {
    // A fresh tap wins in table order: tapping left and away in the same frame gives left.
    if (currentActionPress(action) == PressState::tap) return unitXyOf(direction);
  }
  const auto isHeld = [this](const FourWayAction& entry) { return held(entry.action); };
  const auto heldCount = std::count_if(kFourWayOrder.begin(), kFourWayOrder.end(), isHeld);
  // With two or more held and none tapped, the previous vector stays: after holding right and then
  // tapping away, holding both keeps away.
  if (heldCount > 1) return {directionVector_.x, directionVector_.y};
  if (heldCount == 1) return unitXyOf(std::find_if(kFourWayOrder.begin(), kFourWayOrder.end(), isHeld)->direction);
  return {};
}

world::Xy InputStateTracker::nextDirectionVector() const {
  const world::Xy base = settings_.directionMode == InputDirectionMode::fourWay
                             ? fourWayDirection()
                             : combinedEightWayDirection(history_, assignment(), settings_.directionsRelativeTo);
  const world::Xy touch{hud_.directionVector.x, hud_.directionVector.y};
  // Touch is added to the key and pad direction before mapping and clamping: a base of (1, 0) plus
  // a touch of (0.5, 0) gives (1.5, 0), which is then brought back to at most length 1.
  return clampToUnitLength(mapByDirectionMode(world::addXy(base, touch), settings_.directionMode));
}

void InputStateTracker::expireHandled() {
  const double now = history_.newest().atTime;
  for (const Action action : kAllActions) {
    auto& expiry = handledUntil_[actionIndex(action)];
    // A mark is cleared once its time is reached or the action is not pressed in the newest
    // snapshot. pressedIn ignores the mark itself.
    if (expiry && (now >= *expiry || !pressedIn(0, action))) expiry.reset();
  }
}

}  // namespace twinnel::input
