// Every sound as the game decodes it: at its length, below full scale, centred, and loops that
// go round without a click.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "sound/decoded_sounds.h"
#include "sound/output/finishing.h"

namespace twinnel::sound::testing {
namespace {

constexpr double kMinusOneDecibel = 0.891251;

class EverySound : public ::testing::TestWithParam<SoundEntry> {
 protected:
  const Signal& decoded() const { return decodedSound(GetParam().name); }
};

TEST_P(EverySound, DecodesAtItsStatedLength) {
  EXPECT_NEAR(secondsOf(decoded()), GetParam().seconds, GetParam().seconds * 0.1);
}

TEST_P(EverySound, PeaksAtLeastOneDecibelBelowFullScale) { EXPECT_LE(peakOf(decoded()), kMinusOneDecibel); }

// The encoder is given the sound unclipped: it never reaches full scale.
TEST_P(EverySound, IsFinishedWithoutClipping) { EXPECT_LT(peakOf(finishedSound(GetParam())), 1.0); }

TEST_P(EverySound, HasNoDcOffset) {
  const Signal& sound = decoded();
  const double mean = std::accumulate(sound.begin(), sound.end(), 0.0) / static_cast<double>(sound.size());
  EXPECT_LT(std::abs(mean), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EverySound, ::testing::ValuesIn(soundCatalogue().begin(), soundCatalogue().end()),
                         NamedAfterSound());

// The step from the last sample back to the first is no larger than the largest step between
// neighbours inside the loop, so going round adds no click.
::testing::AssertionResult goesRoundSmoothly(const Signal& sound, std::size_t trim) {
  const std::size_t first = trim;
  const std::size_t last = sound.size() - 1 - trim;
  double largestStep = 0;
  for (std::size_t n = first; n < last; ++n)
    largestStep = std::max(largestStep, static_cast<double>(std::abs(sound[n + 1] - sound[n])));
  const double seam = std::abs(sound[first] - sound[last]);
  if (seam <= largestStep) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the seam jumps " << seam << " where no step inside exceeds " << largestStep;
}

class EveryLoop : public EverySound {};

TEST_P(EveryLoop, GoesRoundWithoutAClick) { EXPECT_TRUE(goesRoundSmoothly(decoded(), 0)); }

// The game trims a little from each end of a loop before looping it.
TEST_P(EveryLoop, GoesRoundWithoutAClickAsTheGameTrimsIt) {
  EXPECT_TRUE(goesRoundSmoothly(decoded(), samplesIn(kLoopTrimSeconds)));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryLoop, ::testing::ValuesIn(soundsPlayed(Playing::loop)), NamedAfterSound());

}  // namespace
}  // namespace twinnel::sound::testing
