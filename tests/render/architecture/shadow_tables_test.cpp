/*
 * Checks the shadow picture tables: which mask picture clips shadows to each kind of receiver as
 * seen from a camera quarter, and which items take shadows at all. It also checks the picture a
 * caster throws and when that picture is mirrored. Receivers come from itemOf, monsterOf or
 * characterFacing, and every mask row also requires receivesShadows to hold.
 */
#include <gtest/gtest.h>

#include "../appearance/appearance_fixtures.h"
#include "render/architecture/shadow_tables.h"

namespace twinnel::render {
namespace {

using appearance_fixtures::AppearanceScene;
using appearance_fixtures::itemOf;
using appearance_fixtures::monsterOf;

// Sets the facing on the character payload, which together with the camera quarter picks the
// character rows' masks.
world::LiveItem characterFacing(world::ItemType type, const world::Xyz& facing) {
  world::LiveItem item = itemOf(type);
  std::get<world::CharacterPayload>(item.payload).facing = facing;
  return item;
}

template <typename Config>
world::LiveItem receiverWith(Config config) {
  return itemOf(Config::kItemType, std::move(config));
}

struct MaskRow {
  std::string name;
  world::LiveItem receiver;
  std::size_t quarter;
  std::optional<ShadowPicture> mask;
};

class ShadowMasks : public ::testing::TestWithParam<MaskRow> {};

TEST_P(ShadowMasks, ClipShadowsToTheReceiversTopAsSeenFromThisQuarter) {
  AppearanceScene scene;
  scene.quarterIndex = GetParam().quarter;
  EXPECT_TRUE(receivesShadows(GetParam().receiver));
  // Every row must receive shadows, the floor included, even though the floor's expected mask is
  // none.
  EXPECT_EQ(shadowMaskOf(GetParam().receiver, scene.context()), GetParam().mask);
}

world::BlockConfig artificialBlock() {
  world::BlockConfig config;
  config.style = world::BlockStyle::artificial;
  return config;
}

world::ConveyorConfig conveyorAlong(world::DirectionXy4 direction) {
  world::ConveyorConfig config;
  config.direction = direction;
  return config;
}

world::BarrierConfig barrierAlongY() {
  world::BarrierConfig config;
  config.axis = world::BarrierAxis::y;
  return config;
}

world::PickupConfig pickupGiving(world::PickupKind gives) {
  world::PickupConfig config;
  config.gives = gives;
  return config;
}

// The rows marked mirrored in their comments set the third ShadowPicture field. A conveyor along x
// is mirrored at quarter 0 but not at quarter 1, a bag gives the blank picture, and twinnel uses
// zozo's mask.
INSTANTIATE_TEST_SUITE_P(
    Receivers, ShadowMasks,
    ::testing::Values(
        MaskRow{"block", receiverWith(artificialBlock()), 0, ShadowPicture{"shadowMask.artificial"}},
        MaskRow{"floor", itemOf(world::ItemType::floor, world::FloorConfig{}), 0, std::nullopt},
        MaskRow{"conveyorAlongX", receiverWith(conveyorAlong(world::DirectionXy4::left)), 0,
                ShadowPicture{"shadowMask.conveyor", false, true}},
        MaskRow{"conveyorAlongXTurned", receiverWith(conveyorAlong(world::DirectionXy4::left)), 1,
                ShadowPicture{"shadowMask.conveyor"}},
        MaskRow{"barrier", receiverWith(barrierAlongY()), 0, ShadowPicture{"shadowMask.barrier.d2", false, false, 1}},
        MaskRow{"whiteRabbit", receiverWith(pickupGiving(world::PickupKind::fast)), 0,
                ShadowPicture{"shadowMask.whiteRabbit"}},
        MaskRow{"bag", receiverWith(pickupGiving(world::PickupKind::bag)), 0, ShadowPicture{"blank"}},
        MaskRow{"lamp", itemOf(world::ItemType::lamp), 0, ShadowPicture{"shadowMask.lamp"}},
        MaskRow{"dalek", monsterOf(world::MonsterKind::dalek), 0, ShadowPicture{"shadowMask.dalek"}},
        // Four-way masks: left and away pictures, mirrored for towards and right.
        MaskRow{"turtleTowards", monsterOf(world::MonsterKind::turtle, {0, -1, 0}), 0,
                ShadowPicture{"shadowMask.turtle.d4", false, true}},
        MaskRow{"turtleAway", monsterOf(world::MonsterKind::turtle, {0, 1, 0}), 0, ShadowPicture{"shadowMask.turtle.d2"}},
        // Characters: the three left-facing directions mirror the right-facing pictures.
        MaskRow{"zozoLeft", characterFacing(world::ItemType::zozo, {1, 0, 0}), 0,
                ShadowPicture{"shadowMask.zozo.d2", false, true}},
        MaskRow{"virozAway", characterFacing(world::ItemType::viroz, {0, 1, 0}), 0,
                ShadowPicture{"shadowMask.viroz.d2"}},
        MaskRow{"twinnelTowards", characterFacing(world::ItemType::twinnel, {0, -1, 0}), 0,
                ShadowPicture{"shadowMask.zozo.d4", false, true, 12}},
        // Turning the camera turns what the character is seen to face.
        MaskRow{"zozoLeftTurned", characterFacing(world::ItemType::zozo, {1, 0, 0}), 1,
                ShadowPicture{"shadowMask.zozo.d2"}}),
    [](const ::testing::TestParamInfo<MaskRow>& testCase) { return testCase.param.name; });

TEST(ShadowMasks, AreNotShownOnFloorsThatAreNotThereNorOnItemsWithoutAMask) {
  world::FloorConfig none;
  none.floorType = world::FloorType::none;
  // A floor of type none takes no shadows, unlike the default floor in the mask rows; a cyberman
  // and a wall have no mask either.
  EXPECT_FALSE(receivesShadows(itemOf(world::ItemType::floor, none)));
  EXPECT_FALSE(receivesShadows(monsterOf(world::MonsterKind::cyberman)));
  EXPECT_FALSE(receivesShadows(itemOf(world::ItemType::wall, world::WallConfig{})));
}

struct CastRow {
  std::optional<bool> flipX;
  std::optional<bool> flipsOnOddQuarters;
  std::size_t quarter;
  bool mirrored;
};

class CastShadows : public ::testing::TestWithParam<CastRow> {};

TEST_P(CastShadows, MirrorWhenExactlyOneOfTheFlipsHolds) {
  world::LiveItem caster = itemOf(world::ItemType::barrier);
  caster.shadowCastTexture = world::ShadowCastTexture{"shadow.barrier.d2", false, GetParam().flipX,
                                                      GetParam().flipsOnOddQuarters};
  const std::optional<ShadowPicture> picture =
      castShadowPicture(caster, world::kQuarterOrientations[GetParam().quarter]);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->id, "shadow.barrier.d2");
  EXPECT_EQ(picture->flipX, GetParam().mirrored);
}

// Mirroring is flipX xor (flipsOnOddQuarters at an odd quarter), with unset flags counting as
// false. Both true at quarter 1 gives true xor true, so not mirrored; false with the odd flag at
// quarter 3 gives mirrored; at quarter 2 the odd-quarter flip is off.
INSTANTIATE_TEST_SUITE_P(Flips, CastShadows,
                         ::testing::Values(CastRow{std::nullopt, std::nullopt, 1, false},
                                           CastRow{true, std::nullopt, 1, true}, CastRow{true, true, 0, true},
                                           CastRow{true, true, 1, false}, CastRow{false, true, 3, true},
                                           CastRow{std::nullopt, true, 2, false}));

TEST(CastShadows, NoneFromItemsWithoutAShadow) {
  // Unlike the rows above, no shadowCastTexture is assigned here, and the picture must come back
  // empty.
  EXPECT_FALSE(castShadowPicture(itemOf(world::ItemType::portal), world::kQuarterOrientations[0]).has_value());
}

}  // namespace
}  // namespace twinnel::render
