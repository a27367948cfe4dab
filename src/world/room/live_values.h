#pragma once

#include <compare>

namespace twinnel::world {

// The room time that means "never": the most negative integer a double holds exactly, so it
// survives a trip through JSON and still compares below every real time.
inline constexpr double kNever = -9007199254740991.0;

// A counter that may be infinite (`lives`, `doughnuts` under the cheats). Infinity absorbs
// additions and compares above every number.
struct Count {
  double value = 0;
  bool infinite = false;

  static constexpr Count infinity() { return {0, true}; }

  constexpr Count plus(double amount) const { return infinite ? *this : Count{value + amount, false}; }

  friend constexpr bool operator==(const Count& a, const Count& b) {
    return a.infinite == b.infinite && (a.infinite || a.value == b.value);
  }
  friend constexpr std::partial_ordering operator<=>(const Count& count, double number) {
    return count.infinite ? std::partial_ordering::greater : count.value <=> number;
  }
};

}  // namespace twinnel::world
