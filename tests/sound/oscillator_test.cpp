/*
 * Checks the oscillator's render against measurements taken from its output. Pitch is counted from
 * rising zero crossings, centring from the mean, and duty from the share of samples above half the
 * peak. Noise waves must repeat for a seed and change with it, the buzz must repeat at its
 * register's period, and level must set the peak.
 */
#include "sound/synth/oscillator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace twinnel::sound {
namespace {

// How many times a second the signal crosses zero going up.
double risingCrossingsPerSecond(const Signal& signal) {
  // A rising crossing is a negative sample followed by one at or above zero. A 500 Hz tone gives
  // about 500 a second.
  int crossings = 0;
  for (std::size_t n = 1; n < signal.size(); ++n)
    if (signal[n - 1] < 0 && signal[n] >= 0) ++crossings;
  return crossings / secondsOf(signal);
}

double mean(const Signal& signal) {
  double sum = 0;
  for (const float sample : signal) sum += sample;
  // An empty signal gives 0/0, which is NaN.
  return sum / static_cast<double>(signal.size());
}

struct WaveCase {
  Wave wave;
  double duty;
};

TEST(Oscillator, TonalWavesSoundAtTheirPitchCentredOnZero) {
  // Each wave must hit 500 crossings a second within 2, and average within 0.01 of zero.
  for (const WaveCase& wave : {WaveCase{Wave::pulse, 0.5}, WaveCase{Wave::pulse, 0.125}, WaveCase{Wave::triangle, 0.5},
                               WaveCase{Wave::saw, 0.5}}) {
    const Signal tone = render({.wave = wave.wave, .seconds = 1, .pitch = 500, .duty = wave.duty});
    EXPECT_NEAR(risingCrossingsPerSecond(tone), 500, 2) << static_cast<int>(wave.wave) << " duty " << wave.duty;
    EXPECT_NEAR(mean(tone), 0, 0.01) << static_cast<int>(wave.wave) << " duty " << wave.duty;
  }
}

TEST(Oscillator, TheDutyIsTheShareOfEachCycleSpentHigh) {
  const Signal pulse = render({.wave = Wave::pulse, .seconds = 1, .pitch = 100, .duty = 0.25});
  const double highest = *std::max_element(pulse.begin(), pulse.end());
  // Half the peak splits high samples from low ones. At duty 0.25 about a quarter are high.
  const auto high = std::count_if(pulse.begin(), pulse.end(), [&](float sample) { return sample > highest / 2; });
  EXPECT_NEAR(static_cast<double>(high) / static_cast<double>(pulse.size()), 0.25, 0.01);
}

TEST(Oscillator, NoisesRepeatForTheSameSeedAndDifferForAnother) {
  for (const Wave noise : {Wave::noise, Wave::buzz, Wave::whiteNoise}) {
    // The same seed must render identical samples twice, and seed 8 must render different ones.
    const Tone tone{.wave = noise, .seconds = 0.1, .pitch = 8000, .seed = 7};
    Tone other = tone;
    other.seed = 8;
    EXPECT_EQ(render(tone), render(tone));
    EXPECT_NE(render(tone), render(other));
  }
}

// The short register loops every 93 steps: stepped at 93 × 100 Hz, the buzz has a 100 Hz period.
TEST(Oscillator, TheBuzzIsPitched) {
  const Signal buzz = render({.wave = Wave::buzz, .seconds = 0.2, .pitch = 9300});
  const std::size_t period = samplesIn(0.01);
  int matching = 0;
  for (std::size_t n = 0; n + period < buzz.size(); ++n) matching += buzz[n] == buzz[n + period] ? 1 : 0;
  // More than nine samples in ten must equal the sample one 100 Hz period later.
  EXPECT_GT(matching, static_cast<int>((buzz.size() - period) * 9 / 10));
}

TEST(Oscillator, TheLevelShapesTheTone) {
  const Signal tone = render({.wave = Wave::pulse, .seconds = 0.1, .pitch = 1000, .level = 0.25});
  // The peak must land within 0.05 of the 0.25 level.
  EXPECT_NEAR(*std::max_element(tone.begin(), tone.end()), 0.25, 0.05);
}

}  // namespace
}  // namespace twinnel::sound
