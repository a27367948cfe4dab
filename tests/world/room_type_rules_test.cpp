/*
 * Tests the per-type rules: collision priorities, isSolidFor and the free, sliding and landable
 * type sets. isSolidFor decides whether one item blocks another, or blocks when no other item is
 * given. Priorities are checked to be positive for every live type and exact for a sample.
 * Solidity depends on both types, and for portals and floors also on the item's payload or config.
 */
#include <gtest/gtest.h>

#include "room_fixtures.h"
#include "world/room/type_rules.h"

namespace twinnel::world {
namespace {

using testing::makeItem;

TEST(TypeRules, EveryTypeHasAPriority) {
  // The loop makes each ItemType by casting indices below kItemTypeCount, so it relies on the enum
  // values running from zero without gaps.
  for (std::size_t i = 0; i < kItemTypeCount; ++i) {
    const auto type = static_cast<ItemType>(i);
    if (type == ItemType::door || type == ItemType::player) continue;  // never live
    EXPECT_GT(collisionPriority(type), 0) << nameOf(type);
  }
}

// The exact priority expected for one type.
struct PriorityCase {
  ItemType type;
  int priority;
};

class CollisionPriority : public ::testing::TestWithParam<PriorityCase> {};

TEST_P(CollisionPriority, MatchesTheTable) {
  EXPECT_EQ(collisionPriority(GetParam().type), GetParam().priority);
}

// These values are pinned exactly. They run from wall at 5 up to outOfBounds at 200, and
// findSupport prefers the lower value.
INSTANTIATE_TEST_SUITE_P(Table, CollisionPriority,
                         ::testing::Values(PriorityCase{ItemType::wall, 5}, PriorityCase{ItemType::switchItem, 10},
                                           PriorityCase{ItemType::doorFrame, 15}, PriorityCase{ItemType::ball, 18},
                                           PriorityCase{ItemType::floor, 20}, PriorityCase{ItemType::spring, 30},
                                           PriorityCase{ItemType::conveyor, 40}, PriorityCase{ItemType::twinnel, 50},
                                           PriorityCase{ItemType::pickup, 80},
                                           PriorityCase{ItemType::firedDoughnut, 90},
                                           PriorityCase{ItemType::spikes, 98}, PriorityCase{ItemType::monster, 100},
                                           PriorityCase{ItemType::outOfBounds, 200}));

// b is optional. nullopt asks whether a is solid with no particular other item, which isSolidFor
// receives as nullptr.
struct SolidCase {
  const char* name;
  ItemType a;
  std::optional<ItemType> b;
  bool solid;
};

class IsSolidFor : public ::testing::TestWithParam<SolidCase> {};

TEST_P(IsSolidFor, FollowsTheRules) {
  const SolidCase& c = GetParam();
  const LiveItem a = makeItem("a", c.a, {});
  // Holding b in an optional keeps it alive while its address is passed, and gives nullptr when
  // there is no b.
  const std::optional<LiveItem> b = c.b ? std::optional(makeItem("b", *c.b, {})) : std::nullopt;
  EXPECT_EQ(isSolidFor(a, b ? &*b : nullptr), c.solid);
}

// Light beams and portals stop monsters but let characters through. With no other item, a block is
// solid and a beam is not.
INSTANTIATE_TEST_SUITE_P(
    Rules, IsSolidFor,
    ::testing::Values(SolidCase{"block", ItemType::block, ItemType::zozo, true},
                      SolidCase{"blockAlone", ItemType::block, std::nullopt, true},
                      SolidCase{"bubbles", ItemType::bubbles, ItemType::zozo, false},
                      SolidCase{"beamStopsMonsters", ItemType::lightBeam, ItemType::monster, true},
                      SolidCase{"beamLetsCharactersPass", ItemType::lightBeam, ItemType::zozo, false},
                      SolidCase{"beamAlone", ItemType::lightBeam, std::nullopt, false},
                      SolidCase{"portalLetsCharactersPass", ItemType::portal, ItemType::viroz, false},
                      SolidCase{"portalStopsMonsters", ItemType::portal, ItemType::monster, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(TypeRules, VerticalPortalsAndMissingFloorsAreNeverSolid) {
  LiveItem portal = makeItem("p", ItemType::portal, {});
  // A direction of (0, 0, -1) makes the portal vertical. Unlike the portals in the table, it then
  // does not stop a monster either.
  std::get<PortalPayload>(portal.payload).direction = {0, 0, -1};
  const LiveItem monster = makeItem("m", ItemType::monster, {});
  EXPECT_FALSE(isSolidFor(portal, &monster));
  LiveItem floor = makeItem("f", ItemType::floor, {});
  // A floor whose FloorType is none blocks nothing. A deadly floor is still solid.
  floor.config = FloorConfig{FloorType::none, std::nullopt, std::nullopt};
  EXPECT_FALSE(isSolidFor(floor, &monster));
  floor.config = FloorConfig{FloorType::deadly, std::nullopt, std::nullopt};
  EXPECT_TRUE(isSolidFor(floor, &monster));
}

TEST(TypeRules, SetsAndLandability) {
  // A few samples of each type set, including types that are not landable even though they occupy
  // the room.
  EXPECT_TRUE(isFreeType(ItemType::portableTeleporter));
  EXPECT_FALSE(isFreeType(ItemType::lift));
  EXPECT_TRUE(isSlidingType(ItemType::slidingDeadly));
  EXPECT_FALSE(isLandableType(ItemType::portal));
  EXPECT_FALSE(isLandableType(ItemType::lightBeam));
  EXPECT_FALSE(isLandableType(ItemType::soundEffect));
  EXPECT_TRUE(isLandableType(ItemType::floor));
}

}  // namespace
}  // namespace twinnel::world
