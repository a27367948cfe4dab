#pragma once

#include <optional>

namespace twinnel::world {

// A point or vector in world space. Room descriptions measure in blocks, live items in pixels.
struct Xyz {
  double x = 0;
  double y = 0;
  double z = 0;
  friend bool operator==(const Xyz&, const Xyz&) = default;
};

// A horizontal vector; also the camera orientation.
struct Xy {
  double x = 0;
  double y = 0;
  friend bool operator==(const Xy&, const Xy&) = default;
};

// An axis-aligned box: minimum corner and non-negative extents.
struct Box {
  double x = 0;
  double y = 0;
  double z = 0;
  double xd = 0;
  double yd = 0;
  double zd = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

// A vector in which some components may be absent, as room descriptions write offsets and
// repeat counts (an offset that only moves up gives only z). What an absent component means
// depends on the use, so it is chosen where the vector is read: see valueOr.
struct PartialXyz {
  std::optional<double> x = std::nullopt;
  std::optional<double> y = std::nullopt;
  std::optional<double> z = std::nullopt;
  friend bool operator==(const PartialXyz&, const PartialXyz&) = default;
};

struct PartialXy {
  std::optional<double> x = std::nullopt;
  std::optional<double> y = std::nullopt;
  friend bool operator==(const PartialXy&, const PartialXy&) = default;
};

// The full vector, reading each absent component as `absent`: 0 for offsets, 1 for counts.
constexpr Xyz valueOr(const PartialXyz& partial, double absent) {
  return {partial.x.value_or(absent), partial.y.value_or(absent), partial.z.value_or(absent)};
}
constexpr Xy valueOr(const PartialXy& partial, double absent) {
  return {partial.x.value_or(absent), partial.y.value_or(absent)};
}

inline constexpr Xy kZeroXy{0, 0};
inline constexpr Xyz kZeroXyz{0, 0, 0};
inline constexpr Xyz kOneXyz{1, 1, 1};

}  // namespace twinnel::world
