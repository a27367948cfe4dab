/*
 * Adapts the input tracker to the simulation's controls interface by translating between the
 * simulation's action and press enums and the input module's own.
 */
#include "input/tracker_controls.h"

namespace twinnel::input {

namespace {

Action actionOf(sim::PlayAction action) {
  switch (action) {
    case sim::PlayAction::jump: return Action::jump;
    case sim::PlayAction::fire: return Action::fire;
    case sim::PlayAction::carry: return Action::carry;
    case sim::PlayAction::swop: return Action::swop;
    case sim::PlayAction::swopZozo: return Action::swopZozo;
    case sim::PlayAction::swopViroz: return Action::swopViroz;
  }
  // Reached only for a value no case matches; it falls back to jump.
  return Action::jump;
}

sim::Press pressOf(PressState state) {
  switch (state) {
    case PressState::tap: return sim::Press::tap;
    case PressState::hold: return sim::Press::hold;
    case PressState::released: return sim::Press::released;
  }
  // Reached only for a value no case matches; it falls back to released.
  return sim::Press::released;
}

}  // namespace

sim::Press TrackerControls::press(sim::PlayAction action) const {
  return pressOf(tracker_.currentActionPress(actionOf(action)));
}

void TrackerControls::handled(sim::PlayAction action, double timeoutMs) {
  // The timeout is passed through to the tracker unchanged, in milliseconds.
  tracker_.inputWasHandled(actionOf(action), timeoutMs);
}

}  // namespace twinnel::input
