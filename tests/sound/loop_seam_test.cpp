#include "sound/synth/loop_seam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace twinnel::sound {
namespace {

// A tone whose period does not divide the loop's: cut anywhere, it would click.
Signal sine(double hertz, double seconds) {
  Signal tone(samplesIn(seconds));
  for (std::size_t n = 0; n < tone.size(); ++n)
    tone[n] = static_cast<float>(std::sin(2 * std::numbers::pi * hertz * static_cast<double>(n) / kSampleRate));
  return tone;
}

// The largest jump between neighbouring samples, going round from the last to the first.
double largestStepGoingRound(const Signal& loop) {
  double largest = std::abs(loop.front() - loop.back());
  for (std::size_t n = 1; n < loop.size(); ++n)
    largest = std::max(largest, static_cast<double>(std::abs(loop[n] - loop[n - 1])));
  return largest;
}

constexpr double kHertz = 441.3;
// A sine's largest step between samples is 2π f / rate; allow a hair more.
const double kSmoothStep = 2 * std::numbers::pi * kHertz / kSampleRate * 1.05;

TEST(LoopSeam, SteadyLoopsCloseSmoothly) {
  const Signal loop = steadyLoop(0.25, [](double seconds) { return sine(kHertz, seconds); });
  EXPECT_EQ(loop.size(), samplesIn(0.25));
  EXPECT_LE(largestStepGoingRound(loop), kSmoothStep);
}

TEST(LoopSeam, FoldedLoopsAddTheOverrunToTheStart) {
  Signal rendered(samplesIn(0.15), 1.0f);
  const Signal loop = foldedLoop(rendered, 0.1);
  ASSERT_EQ(loop.size(), samplesIn(0.1));
  EXPECT_FLOAT_EQ(loop[samplesIn(0.01)], 2);
  EXPECT_FLOAT_EQ(loop[samplesIn(0.07)], 1);
}

TEST(LoopSeam, FoldedLoopsFillTheirPeriodWithSilence) {
  const Signal loop = foldedLoop(Signal(10, 1.0f), 0.1);
  ASSERT_EQ(loop.size(), samplesIn(0.1));
  EXPECT_FLOAT_EQ(loop.back(), 0);
}

TEST(LoopSeam, MarginsLoopWholeAndTrimmed) {
  const Signal period = steadyLoop(0.25, [](double seconds) { return sine(kHertz, seconds); });
  const Signal whole = withMargins(period, 0.02);
  const std::size_t margin = samplesIn(0.02);
  ASSERT_EQ(whole.size(), period.size() + 2 * margin);
  const Signal trimmed(whole.begin() + static_cast<std::ptrdiff_t>(margin),
                       whole.end() - static_cast<std::ptrdiff_t>(margin));
  EXPECT_EQ(trimmed, period);
  EXPECT_LE(largestStepGoingRound(whole), kSmoothStep);
}

}  // namespace
}  // namespace twinnel::sound
