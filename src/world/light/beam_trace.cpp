/*
 * Traces one straight stretch of light. It builds the frame from the source's box, finds the
 * nearest item that stops light, and decides whether that item turns it. The run reaches from the
 * source face to the hit, or to the longest run when nothing is hit, and is tagged with how it
 * ends. When a mirror covers the cross-section, the reflection names that mirror and the new
 * direction, so traceBeam can continue from there.
 */
#include "world/light/beam_trace.h"

#include <variant>

#include "world/geometry/boxes.h"
#include "world/light/beam_frame.h"
#include "world/light/beam_hit.h"

namespace twinnel::world {

namespace {

// Turning a vector must not leave -0 components behind, which would read back as "-0".
double negatedBeamComponent(double value) { return value == 0 ? 0 : -value; }

Xyz reflectedBeamDirection(MirrorOrientation orientation, const Xyz& direction) {
  // awayLeft swaps x and y, and the other orientation swaps and negates them; e.g. (1, 0, 0)
  // becomes (0, 1, 0) or (0, −1, 0). Either way z becomes 0.
  if (orientation == MirrorOrientation::awayLeft) return {direction.y, direction.x, 0};
  return {negatedBeamComponent(direction.y), negatedBeamComponent(direction.x), 0};
}

// A mirror turns the light only when it covers the whole cross-section; otherwise it blocks.
std::optional<Xyz> beamTurnedBy(const LiveItem& hit, const BeamFrame& frame, const Xyz& direction) {
  const auto* mirror = std::get_if<MirrorPayload>(&hit.payload);
  // The type must be mirror and the payload must hold mirror data; otherwise the hit just blocks.
  if (hit.type != ItemType::mirror || mirror == nullptr) return std::nullopt;
  const Box& box = hit.box();
  const bool coversAcross = boxMin(box, frame.across) <= frame.crossStart &&
                            boxMax(box, frame.across) >= frame.crossStart + kBeamCrossSectionPx;
  const bool coversHeight = box.z <= frame.z && box.z + box.zd >= frame.z + kBeamCrossSectionPx;
  if (!coversAcross || !coversHeight) return std::nullopt;
  return reflectedBeamDirection(mirror->orientation, direction);
}

// Turning left is anticlockwise seen from above: the cross product of the two directions is positive.
BeamEnd beamEndOf(const BeamHit& hit, const Xyz& direction, const std::optional<Xyz>& turned) {
  // E.g. (1, 0) turned to (0, 1) gives 1·1 − 0·0 = 1 > 0, so reflectLeft.
  if (turned) return direction.x * turned->y - direction.y * turned->x > 0 ? BeamEnd::reflectLeft : BeamEnd::reflectRight;
  // Without a hit the run reached its full length and ends on nothing.
  return hit.item == kNoItem ? BeamEnd::none : BeamEnd::terminus;
}

Box beamRunBox(const BeamFrame& frame, double length) {
  Xyz position{0, 0, frame.z};
  Xyz size{0, 0, kBeamCrossSectionPx};
  // A backwards run reaches back from the start, so its box begins length before it; e.g. start
  // 100 and length 40 give 60 to 100.
  component(position, frame.along) = frame.forwards() ? frame.start : frame.start - length;
  component(size, frame.along) = length;
  component(position, frame.across) = frame.crossStart;
  component(size, frame.across) = kBeamCrossSectionPx;
  return boxFrom(position, size);
}

}  // namespace

BeamStretch traceBeamStretch(const LiveRoom& room, ItemHandle source, const Xyz& direction, double z) {
  const BeamFrame frame = beamFrameFrom(room.item(source).box(), direction, z);
  const BeamHit hit = findBeamHit(room, source, frame);
  const std::optional<Xyz> turned =
      hit.item == kNoItem ? std::nullopt : beamTurnedBy(room.item(hit.item), frame, direction);
  BeamStretch stretch;
  // A hit at distance 0, where the stopper touches or encloses the source face, yields no run, yet
  // a mirror there still reflects.
  if (hit.distance > 0) stretch.run = BeamRun{beamRunBox(frame, hit.distance), direction, beamEndOf(hit, direction, turned)};
  if (turned) stretch.reflection = BeamReflection{hit.item, *turned};
  return stretch;
}

}  // namespace twinnel::world
