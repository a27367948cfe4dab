#pragma once

#include <cstdint>

#include "world/geometry/records.h"
#include "world/room/velocities.h"

namespace twinnel::sim {

// How a mechanic's result moves its item in this sub-step.
enum class MovementType : std::uint8_t {
  steady,    // not at all, by this mechanic
  vel,       // through velocity components, scaled by the sub-step's duration
  position,  // by a displacement added as it is
};

// What one mechanic decides for one item in one sub-step. Velocity changes and displacements
// are collected and applied after every mechanic of the item has run, so each mechanic sees the
// velocities as the sub-step found them. Changes to other state are written straight into the
// item by the mechanic, in the fixed mechanics order.
struct MechanicsResult {
  MovementType movementType = MovementType::steady;
  world::Vels vels;      // for `vel`: the components to overwrite
  world::Xyz posDelta;   // for `position`

  static MechanicsResult velocity(world::Velocity which, const world::Xyz& value) {
    MechanicsResult result{MovementType::vel, {}, {}};
    result.vels.set(which, value);
    return result;
  }
  static MechanicsResult displacement(const world::Xyz& delta) { return {MovementType::position, {}, delta}; }
};

inline constexpr MechanicsResult kSteady{};

}  // namespace twinnel::sim
