#include "render/sprites/sprite_option.h"

#include <gtest/gtest.h>

namespace twinnel::render {
namespace {

const SpriteOption kKorvel{"Korvel", false};
const SpriteOption kSpeccy{"Korvel", true};
const SpriteOption kMirel{"Mirel", false};
const SpriteOption kDebug{"Debug", false};

struct CycleCase {
  SpriteOption current;
  bool includeDebug;
  SpriteOption expected;
};

class SpritesOptionCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(SpritesOptionCycle, MovesToTheNextOption) {
  EXPECT_EQ(nextSpritesOption(GetParam().current, GetParam().includeDebug), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SpriteOptions, SpritesOptionCycle,
                         ::testing::Values(CycleCase{kKorvel, false, kSpeccy}, CycleCase{kSpeccy, false, kMirel},
                                           CycleCase{kMirel, false, kKorvel}, CycleCase{kMirel, true, kDebug},
                                           CycleCase{kDebug, true, kKorvel}, CycleCase{kDebug, false, kKorvel},
                                           CycleCase{{"Unknown", false}, false, kKorvel}));

TEST(SpriteOption, DefaultsToColouredKorvel) { EXPECT_EQ(defaultSpriteOption(), kKorvel); }

TEST(SpriteOption, CallsTheUncolourisedKorvelSpeccy) {
  EXPECT_EQ(spriteOptionDisplayName(kKorvel), "Korvel");
  EXPECT_EQ(spriteOptionDisplayName(kSpeccy), "Speccy");
  EXPECT_EQ(spriteOptionDisplayName(kMirel), "Mirel");
  EXPECT_EQ(spriteOptionDisplayName(kDebug), "Debug");
}

}  // namespace
}  // namespace twinnel::render
