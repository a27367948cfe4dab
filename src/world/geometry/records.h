#pragma once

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

}  // namespace twinnel::world
