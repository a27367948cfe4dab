/*
 * Builds a run's frame from its source box: the dominant horizontal axis of the direction, the
 * face the light leaves through, and a cross-section centred on the other axis.
 */
#include "world/light/beam_frame.h"

#include "world/geometry/boxes.h"

namespace twinnel::world {

BeamFrame beamFrameFrom(const Box& source, const Xyz& direction, double z) {
  BeamFrame frame;
  frame.along = dominantAxis(Xy{direction.x, direction.y});
  frame.across = otherAxis(frame.along);
  frame.sense = component(direction, frame.along) > 0 ? 1 : -1;
  frame.start = frame.forwards() ? boxMax(source, frame.along) : boxMin(source, frame.along);
  // E.g. a source at 32 that is 16 wide gives 32 + (16 − 8) / 2 = 36.
  frame.crossStart = boxMin(source, frame.across) + (boxExtent(source, frame.across) - kBeamCrossSectionPx) / 2;
  frame.z = z;
  return frame;
}

}  // namespace twinnel::world
