/*
 * Runs every named enum through the same checks. Each value listed by allNamedValues must turn
 * into its name with nameOf and back with parseName, no name or value may be listed twice, and
 * unknown names must give nullopt. Fixed counts pin the size of several vocabularies. Further
 * tests cover the hyphenated names, each planet's wall tiles, and which characters canTake each
 * pickup kind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "world/catalogue/item_enums.h"
#include "world/catalogue/item_type.h"
#include "world/catalogue/monster_kinds.h"
#include "world/catalogue/pickup_kinds.h"
#include "world/catalogue/room_enums.h"

namespace twinnel::world {
namespace {

// An empty fixture that only carries the enum type for the typed tests.
template <typename Enum>
class NamedEnumTest : public ::testing::Test {};

using AllNamedEnums =
    ::testing::Types<Planet, Hue, Shade, RoomDecoration, WallTile, ItemType, MonsterKind, MonsterMovement,
                     PlatformMovement, Activation, SkiZozoStyle, PickupKind, ScrollSource, BlockStyle, DeadlyBlockStyle,
                     BarrierAxis, PortableBlockStyle, SlidingBlockStyle, SlidingDeadlyStyle, MoveableDeadlyStyle,
                     SceneryCharacter, PlayerCharacter, SwitchType, SwitchSetting, FloorType, DisappearOn,
                     MirrorOrientation, VanishedKind>;
TYPED_TEST_SUITE(NamedEnumTest, AllNamedEnums);

// Both sets catch duplicates. Two names for one value would leave nameOf able to return only one
// of them, and one name for two values would make parseName ambiguous.
TYPED_TEST(NamedEnumTest, EveryValueRoundTripsThroughItsOwnName) {
  std::set<std::string_view> names;
  std::set<TypeParam> values;
  for (const auto& [name, value] : allNamedValues<TypeParam>()) {
    EXPECT_EQ(nameOf(value), name);
    EXPECT_EQ(parseName<TypeParam>(name), value) << name;
    EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name;
    EXPECT_TRUE(values.insert(value).second) << "duplicate value for " << name;
  }
}

TYPED_TEST(NamedEnumTest, RefusesNamesItDoesNotHave) {
  // Unknown names, including the empty string, give nullopt rather than throwing.
  EXPECT_EQ(parseName<TypeParam>(""), std::nullopt);
  EXPECT_EQ(parseName<TypeParam>("notAName"), std::nullopt);
}

// Pinning the counts makes any added or removed value fail here until the count is updated.
TEST(NamedEnums, CoverTheWholeVocabulary) {
  EXPECT_EQ(allNamedValues<Planet>().size(), 8u);
  EXPECT_EQ(allNamedValues<Hue>().size(), 8u);
  EXPECT_EQ(allNamedValues<MonsterKind>().size(), 13u);
  EXPECT_EQ(allNamedValues<MonsterMovement>().size(), 13u);
  EXPECT_EQ(allNamedValues<PickupKind>().size(), 10u);
  EXPECT_EQ(allNamedValues<ItemType>().size(), 48u);
}

// Names in descriptions may be hyphenated or differ from the C++ identifier. For example, inline
// and switch are keywords, so they become inlineText and switchItem.
TEST(NamedEnums, UseTheHyphenatedNamesOfTheDescriptions) {
  EXPECT_EQ(parseName<MonsterMovement>("towards-analogue-unless-planet-crowns"),
            MonsterMovement::towardsAnalogueUnlessPlanetCrowns);
  EXPECT_EQ(parseName<MonsterMovement>("patrol-randomly-xy4-and-reverse"),
            MonsterMovement::patrolRandomlyXy4AndReverse);
  EXPECT_EQ(parseName<Activation>("after-player-near"), Activation::afterPlayerNear);
  EXPECT_EQ(parseName<PickupKind>("extra-life"), PickupKind::extraLife);
  EXPECT_EQ(parseName<SwitchType>("in-store"), SwitchType::inStore);
  EXPECT_EQ(parseName<WallTile>("more-fruits"), WallTile::moreFruits);
  EXPECT_EQ(parseName<ScrollSource>("inline"), ScrollSource::inlineText);
  EXPECT_EQ(nameOf(ItemType::switchItem), "switch");
}

TEST(WallTiles, BelongToTheirPlanets) {
  const auto safari = wallTilesOf(Planet::safari);
  // Order matters: safari's tiles must come in exactly this sequence.
  EXPECT_EQ(std::vector<WallTile>(safari.begin(), safari.end()),
            (std::vector<WallTile>{WallTile::wall, WallTile::shield, WallTile::window}));
  for (const auto& [name, planet] : allNamedValues<Planet>()) EXPECT_FALSE(wallTilesOf(planet).empty()) << name;
}

// Expected canTake results for zozo and viroz. Every row also checks that twinnel takes the kind
// and that monster does not.
struct TakerCase {
  PickupKind kind;
  bool zozo;
  bool viroz;
};

class PickupTakerTest : public ::testing::TestWithParam<TakerCase> {};

TEST_P(PickupTakerTest, OnlyTheRightCharactersTakeIt) {
  const TakerCase& taker = GetParam();
  EXPECT_EQ(canTake(ItemType::zozo, taker.kind), taker.zozo);
  EXPECT_EQ(canTake(ItemType::viroz, taker.kind), taker.viroz);
  EXPECT_TRUE(canTake(ItemType::twinnel, taker.kind));
  EXPECT_FALSE(canTake(ItemType::monster, taker.kind));
}

// One row per PickupKind, ten in all, matching the count checked for that enum.
INSTANTIATE_TEST_SUITE_P(EveryKind, PickupTakerTest,
                         ::testing::Values(TakerCase{PickupKind::scroll, true, true},
                                           TakerCase{PickupKind::extraLife, true, true},
                                           TakerCase{PickupKind::reincarnation, true, true},
                                           TakerCase{PickupKind::shield, true, true},
                                           TakerCase{PickupKind::doughnuts, true, false},
                                           TakerCase{PickupKind::crown, true, true},
                                           TakerCase{PickupKind::jumps, false, true},
                                           TakerCase{PickupKind::fast, true, false},
                                           TakerCase{PickupKind::bag, false, true},
                                           TakerCase{PickupKind::hooter, true, false}));

}  // namespace
}  // namespace twinnel::world
