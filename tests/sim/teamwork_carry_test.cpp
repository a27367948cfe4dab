/*
 * Runs whole games in which viroz uses her bag on a spring. The spring under her is marked for
 * pickup; a carry tap takes it out of the room into her carrying slot, and a second tap puts it
 * back where she stands and lifts her on top. Further tests cover the delay before a held key acts
 * again, playing without a bag, and what is above her at put-down: a fixed block stops it, a free
 * crate is raised with her, and a crate pinned under a wall stops it too. Each test sets the viroz
 * record by hand, then runs frames so the room settles before acting.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "teamwork_fixtures.h"
#include "world/build/add_json_item.h"

// viroz' bag in a whole game: what she highlights, takes and puts down, and where she ends up.

namespace twinnel::sim {
namespace {

using testing::TeamworkGame;
using testing::teamworkGame;
using world::testing::describedItem;

// Reads the flag straight from the payload; std::get throws std::bad_variant_access if the item
// has no CarryablePayload.
bool highlighted(const world::LiveItem& item) {
  return std::get<world::CarryablePayload>(item.payload).wouldPickUpNext;
}

// viroz a block up, on a spring.
TeamworkGame virozOnSpring() {
  return teamworkGame("viroz", {{"spring", describedItem("spring", 1, 1, 0)},
                                {"viroz", testing::playerAt("viroz", 1, 1, 1)}});
}

void giveBagAndSettle(TeamworkGame& game, bool withBag) {
  // The bag is switched directly on the record; 200 ms of frames then let viroz land on the spring
  // and let the highlight be worked out.
  game.character("viroz").viroz->hasBag = withBag;
  game.run(200);
}

nlohmann::json crateOverhead() { return describedItem("portableBlock", 1, 1, 1, {{"style", "cube"}}); }

// viroz on the floor among the items.
TeamworkGame virozAmong(nlohmann::json items) {
  items["viroz"] = testing::playerAt("viroz", 1, 1, 0);
  return teamworkGame("viroz", std::move(items));
}

void carrySpringAndSettle(TeamworkGame& game) {
  world::VirozRecord& record = *game.character("viroz").viroz;
  record.hasBag = true;
  // The spring is never placed in the room; it goes straight into the bag so a put-down can be
  // tried at once.
  record.carrying.emplace(world::itemFromJsonConfig("spring", world::ItemType::spring, nlohmann::json::object(), {}));
  game.run(200);
}

TEST(TeamworkCarry, TheSpringUnderfootIsHighlighted) {
  TeamworkGame game = virozOnSpring();
  giveBagAndSettle(game, true);
  EXPECT_TRUE(highlighted(game.item("spring")));
}

TEST(TeamworkCarry, PickingUpTheSpringDropsVirozToTheFloorAndPuttingItDownLiftsHerOnTop) {
  TeamworkGame game = virozOnSpring();
  giveBagAndSettle(game, true);
  ASSERT_DOUBLE_EQ(game.item("viroz").box().z, 12);

  game.tap(PlayAction::carry);
  EXPECT_FALSE(game.has("spring"));
  ASSERT_TRUE(game.character("viroz").viroz->carrying.has_value());
  EXPECT_EQ(game.character("viroz").viroz->carrying->item().id, "spring");
  EXPECT_FALSE(highlighted(game.character("viroz").viroz->carrying->item()));
  game.run(500);
  // With the spring gone she falls the 12 units it raised her, from z 12 to the floor at 0.
  EXPECT_DOUBLE_EQ(game.item("viroz").box().z, 0);

  const world::Box before = game.item("viroz").box();
  game.tap(PlayAction::carry);
  ASSERT_TRUE(game.has("spring"));
  EXPECT_FALSE(game.character("viroz").viroz->carrying.has_value());
  EXPECT_DOUBLE_EQ(game.item("spring").box().x, before.x);
  EXPECT_DOUBLE_EQ(game.item("spring").box().y, before.y);
  // The spring lands on the floor exactly where viroz stood, and the next 200 ms show her pushed
  // up onto it at z 12.
  EXPECT_DOUBLE_EQ(game.item("spring").box().z, 0);
  game.run(200);
  EXPECT_DOUBLE_EQ(game.item("viroz").box().z, 12);
  EXPECT_EQ(game.item("viroz").free->standingOn, game.room().find("spring"));
}

TEST(TeamworkCarry, HeldCarryPutsDownAgainOnlyAfterTheRepeatTime) {
  TeamworkGame game = virozOnSpring();
  giveBagAndSettle(game, true);
  game.controls.set(PlayAction::carry, Press::hold);
  game.frame();
  ASSERT_FALSE(game.has("spring"));
  double waited = 0;
  // Counts frames until the held key acts again; the 1000 ms cap stops the loop if it never does.
  while (!game.has("spring") && waited < 1000) {
    game.frame();
    waited += testing::kFrameMs;
  }
  EXPECT_TRUE(game.has("spring"));
  // One frame is subtracted because the wait is counted only in whole frames.
  EXPECT_GE(waited, 350 - testing::kFrameMs);
}

TEST(TeamworkCarry, VirozWithoutTheBagNeverHighlightsOrTakes) {
  TeamworkGame game = virozOnSpring();
  giveBagAndSettle(game, false);
  game.tap(PlayAction::carry);
  game.run(100);
  EXPECT_TRUE(game.has("spring"));
  EXPECT_FALSE(highlighted(game.item("spring")));
  EXPECT_FALSE(game.character("viroz").viroz->carrying.has_value());
}

TEST(TeamworkCarry, AFixedBlockOverheadStopsThePutDown) {
  TeamworkGame game = virozAmong({{"roof", describedItem("block", 1, 1, 1, {{"style", "organic"}})}});
  carrySpringAndSettle(game);
  game.tap(PlayAction::carry);
  game.run(100);
  EXPECT_FALSE(game.has("spring"));
  EXPECT_TRUE(game.character("viroz").viroz->carrying.has_value());
  // The refused put-down also leaves viroz on the floor, not lifted.
  EXPECT_DOUBLE_EQ(game.item("viroz").box().z, 0);
}

TEST(TeamworkCarry, AFreeItemOverheadIsLiftedAlong) {
  TeamworkGame game = virozAmong({{"crate", crateOverhead()}});
  carrySpringAndSettle(game);
  ASSERT_DOUBLE_EQ(game.item("crate").box().z, 12);
  game.tap(PlayAction::carry);
  EXPECT_TRUE(game.has("spring"));
  EXPECT_DOUBLE_EQ(game.item("viroz").box().z, 12);
  // The crate rested on viroz at 12 and rises by the spring's 12 together with her, to 24.
  EXPECT_DOUBLE_EQ(game.item("crate").box().z, 24);
}

TEST(TeamworkCarry, AFreeItemPinnedUnderAWallStopsThePutDown) {
  // The wall one level above the crate leaves it no room to rise from 12 to 24, so the whole
  // put-down is refused.
  TeamworkGame game = virozAmong({{"crate", crateOverhead()},
                                  {"roof", describedItem("block", 1, 1, 2, {{"style", "organic"}})}});
  carrySpringAndSettle(game);
  game.tap(PlayAction::carry);
  EXPECT_FALSE(game.has("spring"));
  EXPECT_DOUBLE_EQ(game.item("crate").box().z, 12);
}

}  // namespace
}  // namespace twinnel::sim
