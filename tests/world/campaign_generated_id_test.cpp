/*
 * Tests how item ids are generated from positions. positionHash turns a block position into an
 * integer in eighth-of-a-block steps, positionHashText renders that integer in base 36, and
 * generatedItemId joins the type and that text with "@". RoomItemIds hands out ids within one room
 * and adds a "~n" suffix when an id is already taken.
 */
#include <gtest/gtest.h>

#include "world/campaign/generated_id.h"

namespace twinnel::world {
namespace {

// A position in blocks, paired with the hash text it is expected to give.
struct HashCase {
  Xyz blocks;
  const char* text;
};

class PositionHashText : public ::testing::TestWithParam<HashCase> {};

TEST_P(PositionHashText, IsTheBase36HashOfTheEighthBlockPosition) {
  EXPECT_EQ(positionHashText(GetParam().blocks), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(KnownPositions, PositionHashText,
                         ::testing::Values(HashCase{{0, 0, 0}, "111mivd"}, HashCase{{0, 8, 0}, "113pnem"},
                                           HashCase{{2, 0, 0}, "n3mmvj"}, HashCase{{2.5, 3.5, 0}, "nevg9r"},
                                           HashCase{{-1, 0, 0}, "ovmgyx"}, HashCase{{7, 1.5, 0.125}, "80z0dh"}));

// One step is an eighth of a block (2^29 blocks make 2^32 steps), and halves round toward positive
// infinity, so +1/16 becomes one step and -1/16 becomes zero.
TEST(PositionHash, RoundsHalfStepsUpward) {
  // 1/16 is half of a hash step: it rounds up to one step, -1/16 rounds up to zero.
  EXPECT_EQ(positionHash({1.0 / 16, 0, 0}), positionHash({0.125, 0, 0}));
  EXPECT_EQ(positionHash({-1.0 / 16, 0, 0}), positionHash({0, 0, 0}));
  EXPECT_NE(positionHash({0.125, 0, 0}), positionHash({0, 0, 0}));
}

// The step count wraps modulo 2^32 in both directions, and the test expects even 1e308 to hash the
// same as the origin.
TEST(PositionHash, WrapsHugePositionsAsThirtyTwoBitIntegers) {
  // 2^29 blocks is 2^32 hash steps, which wraps round to 0.
  EXPECT_EQ(positionHash({536870912.0, 0, 0}), positionHash({0, 0, 0}));
  EXPECT_EQ(positionHash({-536870912.0, 0, 0}), positionHash({0, 0, 0}));
  EXPECT_EQ(positionHash({1e308, 0, 0}), positionHash({0, 0, 0}));
}

TEST(GeneratedItemId, JoinsTypeAndHash) {
  EXPECT_EQ(generatedItemId("wall", {0, 0, 0}), "wall@111mivd");
  EXPECT_EQ(generatedItemId("door", {0, 8, 0}), "door@113pnem");
}

// claimGenerated returns the plain id if it is free, or else the lowest free suffix counting from
// ~1. The id compared is the whole string, so floor and wall at the same spot do not collide.
// nextGenerated reports an id without claiming it, and claim returns false for an id already
// taken. Because ~2 was claimed by hand, the wall after ~1 receives ~3.
TEST(RoomItemIds, CollidingItemsTakeTheFirstFreeSuffix) {
  RoomItemIds ids;
  EXPECT_EQ(ids.claimGenerated("wall", {0, 0, 0}), "wall@111mivd");
  EXPECT_EQ(ids.claimGenerated("floor", {0, 0, 0}), "floor@111mivd");
  EXPECT_TRUE(ids.claim("wall@111mivd~2"));
  EXPECT_EQ(ids.nextGenerated("wall", {0, 0, 0}), "wall@111mivd~1");
  EXPECT_EQ(ids.claimGenerated("wall", {0, 0, 0}), "wall@111mivd~1");
  EXPECT_EQ(ids.claimGenerated("wall", {0, 0, 0}), "wall@111mivd~3");
  EXPECT_FALSE(ids.claim("wall@111mivd~3"));
}

// The 20000 claims take the plain id and the suffixes ~1 to ~19999, so the next claim must return
// ~20000.
TEST(RoomItemIds, ManyItemsAtOneSpotAllGetDistinctIds) {
  RoomItemIds ids;
  for (int i = 0; i < 20000; ++i) ids.claimGenerated("spring", {1, 1, 1});
  EXPECT_EQ(ids.claimGenerated("spring", {1, 1, 1}), "spring@" + positionHashText({1, 1, 1}) + "~20000");
}

}  // namespace
}  // namespace twinnel::world
