/*
 * Runs whole-game pick-up tests. Each case builds a game from interactionGame holding one
 * character and an item "prize" described as a pick-up, walks the character into it, and then
 * checks the character's payload and the events the game recorded. PickupTaken cases expect the
 * prize to leave the room, be recorded as collected in room "start", cause exactly one save, show
 * floating text with the given lines (or none) and leave bubbles behind. PickupRefused cases
 * expect the prize to stay when that character may not take it. Two plain tests check that
 * touching and then landing on a pick-up counts its effect once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "interaction_fixtures.h"
#include "sim/interactions/pickups.h"

// Characters taking pick-ups in a whole game: what each gives, to whom, and what is left behind.

namespace twinnel::sim {
namespace {

using testing::inRoom;
using testing::interactionGame;
using testing::RecordedEvents;
using testing::TestGame;
using world::CharacterPayload;
using world::testing::describedItem;

using testing::kFrameMs;

// One taken pick-up. name becomes the test's suffix, config is the prize's JSON, and textLines are
// the floating text expected (empty: no text item at all). check inspects the character's payload
// and the events once the prize is gone.
struct PickupCase {
  const char* name;
  const char* character;
  nlohmann::json config;
  std::vector<std::string> textLines;
  std::function<void(const CharacterPayload&, const RecordedEvents&)> check;
};

// The prize's config comes from the case, so the pick-up's "gives" value (and any page or planet)
// varies while everything else stays the same.
TestGame pickupGame(const PickupCase& test, RecordedEvents& events) {
  return interactionGame(test.character, {{"prize", describedItem("pickup", 2, 1, 0, test.config)}}, events);
}

// The character walks along x into the pick-up one block ahead, until it is gone or a second
// has passed.
void walkIntoPrize(TestGame& game) {
  // The walk control stays set for every frame of the loop below, so the character keeps pressing
  // forward until the prize is taken.
  game.controls.walk = {1, 0, 0};
  for (int frame = 0; frame < 60 && inRoom(game, "prize"); ++frame) game.frame(kFrameMs);
}

class PickupTaken : public ::testing::TestWithParam<PickupCase> {};

TEST_P(PickupTaken, AppliesItsEffectOnceShowsTheTextAndIsRecorded) {
  RecordedEvents events;
  TestGame game = pickupGame(GetParam(), events);
  walkIntoPrize(game);
  EXPECT_FALSE(inRoom(game, "prize"));
  // std::get throws if the character item holds another payload alternative, which fails the test
  // instead of reading a wrong type.
  GetParam().check(std::get<CharacterPayload>(game.item(GetParam().character).payload), events);
  // Collected pick-ups are kept per room id, and this game's room is "start".
  EXPECT_TRUE(game.state.pickupsCollected["start"].contains("prize"));
  // Taking a pick-up saves the game once, whatever it gives.
  EXPECT_EQ(events.saves, 1);
  // The floating text is found by the id "floatingText-" followed by the pick-up's id.
  const world::ItemHandle text = game.room().find("floatingText-prize");
  if (GetParam().textLines.empty()) {
    EXPECT_EQ(text, world::kNoItem);
  } else {
    // ASSERT stops the test here, so item() is never called with kNoItem.
    ASSERT_NE(text, world::kNoItem);
    EXPECT_EQ(std::get<world::FloatingTextConfig>(game.room().item(text).config).textLines, GetParam().textLines);
  }
  // The bubbles are named after the pick-up's id and the offset "0,0,0".
  EXPECT_NE(game.room().find("bubbles/prize/0,0,0"), world::kNoItem);
}

// In the extraLife case the text shows "+2" and the check expects 10 lives, so zozo must start
// this game with 8.
INSTANTIATE_TEST_SUITE_P(
    Interactions, PickupTaken,
    ::testing::Values(
        PickupCase{"hooter", "zozo", {{"gives", "hooter"}}, {"HOOTER", "COLLECTED"},
                   [](const CharacterPayload& zozo, const RecordedEvents&) { EXPECT_TRUE(zozo.zozo->hasHooter); }},
        PickupCase{"doughnuts", "zozo", {{"gives", "doughnuts"}}, {"+6", "DOUGHNUTS"},
                   [](const CharacterPayload& zozo, const RecordedEvents&) { EXPECT_EQ(zozo.zozo->doughnuts.value, 6); }},
        PickupCase{"bag", "viroz", {{"gives", "bag"}}, {"BAG", "COLLECTED"},
                   [](const CharacterPayload& viroz, const RecordedEvents&) { EXPECT_TRUE(viroz.viroz->hasBag); }},
        PickupCase{"shield", "viroz", {{"gives", "shield"}}, {"🛡", "SHIELD"},
                   [](const CharacterPayload& viroz, const RecordedEvents&) {
                     // shieldCollectedAt is read on the character's game clock: it is set above
                     // zero and is no later than that clock's current value.
                     EXPECT_GT(viroz.viroz->shieldCollectedAt, 0);
                     EXPECT_LE(viroz.viroz->shieldCollectedAt, viroz.viroz->gameTime);
                   }},
        PickupCase{"fast", "zozo", {{"gives", "fast"}}, {"⚡", "FAST STEPS"},
                   [](const CharacterPayload& zozo, const RecordedEvents&) {
                     // A value above zero shows the fast steps were started by the pick-up, since
                     // the walk into the prize has already covered some distance.
                     EXPECT_GT(zozo.zozo->fastStepsStartedAtDistance, 0);
                   }},
        PickupCase{"jumps", "viroz", {{"gives", "jumps"}}, {"♨", "10", "BIG JUMPS"},
                   [](const CharacterPayload& viroz, const RecordedEvents&) { EXPECT_EQ(viroz.viroz->bigJumps, 10); }},
        PickupCase{"extraLife", "zozo", {{"gives", "extra-life"}}, {"+2", "LIVES"},
                   [](const CharacterPayload& zozo, const RecordedEvents&) { EXPECT_EQ(zozo.zozo->lives.value, 10); }},
        PickupCase{"scroll", "viroz", {{"gives", "scroll"}, {"source", "manual"}, {"page", "springs"}}, {},
                   [](const CharacterPayload&, const RecordedEvents& events) {
                     // ASSERT guards the [0] index on the next line.
                     ASSERT_EQ(events.scrolls.size(), 1U);
                     // The scroll carries the page from its config; this case has no text lines
                     // and checks only the recorded event.
                     EXPECT_EQ(events.scrolls[0].page, std::optional<std::string>("springs"));
                   }},
        PickupCase{"reincarnation", "zozo", {{"gives", "reincarnation"}}, {"REINCARNATION", "POINT", "SAVED"},
                   [](const CharacterPayload&, const RecordedEvents& events) {
                     // The event is recorded as the character id and the pick-up id, joined by a
                     // colon.
                     EXPECT_EQ(events.fish, std::vector<std::string>{"zozo:prize"});
                   }},
        PickupCase{"crown", "viroz", {{"gives", "crown"}, {"planet", "egyptus"}}, {"EGYPTUS", "LIBERATED!"},
                   [](const CharacterPayload&, const RecordedEvents& events) {
                     // The crown reports the planet named in its config, parsed into
                     // world::Planet.
                     EXPECT_EQ(events.crowns, std::vector<world::Planet>{world::Planet::egyptus});
                   }}),
    [](const ::testing::TestParamInfo<PickupCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Which character walks in and which "gives" value that character is expected to refuse.
struct RefusedCase {
  const char* character;
  const char* gives;
};

class PickupRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PickupRefused, StaysWhenTheCharacterMayNotTakeIt) {
  RecordedEvents events;
  // Builds a PickupCase in place with an empty name, no expected text and no check, because only
  // the prize's presence is examined.
  TestGame game = pickupGame({"", GetParam().character, {{"gives", GetParam().gives}}, {}, {}}, events);
  walkIntoPrize(game);
  EXPECT_TRUE(inRoom(game, "prize"));
  EXPECT_FALSE(game.state.pickupsCollected["start"].contains("prize"));
  // No save happens when the pick-up is refused.
  EXPECT_EQ(events.saves, 0);
}

// These are the reverse of the taken cases: bag and jumps went to viroz and hooter and doughnuts
// to zozo, so each is offered here to the other character.
INSTANTIATE_TEST_SUITE_P(Interactions, PickupRefused,
                         ::testing::Values(RefusedCase{"zozo", "bag"}, RefusedCase{"zozo", "jumps"},
                                           RefusedCase{"viroz", "hooter"}, RefusedCase{"viroz", "doughnuts"}));

TEST(Interactions, APickupTakenTwiceInOneSubStepCountsOnce) {
  RecordedEvents events;
  TestGame game = interactionGame("zozo", {{"prize", describedItem("pickup", 2, 1, 0, {{"gives", "doughnuts"}})}}, events);
  const world::ItemHandle zozo = game.room().find("zozo");
  const world::ItemHandle prize = game.room().find("prize");
  // As when a character touches a pick-up and then stands on it.
  collectPickup(game.loop->simulation(), game.room(), zozo, prize);
  // The second call must do nothing. With one count the doughnuts read 6, whereas counting twice
  // would give 12 and two saves.
  collectPickup(game.loop->simulation(), game.room(), zozo, prize);
  EXPECT_EQ(std::get<CharacterPayload>(game.item("zozo").payload).zozo->doughnuts.value, 6);
  EXPECT_EQ(events.saves, 1);
}

// zozo starts above the pick-up, given by {1, 1, 2.5}, and falls onto it during 2000 ms of play;
// touching it and then standing on it must still give 6 doughnuts, not 12.
TEST(Interactions, ACharacterLandingOnAPickupTakesItOnce) {
  RecordedEvents events;
  TestGame game = interactionGame("zozo", {{"prize", describedItem("pickup", 1, 1, 0, {{"gives", "doughnuts"}})}},
                                  events, {1, 1, 2.5});
  game.run(2000);
  EXPECT_FALSE(inRoom(game, "prize"));
  EXPECT_EQ(std::get<CharacterPayload>(game.item("zozo").payload).zozo->doughnuts.value, 6);
}

}  // namespace
}  // namespace twinnel::sim
