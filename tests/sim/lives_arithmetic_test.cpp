/*
 * Checks changeLives and hasLivesLeft against a table of cases. Each case gives a character a
 * number of lives and, optionally, a partner; it applies a change and compares both counts
 * afterwards. A null partner pointer stands for a partner out of play.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sim/lives/lives_arithmetic.h"

namespace twinnel::sim {
namespace {

using world::Count;

constexpr Count kEndless = Count::infinity();
constexpr Count lifeCount(double value) { return Count{value, false}; }

struct ArithmeticCase {
  const char* name;
  Count lives;
  std::optional<Count> partner;  // none: the partner is out of play
  double change;
  Count livesAfter;
  std::optional<Count> partnerAfter;
};

class LivesArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(LivesArithmetic, ChangesLivesAndLendsFromAPartnerThatCanSpareThem) {
  const ArithmeticCase& c = GetParam();
  world::PlayableRecord character;
  character.lives = c.lives;
  world::PlayableRecord partner;
  if (c.partner) partner.lives = *c.partner;
  // The partner is passed only when the case has one, so out-of-play cases exercise the null
  // pointer.
  changeLives(character, c.partner ? &partner : nullptr, c.change);
  EXPECT_EQ(character.lives, c.livesAfter);
  if (c.partner) {
    EXPECT_EQ(partner.lives, *c.partnerAfter);
  }
  // hasLivesLeft must agree with the count being above zero, including for an infinite count.
  EXPECT_EQ(hasLivesLeft(character.lives), c.livesAfter > 0);
}

// With a partner on 5 the partner drops to 3, and with 2 it drops to 1; in both cases the
// character keeps 1. A partner on 1 gives nothing and the character reaches 0, while an infinite
// partner keeps the character on 1 without changing itself.
INSTANTIATE_TEST_SUITE_P(
    Lives, LivesArithmetic,
    ::testing::Values(
        ArithmeticCase{"lastLifeLostPartnerHasFive", lifeCount(1), lifeCount(5), -1, lifeCount(1), lifeCount(3)},
        ArithmeticCase{"lastLifeLostPartnerHasTwo", lifeCount(1), lifeCount(2), -1, lifeCount(1), lifeCount(1)},
        ArithmeticCase{"lastLifeLostPartnerHasOne", lifeCount(1), lifeCount(1), -1, lifeCount(0), lifeCount(1)},
        ArithmeticCase{"lastLifeLostPartnerOutOfPlay", lifeCount(1), std::nullopt, -1, lifeCount(0), std::nullopt},
        ArithmeticCase{"lastLifeLostPartnerInfinite", lifeCount(1), kEndless, -1, lifeCount(1), kEndless},
        ArithmeticCase{"livesToSpare", lifeCount(4), lifeCount(1), -1, lifeCount(3), lifeCount(1)},
        ArithmeticCase{"infiniteNeverChanges", kEndless, lifeCount(1), -1, kEndless, lifeCount(1)},
        ArithmeticCase{"noChangeOutOfBounds", lifeCount(1), lifeCount(5), 0, lifeCount(1), lifeCount(5)}),
    [](const ::testing::TestParamInfo<ArithmeticCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace twinnel::sim
