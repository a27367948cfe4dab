#pragma once

#include <functional>
#include <vector>

// A value that changes over a sound's time, read in seconds from the sound's start: pitch in
// hertz, level from 0 to 1, a pulse's duty, a filter's cutoff.

namespace twinnel::sound {

class Curve {
 public:
  // A constant is the commonest curve, so a number stands for one.
  Curve(double constant);  // NOLINT(google-explicit-constructor)
  explicit Curve(std::function<double(double)> shape);

  double operator()(double seconds) const { return shape_(seconds); }

 private:
  std::function<double(double)> shape_;
};

struct Point {
  double seconds = 0;
  double value = 0;
};

// Straight lines between the points, held before the first and after the last.
Curve line(std::vector<Point> points);

// Between the points by equal ratios rather than equal steps, the way the ear hears pitch and
// brightness move. Every value must be above zero.
Curve sweep(std::vector<Point> points);

// Each value in turn for `stepSeconds`, round and round: arpeggios and chattering sequences.
Curve stepped(std::vector<double> values, double stepSeconds);

// 1 + depth × sin(2π × rate × t): a tremolo when it scales a level.
Curve wobble(double depth, double rate);

Curve operator*(Curve a, Curve b);

}  // namespace twinnel::sound
