#pragma once

#include <array>
#include <cstdint>

#include "world/catalogue/named_enum.h"
#include "world/geometry/records.h"

namespace twinnel::world {

// The named components a free item's velocity is the sum of (pixels per millisecond).
enum class Velocity : std::uint8_t { gravity, movingFloor, walking, sliding, lift, fired };

inline constexpr std::size_t kVelocityCount = 6;

template <>
struct EnumNames<Velocity> {
  static constexpr std::string_view kind = "velocity";
  static constexpr std::array<NamedValue<Velocity>, kVelocityCount> values{{
      {"gravity", Velocity::gravity},
      {"movingFloor", Velocity::movingFloor},
      {"walking", Velocity::walking},
      {"sliding", Velocity::sliding},
      {"lift", Velocity::lift},
      {"fired", Velocity::fired},
  }};
};

// The `vels` map of an item: which components it has and their values, held inline so that
// the mechanics can set them every sub-step without allocating.
class Vels {
 public:
  bool has(Velocity which) const { return (present_ & bit(which)) != 0; }
  // A component the item lacks reads as zero.
  const Xyz& get(Velocity which) const { return has(which) ? values_[index(which)] : kZero; }
  void set(Velocity which, const Xyz& value) {
    present_ |= bit(which);
    values_[index(which)] = value;
  }
  void remove(Velocity which) {
    present_ &= static_cast<std::uint8_t>(~bit(which));
    values_[index(which)] = {};
  }
  bool empty() const { return present_ == 0; }

  friend bool operator==(const Vels&, const Vels&) = default;

 private:
  static constexpr Xyz kZero{};
  static constexpr std::size_t index(Velocity which) { return static_cast<std::size_t>(which); }
  static constexpr std::uint8_t bit(Velocity which) { return static_cast<std::uint8_t>(1u << index(which)); }

  std::uint8_t present_ = 0;
  std::array<Xyz, kVelocityCount> values_{};
};

}  // namespace twinnel::world
