#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sim/lives/lives_arithmetic.h"

namespace twinnel::sim {
namespace {

using world::Count;

constexpr Count kInfinite = Count::infinity();
constexpr Count count(double value) { return Count{value, false}; }

struct LendingCase {
  const char* name;
  Count lives;
  std::optional<Count> partner;  // none: the partner is out of play
  double change;
  Count livesAfter;
  std::optional<Count> partnerAfter;
};

class LivesArithmetic : public ::testing::TestWithParam<LendingCase> {};

TEST_P(LivesArithmetic, ChangesLivesAndLendsFromAPartnerThatCanSpareThem) {
  const LendingCase& c = GetParam();
  world::PlayableRecord character;
  character.lives = c.lives;
  world::PlayableRecord partner;
  if (c.partner) partner.lives = *c.partner;
  changeLives(character, c.partner ? &partner : nullptr, c.change);
  EXPECT_EQ(character.lives, c.livesAfter);
  if (c.partner) {
    EXPECT_EQ(partner.lives, *c.partnerAfter);
  }
  EXPECT_EQ(hasLivesLeft(character.lives), c.livesAfter > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lives, LivesArithmetic,
    ::testing::Values(LendingCase{"lastLifeLostPartnerHasFive", count(1), count(5), -1, count(1), count(3)},
                      LendingCase{"lastLifeLostPartnerHasTwo", count(1), count(2), -1, count(1), count(1)},
                      LendingCase{"lastLifeLostPartnerHasOne", count(1), count(1), -1, count(0), count(1)},
                      LendingCase{"lastLifeLostPartnerOutOfPlay", count(1), std::nullopt, -1, count(0), std::nullopt},
                      LendingCase{"lastLifeLostPartnerInfinite", count(1), kInfinite, -1, count(1), kInfinite},
                      LendingCase{"livesToSpare", count(4), count(1), -1, count(3), count(1)},
                      LendingCase{"infiniteNeverChanges", kInfinite, count(1), -1, kInfinite, count(1)},
                      LendingCase{"noChangeOutOfBounds", count(1), count(5), 0, count(1), count(5)}),
    [](const ::testing::TestParamInfo<LendingCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace twinnel::sim
