/*
 * Builds time-varying values as Curve objects, each wrapping a function of seconds from the
 * sound's start. line and sweep first validate their points, then capture them in a lambda that
 * finds the surrounding segment with positionIn and interpolates it. stepped cycles through
 * values, wobble gives a sine around one, and operator* multiplies two curves sample by sample.
 */
#include "sound/synth/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "world/error.h"

namespace twinnel::sound {

namespace {

// The segment around `seconds` and how far along it `seconds` lies, from 0 to 1; outside the
// points, the nearest end.
struct SegmentPosition {
  const Point* from;
  const Point* to;
  double along;
};

SegmentPosition positionIn(const std::vector<Point>& points, double seconds) {
  // upper_bound finds the first point strictly later than `seconds`. With points at 0, 1 and 2 s
  // and seconds 1.5, next is the point at 2, from is the one at 1, and along is 0.5. Equal times
  // are skipped past together, so from and next never share a time and the division is never by
  // zero.
  const auto next = std::upper_bound(points.begin(), points.end(), seconds,
                                     [](double t, const Point& point) { return t < point.seconds; });
  // Before the first point or after the last, both ends are the same point, so its value is held.
  if (next == points.begin()) return {&points.front(), &points.front(), 0};
  if (next == points.end()) return {&points.back(), &points.back(), 0};
  const Point& from = *(next - 1);
  return {&from, &*next, (seconds - from.seconds) / (next->seconds - from.seconds)};
}

std::vector<Point> checkedPoints(std::vector<Point> points) {
  if (points.empty()) throw Error("a curve needs at least one point");
  // Equal times pass this check, which allows an instant jump between two values.
  if (!std::is_sorted(points.begin(), points.end(),
                      [](const Point& a, const Point& b) { return a.seconds < b.seconds; }))
    throw Error("a curve's points must come in order of time");
  return points;
}

}  // namespace

Curve::Curve(double constant) : shape_([constant](double) { return constant; }) {}

Curve::Curve(std::function<double(double)> shape) : shape_(std::move(shape)) {}

Curve line(std::vector<Point> points) {
  return Curve([points = checkedPoints(std::move(points))](double seconds) {
    const SegmentPosition at = positionIn(points, seconds);
    // From 100 to 200 at along 0.25 gives 125.
    return at.from->value + (at.to->value - at.from->value) * at.along;
  });
}

Curve sweep(std::vector<Point> points) {
  points = checkedPoints(std::move(points));
  // A ratio needs both ends above zero: a zero start would divide by zero, and a negative one
  // would give pow a non-real result.
  if (std::any_of(points.begin(), points.end(), [](const Point& point) { return point.value <= 0; }))
    throw Error("a sweep moves by ratios, so its values must be above zero");
  return Curve([points = std::move(points)](double seconds) {
    const SegmentPosition at = positionIn(points, seconds);
    // From 100 to 400 halfway gives 100 × 4^0.5 = 200, not the 250 a straight line would give.
    return at.from->value * std::pow(at.to->value / at.from->value, at.along);
  });
}

Curve stepped(std::vector<double> values, double stepSeconds) {
  if (values.empty() || stepSeconds <= 0) throw Error("a stepped curve needs values and a step above zero");
  return Curve([values = std::move(values), stepSeconds](double seconds) {
    // Negative times read the first value. With a step of 0.1 s and three values, 0.35 s is step
    // 3, which wraps to index 0.
    const auto step = static_cast<std::size_t>(std::max(0.0, seconds) / stepSeconds);
    return values[step % values.size()];
  });
}

Curve wobble(double depth, double rate) {
  // The result swings between 1 − depth and 1 + depth.
  return Curve([depth, rate](double seconds) { return 1 + depth * std::sin(2 * std::numbers::pi * rate * seconds); });
}

Curve operator*(Curve a, Curve b) {
  return Curve([a = std::move(a), b = std::move(b)](double seconds) { return a(seconds) * b(seconds); });
}

}  // namespace twinnel::sound
