/*
 * Covers how long a character's power-ups and recent death last. The shield and fast-steps
 * percentages are read from a single record: the shield against that record's own game time, and
 * fast steps against zozo's walked distance. Both count down to 0 and are rounded down. The
 * boolean helpers take the whole CharacterPayload, with its optional zozo and viroz records.
 * twinnel carries both records, and the tests fix which record decides each flag. characterPayload
 * must reject an item that is not a playable character by throwing an Error.
 */
#include <string>

#include <gtest/gtest.h>

#include "sim/characters/character_payload.h"
#include "sim/characters/character_status.h"
#include "world/error.h"
#include "world/room/live_values.h"
#include "world/room_fixtures.h"

namespace twinnel::sim {
namespace {

using world::CharacterPayload;
using world::PlayableRecord;
using world::ZozoRecord;

// The gap in since is added to a fixed start, so each expected percentage depends only on the gap
// and not on the absolute clock.
struct PercentCase {
  const char* name;
  double since;  // time, or distance, since the power-up was collected
  double percent;
};

// Gives each generated case the name written in its row.
std::string nameOfCase(const ::testing::TestParamInfo<PercentCase>& info) { return info.param.name; }

class CharacterShieldPercentTest : public ::testing::TestWithParam<PercentCase> {};

// The shield lasts 60000 ms. After 30000 ms, 50 remains; 1 ms in gives 99 rather than 100, and
// 59999 ms gives 0, so the remaining share is rounded down.
TEST_P(CharacterShieldPercentTest, RunsDownOverAMinuteOfTheCharactersTime) {
  PlayableRecord record;
  record.gameTime = 5000 + GetParam().since;
  record.shieldCollectedAt = 5000;
  EXPECT_DOUBLE_EQ(shieldPercent(record), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Times, CharacterShieldPercentTest,
                         ::testing::Values(PercentCase{"justCollected", 0, 100}, PercentCase{"oneMs", 1, 99},
                                           PercentCase{"halfWay", 30000, 50}, PercentCase{"lastMs", 59999, 0},
                                           PercentCase{"over", 60000, 0}, PercentCase{"longAfter", 90000, 0}),
                         nameOfCase);

class CharacterFastStepsPercentTest : public ::testing::TestWithParam<PercentCase> {};

// Fast steps last 1600 of walked distance. After 800 the result is 50; after 1599 the remaining
// 0.0625 is rounded down to 0.
TEST_P(CharacterFastStepsPercentTest, RunsDownOverAHundredBlocksOfWalking) {
  ZozoRecord record;
  record.fastStepsStartedAtDistance = 700;
  record.gameWalkDistance = 700 + GetParam().since;
  EXPECT_DOUBLE_EQ(fastStepsPercent(record), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Distances, CharacterFastStepsPercentTest,
                         ::testing::Values(PercentCase{"justCollected", 0, 100}, PercentCase{"onePixel", 1, 99},
                                           PercentCase{"halfWay", 800, 50}, PercentCase{"lastPixel", 1599, 0},
                                           PercentCase{"over", 1601, 0}),
                         nameOfCase);

// A freshly made record reports nothing running, so its default collect and death markers never
// count as recent.
TEST(CharacterStatusTest, NothingIsRunningOnAFreshRecord) {
  CharacterPayload zozo;
  zozo.zozo.emplace();
  EXPECT_DOUBLE_EQ(shieldPercent(*zozo.zozo), 0);
  EXPECT_DOUBLE_EQ(fastStepsPercent(*zozo.zozo), 0);
  EXPECT_FALSE(isShielded(zozo));
  EXPECT_FALSE(hasFastSteps(zozo));
  EXPECT_FALSE(recentlyDied(zozo));
}

// Resetting viroz' marker to world::kNever turns its shield off again, so the second true can only
// come from zozo's record.
TEST(CharacterStatusTest, TwinnelIsShieldedWhenEitherOfItsRecordsIs) {
  CharacterPayload twinnel;
  twinnel.zozo.emplace();
  twinnel.viroz.emplace();
  EXPECT_FALSE(isShielded(twinnel));
  twinnel.viroz->shieldCollectedAt = 0;
  EXPECT_TRUE(isShielded(twinnel));
  twinnel.viroz->shieldCollectedAt = world::kNever;
  twinnel.zozo->shieldCollectedAt = 0;
  EXPECT_TRUE(isShielded(twinnel));
}

// A viroz-only payload has no zozo record and so never has fast steps; on twinnel, zozo's record
// alone decides.
TEST(CharacterStatusTest, OnlyZozosRecordGivesFastSteps) {
  CharacterPayload viroz;
  viroz.viroz.emplace();
  EXPECT_FALSE(hasFastSteps(viroz));
  CharacterPayload twinnel;
  twinnel.zozo.emplace();
  twinnel.viroz.emplace();
  twinnel.zozo->fastStepsStartedAtDistance = 0;
  EXPECT_TRUE(hasFastSteps(twinnel));
}

// The window is 1500 ms of the record's own gameTime. 2000 + 1499 is still recent, while 2000 +
// 1500 is not, so the end is exclusive.
TEST(CharacterStatusTest, RecentlyDiedFor1500MsOfTheCharactersOwnTime) {
  CharacterPayload viroz;
  viroz.viroz.emplace();
  viroz.viroz->lastDiedAt = 2000;
  viroz.viroz->gameTime = 3499;
  EXPECT_TRUE(recentlyDied(viroz));
  viroz.viroz->gameTime = 3500;
  EXPECT_FALSE(recentlyDied(viroz));
}

// For twinnel only the zozo record decides. A death marked on viroz' record leaves the flag false,
// and the same marker on zozo's makes it true.
TEST(CharacterStatusTest, TwinnelDiesRecentlyByItsZozoRecord) {
  CharacterPayload twinnel;
  twinnel.zozo.emplace();
  twinnel.viroz.emplace();
  twinnel.viroz->lastDiedAt = 0;
  EXPECT_FALSE(recentlyDied(twinnel));
  twinnel.zozo->lastDiedAt = 0;
  EXPECT_TRUE(recentlyDied(twinnel));
}

TEST(CharacterStatusTest, OnlyCharactersHaveCharacterState) {
  const world::LiveItem block = world::testing::makeItem("crate", world::ItemType::pushableBlock, {});
  // try/catch rather than EXPECT_THROW, so the message text, which starts with the item's name,
  // can be compared as well.
  try {
    characterPayload(block);
    FAIL() << "a block has no character state";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "crate is not a playable character");
  }
}

}  // namespace
}  // namespace twinnel::sim
