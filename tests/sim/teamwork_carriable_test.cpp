/*
 * Tests isCarriable and wouldPickUpNextFlag on single items built from JSON config, with no room
 * or game around them. isCarriable depends both on the item's type and style and on the carrier's
 * viroz record, since a shield changes the answer for a deadly monster. The tests expect a
 * highlight flag pointer for a spring and none for a fixed block.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "sim/teamwork/carriable.h"
#include "world/build/add_json_item.h"

// What fits in viroz' bag.

namespace twinnel::sim {
namespace {

using world::ItemType;

// Every item gets the id thing, because only its type and config matter to these checks.
world::LiveItem madeItem(ItemType type, const nlohmann::json& config = nlohmann::json::object()) {
  return world::itemFromJsonConfig("thing", type, config, {});
}

// A carrier with a viroz record and a bag; giving shieldCollectedAt any value, here 0, is what
// makes it count as shielded in the monster test.
world::CharacterPayload virozWithBag(bool shielded) {
  world::CharacterPayload viroz;
  viroz.viroz.emplace();
  viroz.viroz->hasBag = true;
  if (shielded) viroz.viroz->shieldCollectedAt = 0;
  return viroz;
}

TEST(TeamworkCarriable, PortableThingsFit) {
  const world::CharacterPayload carrier = virozWithBag(false);
  EXPECT_TRUE(isCarriable(madeItem(ItemType::spring), carrier));
  EXPECT_TRUE(isCarriable(madeItem(ItemType::portableBlock, {{"style", "cube"}}), carrier));
  // A block with a style the other tests also use is still refused, because the fixed block type
  // cannot go in the bag.
  EXPECT_FALSE(isCarriable(madeItem(ItemType::block, {{"style", "organic"}}), carrier));
}

TEST(TeamworkCarriable, OnlyPucksOfTheSlidingBlocks) {
  const world::CharacterPayload carrier = virozWithBag(false);
  // For sliding blocks the style decides: a puck fits and a book does not.
  EXPECT_TRUE(isCarriable(madeItem(ItemType::slidingBlock, {{"style", "puck"}}), carrier));
  EXPECT_FALSE(isCarriable(madeItem(ItemType::slidingBlock, {{"style", "book"}}), carrier));
}

TEST(TeamworkCarriable, ADeadlyMonsterOnlyWhileShielded) {
  const nlohmann::json dalek = {{"which", "dalek"}, {"movement", "patrol-randomly-diagonal"}, {"activated", "on"}};
  EXPECT_FALSE(isCarriable(madeItem(ItemType::monster, dalek), virozWithBag(false)));
  EXPECT_TRUE(isCarriable(madeItem(ItemType::monster, dalek), virozWithBag(true)));
}

TEST(TeamworkCarriable, HighlightsBelongToCarriableKindsOnly) {
  world::LiveItem spring = madeItem(ItemType::spring);
  world::LiveItem block = madeItem(ItemType::block, {{"style", "organic"}});
  EXPECT_NE(wouldPickUpNextFlag(spring), nullptr);
  EXPECT_EQ(wouldPickUpNextFlag(block), nullptr);
}

}  // namespace
}  // namespace twinnel::sim
