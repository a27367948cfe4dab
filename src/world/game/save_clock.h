#pragma once

namespace twinnel::world {

// The wall clock saves are stamped with. The world never reads the time itself.
class SaveClock {
 public:
  virtual ~SaveClock() = default;
  // Milliseconds since 1970-01-01 UTC.
  virtual double nowMs() const = 0;
};

}  // namespace twinnel::world
