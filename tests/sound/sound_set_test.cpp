// The sounds side by side: lengths the game asks for, loudness that matches within a group, and
// no sound a copy of another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "sound/decoded_sounds.h"

namespace twinnel::sound::testing {
namespace {

double decibels(double amplitude) { return 20 * std::log10(amplitude); }

struct LengthCase {
  std::string_view name;
  double shortest;
  double longest;
};

// The planets' jingles last 3.5 to 5.5 seconds; the crowns screen's theme about 15.4 seconds and
// a switch's click about 15 milliseconds.
constexpr LengthCase kLengths[] = {
    {"ruradorari", 3.5, 5.5}, {"bookworld", 3.5, 5.5}, {"egyptus", 3.5, 5.5},
    {"market", 3.5, 5.5},     {"moonbase", 3.5, 5.5},  {"penitentiary", 3.5, 5.5},
    {"safari", 3.5, 5.5},     {"intro", 15.3, 15.5},   {"switchClick", 0.0135, 0.0165},
};

TEST(SoundSet, LastsAsLongAsTheGameAsks) {
  for (const LengthCase& length : kLengths) {
    const double seconds = secondsOf(decodedSound(length.name));
    EXPECT_GE(seconds, length.shortest) << length.name;
    EXPECT_LE(seconds, length.longest) << length.name;
  }
}

TEST(SoundSet, TheThemeLoops) { EXPECT_EQ(soundNamed("intro").playing, Playing::loop); }

// Nothing startles or vanishes: every sound's loudness is within 12 dB of its group's median.
TEST(SoundSet, EachSoundIsAsLoudAsTheRestOfItsGroup) {
  for (const LoadGroup group : kLoadGroups) {
    std::vector<std::pair<std::string_view, double>> loudness;
    for (const SoundEntry& sound : soundCatalogue())
      if (sound.groups.contains(group)) loudness.emplace_back(sound.name, decibels(rmsOf(decodedSound(sound.name))));
    std::vector<double> levels;
    for (const auto& [name, level] : loudness) levels.push_back(level);
    std::nth_element(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(levels.size() / 2), levels.end());
    const double median = levels[levels.size() / 2];
    for (const auto& [name, level] : loudness)
      EXPECT_NEAR(level, median, 12) << name << " against the median of " << nameOf(group);
  }
}

// How alike two sounds are, from -1 to 1, sample by sample over the length they share.
double likeness(const Signal& a, const Signal& b) {
  const std::size_t length = std::min(a.size(), b.size());
  double together = 0;
  double powerA = 0;
  double powerB = 0;
  for (std::size_t n = 0; n < length; ++n) {
    together += static_cast<double>(a[n]) * b[n];
    powerA += static_cast<double>(a[n]) * a[n];
    powerB += static_cast<double>(b[n]) * b[n];
  }
  return together / std::sqrt(powerA * powerB);
}

TEST(SoundSet, NoSoundIsACopyOfAnother) {
  const auto sounds = soundCatalogue();
  for (std::size_t i = 0; i < sounds.size(); ++i)
    for (std::size_t j = i + 1; j < sounds.size(); ++j)
      EXPECT_LT(std::abs(likeness(decodedSound(sounds[i].name), decodedSound(sounds[j].name))), 0.9)
          << sounds[i].name << " and " << sounds[j].name;
}

}  // namespace
}  // namespace twinnel::sound::testing
