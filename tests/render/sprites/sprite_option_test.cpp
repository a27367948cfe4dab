/*
 * Checks the cycle of sprite options: Korvel, then uncolourised Korvel, then Mirel, then Debug
 * only when debug is included, then back to Korvel. An unknown option or an excluded Debug option
 * restarts at coloured Korvel. It also checks the default option and the display names, where
 * uncolourised Korvel is shown as "Speccy".
 */
#include "render/sprites/sprite_option.h"

#include <gtest/gtest.h>

namespace twinnel::render {
namespace {

const SpriteOption kKorvel{"Korvel", false};
// The same sheet name as kKorvel, told apart only by the uncolourised flag.
const SpriteOption kSpeccy{"Korvel", true};
const SpriteOption kMirel{"Mirel", false};
const SpriteOption kDebug{"Debug", false};
const SpriteOption kUnknown{"Unknown", false};

struct CycleCase {
  SpriteOption current;
  bool includeDebug;
  SpriteOption expected;
};

// A plain table of named options: GCC 12 at -O3 warns falsely about strings built in place
// inside gtest's value generators and inside aggregates.
TEST(SpriteOption, CyclesToTheNextOption) {
  // Debug reached with includeDebug false still goes on to Korvel, as does a name outside the
  // cycle.
  const CycleCase cases[] = {{kKorvel, false, kSpeccy}, {kSpeccy, false, kMirel}, {kMirel, false, kKorvel},
                             {kMirel, true, kDebug},    {kDebug, true, kKorvel},  {kDebug, false, kKorvel},
                             {kUnknown, false, kKorvel}};
  for (const CycleCase& cycle : cases) {
    EXPECT_EQ(nextSpritesOption(cycle.current, cycle.includeDebug), cycle.expected)
        << cycle.current.name << (cycle.current.uncolourised ? " uncolourised" : "")
        << (cycle.includeDebug ? " with debug" : "");
  }
}

TEST(SpriteOption, DefaultsToColouredKorvel) { EXPECT_EQ(defaultSpriteOption(), kKorvel); }

TEST(SpriteOption, CallsTheUncolourisedKorvelSpeccy) {
  EXPECT_EQ(spriteOptionDisplayName(kKorvel), "Korvel");
  EXPECT_EQ(spriteOptionDisplayName(kSpeccy), "Speccy");
  EXPECT_EQ(spriteOptionDisplayName(kMirel), "Mirel");
  EXPECT_EQ(spriteOptionDisplayName(kDebug), "Debug");
}

}  // namespace
}  // namespace twinnel::render
