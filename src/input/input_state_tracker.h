#pragma once

#include <array>
#include <limits>
#include <optional>

#include "input/action.h"
#include "input/hud_input_state.h"
#include "input/input_devices.h"
#include "input/input_settings.h"
#include "input/press_state.h"
#include "input/raw_input.h"
#include "input/snapshot_history.h"
#include "world/geometry/records.h"

namespace twinnel::input {

// Owns the input state of the game. Once per frame, before anything else, `snapshot` copies the
// devices and recomputes the movement and look vectors; everything else only asks questions,
// so every query within a frame sees the same state.
class InputStateTracker {
 public:
  static constexpr double kNoTimeout = std::numeric_limits<double>::infinity();

  // The vectors come from the history as it stood before this frame's snapshot, so a fresh
  // press reaches them one frame after it reaches the press states.
  void snapshot(const InputDevices& devices, const InputSettings& settings, double atTime);

  // `released` before the first snapshot, and while the action is handled unless told to
  // ignore that.
  PressState currentActionPress(Action action, bool ignoreHandled = false) const;
  bool tapped(Action action) const { return currentActionPress(action) == PressState::tap; }
  // Tapped this frame or held from before.
  bool held(Action action) const { return currentActionPress(action) != PressState::released; }

  // The action reads `released` until it is let go or the time-out passes, so one press is not
  // acted on twice, or a held button repeats once per time-out.
  void inputWasHandled(Action action, double timeoutMs = kNoTimeout);

  // Horizontal length at most 1, z 0, in world directions for the default camera.
  const world::Xyz& directionVector() const { return directionVector_; }
  const world::Xyz& lookVector() const { return lookVector_; }

  // The newest raw input for assigning inputs: the first key, in press order, held now and not
  // in the previous snapshot; else, pad by pad, the first new button, then the first axis newly
  // past 0.5.
  std::optional<RawInput> inputTap() const;

  // Written by the on-screen touch controls; read at each snapshot like another device.
  HudInputState& hudInputState() { return hud_; }
  const HudInputState& hudInputState() const { return hud_; }

 private:
  const InputAssignment& assignment() const;
  bool pressedIn(std::size_t age, Action action) const;
  world::Xy fourWayDirection() const;
  world::Xy nextDirectionVector() const;
  void expireHandled();

  InputSettings settings_;
  HudInputState hud_;
  SnapshotHistory history_;
  // The expiry time of each handled action.
  std::array<std::optional<double>, kActionCount> handledUntil_{};
  world::Xyz directionVector_;
  world::Xyz lookVector_;
};

}  // namespace twinnel::input
