#pragma once

#include "world/geometry/axes.h"
#include "world/geometry/records.h"

namespace twinnel::world {

// Every run of light is a square 8 × 8 pixels across.
inline constexpr double kBeamCrossSectionPx = 8;
// No run is longer than 128 blocks of 16 pixels.
inline constexpr double kLongestBeamRunPx = 2048;

// Where a straight run of light starts and the lanes it keeps to: the axis it travels along and
// which way, and the fixed position of its cross-section on the other axis and in height.
struct BeamFrame {
  Axis along = Axis::x;
  Axis across = Axis::y;
  double sense = 1;        // +1 travelling towards larger coordinates along `along`, else -1
  double start = 0;        // on `along`: the face of the source the light leaves through
  double crossStart = 0;   // on `across`: the low side of the cross-section
  double z = 0;            // the bottom of the cross-section

  bool forwards() const { return sense > 0; }
};

// The frame of light leaving `source` along the horizontal unit vector `direction` at height
// `z`, centred across the source.
BeamFrame beamFrameFrom(const Box& source, const Xyz& direction, double z);

}  // namespace twinnel::world
