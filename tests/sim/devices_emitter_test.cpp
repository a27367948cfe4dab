/*
 * Runs whole games holding one emitter with the id "maker", and counts what it made by scanning
 * the room for items whose createdByEmitter is "maker". Each scan is cross-checked against
 * countEmittedBy. Tests step game time to just before or just after each due emission. They remove
 * made items to free space or test the maximum, and read the emitter's payload for its counters
 * and timestamps.
 */
#include <gtest/gtest.h>

#include <string>

#include "devices_fixtures.h"
#include "sim/devices/emitted_items.h"
#include "world/room/room_operations.h"

// Emitters in a whole game: what they make, when, and how many.

namespace twinnel::sim {
namespace {

using testing::payloadOf;
using testing::TestGame;
using world::ItemType;
using world::testing::describedItem;

// The dalek is switched off, so the first one made still stands where the next would appear, which
// the stuck-item test relies on.
nlohmann::json dalekEmitter(nlohmann::json config) {
  const nlohmann::json dalek = {{"which", "dalek"}, {"movement", "clockwise"}, {"activated", "off"}};
  config["emits"] = {{"type", "monster"}, {"config", dalek}};
  return describedItem("emitter", 2, 2, 0, std::move(config));
}

nlohmann::json textEmitter(nlohmann::json config) {
  config["emits"] = {{"type", "floatingText"}, {"config", {{"textLines", {"hello"}}}}};
  return describedItem("emitter", 2, 2, 0, std::move(config));
}

// Items no emitter made have an empty createdByEmitter, so they never match the optional holding
// "maker".
bool madeByMaker(const world::LiveItem& item, ItemType type) {
  return item.type == type && item.createdByEmitter == std::optional<std::string>("maker");
}

// The scan must never find more items than countEmittedBy reports; the EXPECT_LE fails the test if
// it does.
std::size_t emittedCount(TestGame& game, ItemType type) {
  std::size_t count = 0;
  for (const world::ItemHandle handle : game.room().itemsInOrder()) count += madeByMaker(game.room().item(handle), type);
  EXPECT_LE(count, countEmittedBy(game.room(), "maker"));
  return count;
}

// Takes every item the emitter made out of the room, as if destroyed.
void destroyEmitted(TestGame& game, ItemType type) {
  // All ids are gathered before any removal, so the walk over itemsInOrder never runs while items
  // are leaving the room.
  std::vector<std::string> ids;
  for (const world::ItemHandle handle : game.room().itemsInOrder()) {
    if (madeByMaker(game.room().item(handle), type)) ids.push_back(game.room().item(handle).id);
  }
  for (const std::string& id : ids) world::removeItemFromRoom(game.room(), id);
}

TEST(DeviceEmitter, NamesItsItemsAfterItselfTheCountAndTheTime) {
  TestGame game = testing::deviceGameWith({{"maker", textEmitter({{"period", 1000}})}});
  game.run(1010);
  ASSERT_EQ(emittedCount(game, ItemType::floatingText), 1U);
  for (const world::ItemHandle handle : game.room().itemsInOrder()) {
    const world::LiveItem& item = game.room().item(handle);
    if (madeByMaker(item, ItemType::floatingText)) {
      // The id joins the type, the emitter's id, a count starting at 0 and the room time of
      // emission, here the first item made at 1000 ms.
      EXPECT_EQ(item.id, "floatingText/maker-0-1000");
    }
  }
}

TEST(DeviceEmitter, MakesADalekEveryPeriodUntilItsMaximumEvenIfTheyWereDestroyed) {
  TestGame game = testing::deviceGameWith({{"maker", dalekEmitter({{"period", 3000}, {"maximum", 6}})}});
  // Nothing is due before 3000 ms. Each further 3000 ms adds exactly one dalek, which is then
  // removed. After six, the maximum stops emission even though none remain, and quantityEmitted
  // stays at 6.
  game.run(2990);
  EXPECT_EQ(emittedCount(game, ItemType::monster), 0U);
  for (int made = 1; made <= 6; ++made) {
    game.run(3000);
    EXPECT_EQ(emittedCount(game, ItemType::monster), 1U) << "after " << made;
    destroyEmitted(game, ItemType::monster);
  }
  game.run(6000);
  EXPECT_EQ(emittedCount(game, ItemType::monster), 0U);
  EXPECT_EQ(payloadOf<world::EmitterPayload>(game, "maker").quantityEmitted, 6);
}

TEST(DeviceEmitter, PlacesItsItemCentredOverItselfWithTheOffset) {
  TestGame game = testing::deviceGameWith({{"maker", dalekEmitter({{"period", 1000}, {"offset", {{"x", 1}}}})}});
  game.run(1010);
  ASSERT_EQ(emittedCount(game, ItemType::monster), 1U);
  const world::LiveItem& maker = game.item("maker");
  for (const world::ItemHandle handle : game.room().itemsInOrder()) {
    const world::LiveItem& item = game.room().item(handle);
    if (!madeByMaker(item, ItemType::monster)) continue;
    // With offset x 1 the item's centre lies 16 past the emitter's x, one block. Its y centre
    // equals the emitter's y, since no y offset is given.
    EXPECT_DOUBLE_EQ(item.box().x + item.box().xd / 2, maker.box().x + 16);
    EXPECT_DOUBLE_EQ(item.box().y + item.box().yd / 2, maker.box().y);
    EXPECT_TRUE(item.free.has_value());
  }
}

TEST(DeviceEmitter, DropsAnItemThatWouldBeStuckButStillWaitsAPeriod) {
  TestGame game = testing::deviceGameWith({{"maker", dalekEmitter({{"period", 1000}})}});
  // At about 2010 ms the second dalek is due, but the first still fills its place, so it is
  // dropped. quantityEmitted stays 1, while lastEmittedAtRoomTime still moves past 2000, so the
  // next attempt waits a full period.
  game.run(1010);
  game.run(1000);
  // The first dalek stands where the second would go.
  EXPECT_EQ(emittedCount(game, ItemType::monster), 1U);
  EXPECT_EQ(payloadOf<world::EmitterPayload>(game, "maker").quantityEmitted, 1);
  EXPECT_GT(payloadOf<world::EmitterPayload>(game, "maker").lastEmittedAtRoomTime, 2000);
}

TEST(DeviceEmitter, KeepsNoMoreThanItsMaximumAtOnce) {
  TestGame game = testing::deviceGameWith({{"maker", textEmitter({{"period", 500}, {"maximumAtOnce", 2}})}});
  game.run(2600);
  // Texts last three seconds: only two of the five due so far were made.
  EXPECT_EQ(emittedCount(game, ItemType::floatingText), 2U);
  // quantityEmitted counts only items actually made, not emissions skipped because two texts were
  // still alive.
  EXPECT_EQ(payloadOf<world::EmitterPayload>(game, "maker").quantityEmitted, 2);
}

TEST(DeviceEmitter, FloatingTextsAppearNowAndExpireThreeSecondsLater) {
  TestGame game = testing::deviceGameWith({{"maker", textEmitter({{"period", 1000}, {"maximum", 1}})}});
  game.run(1010);
  ASSERT_EQ(emittedCount(game, ItemType::floatingText), 1U);
  for (const world::ItemHandle handle : game.room().itemsInOrder()) {
    const world::LiveItem& item = game.room().item(handle);
    if (!madeByMaker(item, ItemType::floatingText)) continue;
    const auto& config = std::get<world::FloatingTextConfig>(item.config);
    ASSERT_TRUE(config.appearanceRoomTime.has_value());
    EXPECT_GT(*config.appearanceRoomTime, 1000);
    EXPECT_DOUBLE_EQ(*item.state.expires, *config.appearanceRoomTime + 3000);
  }
  // By about 4010 ms the text that appeared just after 1000 ms has outlived its 3000 ms and left
  // the room. With maximum 1, no other text replaces it.
  game.run(3000);
  EXPECT_EQ(emittedCount(game, ItemType::floatingText), 0U);
}

TEST(DeviceEmitter, ADelayBringsTheFirstEmissionForward) {
  TestGame game = testing::deviceGameWith({{"maker", textEmitter({{"period", 2000}, {"delay", 200}})}});
  // With period 2000 and delay 200, the first text comes at 200 ms instead of 2000: none at 190
  // ms, one by 210 ms.
  game.run(190);
  EXPECT_EQ(emittedCount(game, ItemType::floatingText), 0U);
  game.run(20);
  EXPECT_EQ(emittedCount(game, ItemType::floatingText), 1U);
}

// The emitter covers the block zozo stands in when zozo walks one block away (towards +x).
TEST(DeviceEmitter, WorksOnlyWhileTheCurrentCharacterIsInsideAndStartsAfreshOnEachVisit) {
  nlohmann::json emitter = textEmitter({{"period", 1000}, {"whenPlayerInside", true}, {"times", {{"x", 1}, {"y", 1}, {"z", 1}}}});
  // Position 0,0,0 with times of 1 on each axis makes the emitter cover exactly one block, the one
  // zozo starts in.
  emitter["position"] = {{"x", 0}, {"y", 0}, {"z", 0}};
  TestGame game = testing::deviceGameWith({{"maker", emitter}});
  // x 40 is more than two blocks of 16 away from the emitter's block, with zozo's height kept.
  const world::Xyz outside{40, 0, game.item("zozo").box().z};
  world::setItemPosition(game.room(), game.room().find("zozo"), outside);
  game.run(2500);
  EXPECT_EQ(emittedCount(game, ItemType::floatingText), 0U);
  // While zozo stays outside, 2.5 s pass without a text and playerInsideAtRoomTime stays empty.
  EXPECT_FALSE(payloadOf<world::EmitterPayload>(game, "maker").playerInsideAtRoomTime);

  world::setItemPosition(game.room(), game.room().find("zozo"), {0, 0, outside.z});
  game.run(50);
  const auto& state = payloadOf<world::EmitterPayload>(game, "maker");
  ASSERT_TRUE(state.playerInsideAtRoomTime);
  // Stepping in stamps playerInsideAtRoomTime with the room time of entry, after 2500.
  EXPECT_GT(*state.playerInsideAtRoomTime, 2500);
  // The first text comes one period after the entry stamp: none 950 ms after stepping in, one by
  // 1050 ms.
  game.run(900);
  EXPECT_EQ(emittedCount(game, ItemType::floatingText), 0U) << "a period passes after stepping in";
  game.run(100);
  EXPECT_EQ(emittedCount(game, ItemType::floatingText), 1U);

  world::setItemPosition(game.room(), game.room().find("zozo"), outside);
  game.run(20);
  // Leaving clears the stamp, so a later visit counts its period from a new entry time.
  EXPECT_FALSE(payloadOf<world::EmitterPayload>(game, "maker").playerInsideAtRoomTime);
}

}  // namespace
}  // namespace twinnel::sim
