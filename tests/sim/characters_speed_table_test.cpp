/*
 * Checks the speed table for characters. Each item type and monster kind that moves itself must
 * map to an air speed and a ground speed, while twinnel and items that do not move themselves get
 * no entry. The parameterised suites compare both fields of the returned optional against a listed
 * pair, and name each generated test after the enum value through world::nameOf. A last test
 * checks speedsOf: for a monster it looks up the kind from the item's configuration, and for any
 * other item it looks up the type.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "sim/characters/speed_table.h"
#include "world/room_fixtures.h"

namespace twinnel::sim {
namespace {

using world::ItemType;
using world::MonsterKind;

// Some expected speeds are written to six decimals only, so each comparison allows a difference of
// up to 1e-6 rather than demanding exact equality.
constexpr double kTolerance = 1e-6;

// One row of the type table: the item type looked up, and the air and ground speeds it must yield.
struct TypeSpeedCase {
  ItemType type;
  double air;
  double ground;
};

class CharacterSpeedTableTypeTest : public ::testing::TestWithParam<TypeSpeedCase> {};

TEST_P(CharacterSpeedTableTypeTest, GivesTheTypesAirAndGroundSpeed) {
  // ASSERT rather than EXPECT, so that a missing entry ends the case before the empty optional is
  // dereferenced on the next lines.
  const std::optional<MovementSpeeds> speeds = speedsOfType(GetParam().type);
  ASSERT_TRUE(speeds);
  EXPECT_NEAR(speeds->air, GetParam().air, kTolerance);
  EXPECT_NEAR(speeds->ground, GetParam().ground, kTolerance);
}

// The last argument turns each row into a readable test name, so a failure reports the type
// instead of a row index.
INSTANTIATE_TEST_SUITE_P(Types, CharacterSpeedTableTypeTest,
                         ::testing::Values(TypeSpeedCase{ItemType::zozo, 0.025, 0.03},
                                           TypeSpeedCase{ItemType::viroz, 0.05, 0.05},
                                           TypeSpeedCase{ItemType::charles, 0.025, 0.03},
                                           TypeSpeedCase{ItemType::ball, 0.065625, 0.0625},
                                           TypeSpeedCase{ItemType::firedDoughnut, 0.05, 0.05},
                                           TypeSpeedCase{ItemType::movingPlatform, 0.025, 0.03},
                                           TypeSpeedCase{ItemType::floatingText, 0.025, 0.03}),
                         [](const auto& testCase) { return std::string(world::nameOf(testCase.param.type)); });

struct MonsterSpeedCase {
  MonsterKind which;
  double air;
  double ground;
};

class CharacterSpeedTableMonsterTest : public ::testing::TestWithParam<MonsterSpeedCase> {};

TEST_P(CharacterSpeedTableMonsterTest, GivesTheKindsAirAndGroundSpeed) {
  const std::optional<MovementSpeeds> speeds = speedsOfMonster(GetParam().which);
  ASSERT_TRUE(speeds);
  EXPECT_NEAR(speeds->air, GetParam().air, kTolerance);
  EXPECT_NEAR(speeds->ground, GetParam().ground, kTolerance);
}

// elephantZozo is the only row with an air speed of 0, next to a ground speed of 0.01.
INSTANTIATE_TEST_SUITE_P(Kinds, CharacterSpeedTableMonsterTest,
                         ::testing::Values(MonsterSpeedCase{MonsterKind::dalek, 0.035355, 0.038284},
                                           MonsterSpeedCase{MonsterKind::bubbleRobot, 0.030178, 0.034142},
                                           MonsterSpeedCase{MonsterKind::cyberman, 0.025, 0.03},
                                           MonsterSpeedCase{MonsterKind::skiZozo, 0.025, 0.03},
                                           MonsterSpeedCase{MonsterKind::helicopterBug, 0.025, 0.03},
                                           MonsterSpeedCase{MonsterKind::homingBot, 0.05, 0.05},
                                           MonsterSpeedCase{MonsterKind::monkey, 0.025, 0.03},
                                           MonsterSpeedCase{MonsterKind::elephant, 0.025, 0.03},
                                           MonsterSpeedCase{MonsterKind::elephantZozo, 0, 0.01},
                                           MonsterSpeedCase{MonsterKind::emperor, 0.025, 0.03},
                                           MonsterSpeedCase{MonsterKind::emperorsGuardian, 0.035355, 0.038284},
                                           MonsterSpeedCase{MonsterKind::computerBot, 0.025, 0.03},
                                           MonsterSpeedCase{MonsterKind::turtle, 0.025, 0.03}),
                         [](const auto& testCase) { return std::string(world::nameOf(testCase.param.which)); });

// The generic monster type has no entry of its own; monsters are looked up by their configured
// kind, as the next test shows.
TEST(CharacterSpeedTableTest, HasNoEntryForTwinnelOrThingsThatDoNotMoveThemselves) {
  EXPECT_FALSE(speedsOfType(ItemType::twinnel));
  EXPECT_FALSE(speedsOfType(ItemType::pushableBlock));
  EXPECT_FALSE(speedsOfType(ItemType::lift));
  EXPECT_FALSE(speedsOfType(ItemType::monster));
}

TEST(CharacterSpeedTableTest, LooksMonstersUpByWhichAndOtherItemsByType) {
  // The item is named "dalek" but configured as homingBot. The expected ground speed of 0.05 is
  // homingBot's, not dalek's 0.038284, which shows that the lookup follows config.which and
  // ignores the name.
  world::LiveItem monster = world::testing::makeItem("dalek", ItemType::monster, {});
  world::MonsterConfig config;
  config.which = MonsterKind::homingBot;
  monster.config = config;
  world::LiveItem ball = world::testing::makeItem("ball", ItemType::ball, {});

  ASSERT_TRUE(speedsOf(monster));
  EXPECT_DOUBLE_EQ(speedsOf(monster)->ground, 0.05);
  ASSERT_TRUE(speedsOf(ball));
  EXPECT_DOUBLE_EQ(speedsOf(ball)->ground, 0.0625);
  // twinnel has no table entry, so speedsOf on a twinnel item also gives an empty optional.
  EXPECT_FALSE(speedsOf(world::testing::makeItem("twinnel", ItemType::twinnel, {})));
}

}  // namespace
}  // namespace twinnel::sim
