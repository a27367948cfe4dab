/*
 * Runs whole games and direct calls to check how characters change rooms: walking through a door
 * into the room beyond, touching a portal, falling through a floorless room into the one below,
 * level-select jumps, the final exit, and the errors raised when a change can't be made.
 * westToEast builds a doorway campaign with zozo in west, and walkUntilIn runs frames until a
 * character's room has the wanted id or a time limit passes. Tests read the RecordedEvents handed
 * to TestGame for room changes, saves, freed characters and games over, and inspect the arrival
 * box and the autoWalk flag.
 */
#include <gtest/gtest.h>

#include "sim/travel/portal_passage.h"
#include "sim/travel/room_change.h"
#include "travel_fixtures.h"
#include "world/error.h"
#include "world/build/new_item.h"
#include "world/geometry/boxes.h"

namespace twinnel::sim::testing {
namespace {

using world::CharacterName;

// zozo in "west", three blocks in from its door and level with the doorway.
TestGame westToEast(RecordedEvents& events, nlohmann::json westItems = nlohmann::json::object(),
                    nlohmann::json eastItems = nlohmann::json::object()) {
  westItems["zozo"] = playerAt("zozo", 2, 1.5);
  return TestGame(doorwayCampaign(std::move(westItems), std::move(eastItems)), {}, &events);
}

// The loop stops at the first frame the room matches, so the checks that follow see the very frame
// of arrival; the assertion fails if the limit ran out first.
void walkUntilIn(TestGame& game, CharacterName character, const std::string& roomId, double limitMs = 3000) {
  for (double done = 0; done < limitMs && characterRoom(game, character).id != roomId; done += kFrameMs) game.frame(kFrameMs);
  ASSERT_EQ(characterRoom(game, character).id, roomId);
}

TEST(TravelDoors, LeavingByADoorArrivesAtTheDoorBackWithTheSameOffsetAndWalksIn) {
  RecordedEvents events;
  TestGame game = westToEast(events);
  const double yBefore = game.item("zozo").box().y;
  game.controls.walk = {1, 0, 0};
  walkUntilIn(game, CharacterName::zozo, "east");
  // Clearing the walk key on arrival means any further movement in east comes from autoWalk alone.
  game.controls.walk = {};

  world::LiveItem& zozo = game.item("zozo");
  const double arrivedX = zozo.box().x;
  const auto& payload = std::get<world::CharacterPayload>(zozo.payload);
  EXPECT_DOUBLE_EQ(zozo.box().y, yBefore) << "the offset along the doorway is kept";
  // A negative x puts zozo in the doorway, in front of the floor's edge at 0.
  EXPECT_LT(zozo.box().x, 0) << "it arrives in the doorway, outside the floor";
  EXPECT_TRUE(payload.autoWalk);
  EXPECT_EQ(payload.facing, (world::Xyz{1, 0, 0}));
  EXPECT_EQ(events.roomChanges, std::vector<std::string>{"zozo>east"});
  EXPECT_GE(events.saves, 1);
  // The entry state records the arrival box itself, not the box zozo had in west.
  EXPECT_EQ(game.state.entryState.at(CharacterName::zozo).box, zozo.box());
  // The door sound is found as an item whose id starts with doorEntry/.
  EXPECT_TRUE(std::ranges::any_of(game.room().itemsInOrder(), [&](world::ItemHandle handle) {
    return game.room().item(handle).id.starts_with("doorEntry/");
  })) << "the door sounds";

  // 1500 ms lets the automatic walk run out; zozo must end further in, still in east, with
  // autoWalk cleared.
  game.run(1500);
  EXPECT_EQ(game.room().id, "east") << "walking in does not go back out";
  EXPECT_GT(game.item("zozo").box().x, arrivedX) << "it walked in on its own, as far as the doorway's stop";
  EXPECT_FALSE(std::get<world::CharacterPayload>(game.item("zozo").payload).autoWalk);
}

// movement is the direction passed to passThroughPortal, dying sets the death action first, and
// leaves says whether zozo should end up in east.
struct PortalTouchCase {
  const char* name;
  world::Xyz movement;
  bool dying;
  bool leaves;
};

class TravelPortalTouch : public ::testing::TestWithParam<PortalTouchCase> {};

TEST_P(TravelPortalTouch, OnlyMovingOutwardsAliveChangesRoom) {
  const PortalTouchCase& touch = GetParam();
  RecordedEvents events;
  TestGame game = westToEast(events);
  world::LiveRoom& west = game.room();
  if (touch.dying) std::get<world::CharacterPayload>(game.item("zozo").payload).action = world::CharacterAction::death;
  // The portal handler is called directly on the west room, so only the movement direction and
  // zozo's action decide; any move with a positive x part counts as outwards, a purely sideways or
  // backward one does not.
  passThroughPortal(game.loop->simulation(), west, handleOf(west, "zozo"), handleOf(west, "toEast/portal"),
                    touch.movement);
  EXPECT_EQ(characterRoom(game, CharacterName::zozo).id, touch.leaves ? "east" : "west");
}

INSTANTIATE_TEST_SUITE_P(Cases, TravelPortalTouch,
                         ::testing::Values(PortalTouchCase{"outwards", {1, 0, 0}, false, true},
                                           PortalTouchCase{"diagonallyOut", {1, 1, 0}, false, true},
                                           PortalTouchCase{"sideways", {0, 1, 0}, false, false},
                                           PortalTouchCase{"backwards", {-1, 0, 0}, false, false},
                                           PortalTouchCase{"dyingOutwards", {1, 0, 0}, true, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TravelDoors, ACarriedItemStaysInTheRoomLeft) {
  RecordedEvents events;
  nlohmann::json west;
  west["viroz"] = playerAt("viroz", 2, 1.5);
  world::GameOptions asViroz;
  asViroz.playAsViroz = true;
  TestGame game(doorwayCampaign(west, nlohmann::json::object()), asViroz, &events);
  world::LiveRoom& westRoom = game.room();
  // This shared_ptr copy keeps west's room object alive after viroz leaves it, so westRoom can
  // still be read below.
  const std::shared_ptr<world::LiveRoom> keepWest = game.state.characterRooms.at(CharacterName::viroz);
  // The spring's starting box does not matter; the test checks where it is set down in west.
  world::LiveItem spring = world::newItem("spring", world::ItemType::spring, {0, 0, 0, 12, 12, 12});
  auto& viroz = std::get<world::CharacterPayload>(game.item("viroz").payload);
  viroz.viroz->hasBag = true;
  viroz.viroz->carrying.emplace(std::move(spring));

  game.controls.walk = {1, 0, 0};
  walkUntilIn(game, CharacterName::viroz, "east");
  EXPECT_FALSE(std::get<world::CharacterPayload>(game.item("viroz").payload).viroz->carrying);
  const world::ItemHandle left = westRoom.find("spring");
  ASSERT_NE(left, world::kNoItem) << "the spring stays behind";
  // An x above 40 shows the spring was left near where viroz walked out, not at its starting box.
  EXPECT_GT(westRoom.item(left).box().x, 40) << "where viroz was when she left";
}

TEST(TravelDoors, EnteringTheOtherCharactersRoomSharesItsRoomObject) {
  RecordedEvents events;
  nlohmann::json east;
  east["viroz"] = playerAt("viroz", 1, 3);
  east["block"] = describedItem("block", 3, 3, 0, {{"style", "artificial"}});
  TestGame game = westToEast(events, nlohmann::json::object(), east);
  // The block is moved in viroz's live room after loading, so finding it at 40,40 later proves
  // zozo entered that same room object rather than a fresh room built from the campaign.
  world::LiveRoom& eastRoom = characterRoom(game, CharacterName::viroz);
  // Where viroz's room stands now, not as the campaign has it.
  world::setItemPosition(eastRoom, handleOf(eastRoom, "block"), {40, 40, 0});

  game.controls.walk = {1, 0, 0};
  walkUntilIn(game, CharacterName::zozo, "east");
  EXPECT_EQ(game.state.characterRooms.at(CharacterName::zozo), game.state.characterRooms.at(CharacterName::viroz));
  EXPECT_EQ(world::boxPosition(eastRoom.item(handleOf(eastRoom, "block")).box()), (world::Xyz{40, 40, 0}));
}

TEST(TravelDoors, TheFinalExitFreesTheCharacterAndHandsControlOver) {
  RecordedEvents events;
  nlohmann::json west;
  west["zozo"] = playerAt("zozo", 2, 1.5);
  // The door leads to "$$final" instead of a room id, which the test expects to act as the final
  // exit.
  west["toFreedom"] = doorAt(4, 1, "left", "$$final");
  nlohmann::json other;
  other["viroz"] = playerAt("viroz", 1, 1);
  TestGame game(world::testing::campaignOf({roomOpenOnTheLeft("west", west), world::testing::gameRoom("other", other)}),
                {}, &events);
  game.controls.walk = {1, 0, 0};
  game.run(2000);
  EXPECT_FALSE(game.state.characterRooms.contains(CharacterName::zozo));
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::viroz);
  // Since viroz is still in play in the other room, control passes to her and no game over is
  // reported.
  EXPECT_EQ(events.freed, std::vector<CharacterName>{CharacterName::zozo});
  EXPECT_EQ(events.gamesOver, 0) << "viroz plays on";
}

TEST(TravelDoors, FallingThroughTheFloorArrivesAtTheTopOfTheRoomBelowAtTheSameOffset) {
  RecordedEvents events;
  nlohmann::json upper = world::testing::gameRoom("upper", {{"zozo", playerAt("zozo", 1, 2)}});
  // Removing the upper floor lets zozo fall; the subRooms meta links upper and lower both ways,
  // and lower's link up is the portal the arrival must stay beneath.
  upper["items"]["floor"]["config"]["floorType"] = "none";
  upper["meta"] = {{"subRooms", {{"*", {{"below", {{"room", "lower"}}}}}}}};
  nlohmann::json lower = world::testing::gameRoom("lower");
  lower["meta"] = {{"subRooms", {{"*", {{"above", {{"room", "upper"}}}}}}}};
  TestGame game(world::testing::campaignOf({upper, lower}), {}, &events);
  const world::Box before = game.item("zozo").box();

  // No walk key is set: falling alone carries zozo into lower.
  walkUntilIn(game, CharacterName::zozo, "lower");
  const world::Box arrived = game.item("zozo").box();
  EXPECT_EQ(arrived.x, before.x);
  EXPECT_EQ(arrived.y, before.y);
  EXPECT_GT(arrived.z, 84) << "near the top of the room below";
  EXPECT_LT(arrived.z + arrived.zd, 120) << "under the portal back up";
  game.run(6000);
  EXPECT_EQ(game.room().id, "lower");
  // The long run must end with zozo on lower's floor, never carried back up.
  EXPECT_EQ(game.item("zozo").box().z, 0) << "it falls to the floor below";
}

TEST(TravelLevelSelect, IntoARoomWithoutPortalsLandsHighInTheCorner) {
  RecordedEvents events;
  TestGame game(world::testing::twoRoomCampaign(), {}, &events);
  // emptyRoom has no portal to arrive at, so the level-select change places zozo at 16,16,96.
  changeCharacterRoom(game.loop->simulation(), "emptyRoom", RoomChange::levelSelect, nullptr, CharacterName::zozo);
  EXPECT_EQ(game.room().id, "emptyRoom");
  EXPECT_EQ(world::boxPosition(game.item("zozo").box()), (world::Xyz{16, 16, 96}));
  EXPECT_EQ(events.roomChanges, std::vector<std::string>{"zozo>emptyRoom"});
}

TEST(TravelLevelSelect, PrefersADoorLeadingBack) {
  RecordedEvents events;
  nlohmann::json west;
  west["zozo"] = playerAt("zozo", 2, 2);
  TestGame game(doorwayCampaign(west, nlohmann::json::object()), {}, &events);
  // east has a door back to west, so the level-select arrival uses it like a door entry: in the
  // doorway with autoWalk set.
  changeCharacterRoom(game.loop->simulation(), "east", RoomChange::levelSelect, nullptr, CharacterName::zozo);
  EXPECT_EQ(game.room().id, "east");
  EXPECT_LT(game.item("zozo").box().x, 0) << "in the doorway back to west";
  EXPECT_TRUE(std::get<world::CharacterPayload>(game.item("zozo").payload).autoWalk);
}

struct RoomChangeErrorCase {
  const char* name;
  const char* toRoom;
  CharacterName character;
  const char* message;
};

// Each case tries a change that can't be made and expects the exact message: the room the
// character is already in, a room id missing from the campaign, and twinnel, which is in no room
// at the start.
class TravelRoomChangeErrors : public ::testing::TestWithParam<RoomChangeErrorCase> {};

TEST_P(TravelRoomChangeErrors, NameTheCharacterAndTheRooms) {
  const RoomChangeErrorCase& failure = GetParam();
  TestGame game(world::testing::twoRoomCampaign());
  // FAIL runs only if nothing was thrown; an exception of any other type escapes the catch and
  // gtest reports it as a failure.
  try {
    changeCharacterRoom(game.loop->simulation(), failure.toRoom, RoomChange::levelSelect, nullptr, failure.character);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), failure.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TravelRoomChangeErrors,
    ::testing::Values(RoomChangeErrorCase{"sameRoom", "zozoRoom", CharacterName::zozo,
                                          "Can't move zozo to the same room \"zozoRoom\""},
                      RoomChangeErrorCase{"unknownRoom", "nowhere", CharacterName::zozo,
                                          "room nowhere does not exist in campaign"},
                      RoomChangeErrorCase{"notInPlay", "emptyRoom", CharacterName::twinnel,
                                          "twinnel is not in a room on the gameState"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TravelDoors, ADoorWithoutADoorBackFailsNamingBothRooms) {
  nlohmann::json west;
  west["zozo"] = playerAt("zozo", 2, 1.5);
  // east is a plain room with no door leading back, so the walk-through can't find where to place
  // zozo; the loop keeps that failure instead of throwing out of run.
  west["toEast"] = doorAt(4, 1, "left", "east");
  TestGame game(world::testing::campaignOf({roomOpenOnTheLeft("west", west), world::testing::gameRoom("east")}));
  game.controls.walk = {1, 0, 0};
  game.run(2000);
  ASSERT_TRUE(game.loop->failure());
  // The message is searched for within the rendered error chain instead of being matched exactly.
  EXPECT_NE(renderErrorChain(*game.loop->failure())
                .find("trying to move zozo from west --to-> east but no destination portal found to locate with"),
            std::string::npos);
}

}  // namespace
}  // namespace twinnel::sim::testing
