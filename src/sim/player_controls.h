#pragma once

#include <cstdint>

#include "world/geometry/records.h"

namespace twinnel::sim {

// The actions the simulation reads. The input module maps its own action set onto these.
enum class PlayAction : std::uint8_t { jump, fire, carry, swop, swopZozo, swopViroz };

// `tap`: pressed now and not in the frame before; `hold`: pressed in both.
enum class Press : std::uint8_t { tap, hold, released };

// The player's input as the current character reads it, fixed for the whole frame.
class PlayerControls {
 public:
  virtual ~PlayerControls() = default;
  virtual Press press(PlayAction action) const = 0;
  // The walking direction for the default camera: horizontal length at most 1, z 0.
  virtual const world::Xyz& direction() const = 0;
  // The action reads `released` until it is let go or `timeoutMs` passes (infinite: until let go).
  virtual void handled(PlayAction action, double timeoutMs) = 0;
};

}  // namespace twinnel::sim
