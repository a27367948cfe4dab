/*
 * Tests a character using a teleporter, run as a whole game and through the destination rule
 * alone. onTeleporter builds a two-room campaign with zozo on a teleporter in "here". The first
 * three tests drive it with run(ms) and held or released jump, reading the teleport state through
 * teleportingOf and the room changes through the recorded events. The parameterised suite calls
 * teleportDestination directly with a fresh build of "there" to check where each kind of
 * configuration lands, or that it finds no destination.
 */
#include <gtest/gtest.h>

#include <optional>

#include "sim/travel/teleport_destination.h"
#include "travel_fixtures.h"
#include "world/build_fixtures.h"
#include "world/geometry/boxes.h"
#include "world/room/room_operations.h"

namespace twinnel::sim::testing {
namespace {

using world::CharacterName;

// The length of one fade phase. Tests run just short of it to catch a fade still going, and just
// past it to see the fade over.
constexpr double kPhaseMs = 720;

// A teleporter standing on the floor at block (x, y); the config says where it leads.
nlohmann::json teleporterTo(double x, double y, nlohmann::json config) {
  return describedItem("teleporter", x, y, 0, std::move(config));
}

// zozo stands on a teleporter in "here"; "there" is an empty room.
TestGame onTeleporter(nlohmann::json config, RecordedEvents& events, nlohmann::json thereItems = nlohmann::json::object()) {
  // zozo is placed at the teleporter's block one level up, so the game's first run lets it settle
  // on top.
  nlohmann::json here;
  here["t"] = teleporterTo(1, 1, std::move(config));
  here["zozo"] = playerAt("zozo", 1, 1, 1);
  // The game records into the caller's events through a pointer, so they must outlive the game.
  return TestGame(world::testing::campaignOf({world::testing::gameRoom("here", here),
                                              world::testing::gameRoom("there", std::move(thereItems))}),
                  {}, &events);
}

// A reference into zozo's payload. std::get throws if that payload is not a CharacterPayload.
const std::optional<world::Teleporting>& teleportingOf(TestGame& game) {
  return std::get<world::CharacterPayload>(game.item("zozo").payload).teleporting;
}

TEST(TravelTeleport, HoldingJumpFadesOutThenArrivesAndFadesIn) {
  RecordedEvents events;
  TestGame game = onTeleporter({{"toRoom", "there"}, {"toPosition", {{"x", 2}, {"y", 2}, {"z", 0}}}}, events);
  game.run(100);  // settle onto the teleporter
  game.controls.set(PlayAction::jump, Press::hold);
  // Jump is held from 100 ms to 720 ms, 620 ms in all, less than one phase, so zozo is still
  // fading out.
  game.run(kPhaseMs - 100);
  ASSERT_TRUE(teleportingOf(game));
  EXPECT_EQ(teleportingOf(game)->phase, world::TeleportPhase::out);
  EXPECT_EQ(teleportingOf(game)->otherRoom, "there");
  EXPECT_EQ(game.room().id, "here") << "still fading out";

  // Held for 820 ms now, past one phase: zozo has crossed, and otherRoom names the room left
  // behind.
  game.run(200);
  ASSERT_EQ(game.room().id, "there");
  ASSERT_TRUE(teleportingOf(game));
  EXPECT_EQ(teleportingOf(game)->phase, world::TeleportPhase::in);
  EXPECT_EQ(teleportingOf(game)->otherRoom, "here");
  EXPECT_EQ(events.roomChanges, std::vector<std::string>{"zozo>there"});

  game.controls.set(PlayAction::jump, Press::released);
  // Releasing jump does not stop the fade-in, which ends within a phase.
  game.run(kPhaseMs + 50);
  EXPECT_FALSE(teleportingOf(game)) << "the fade-in ends";
  // 33 is 2 blocks of 16 pixels plus the one pixel zozo stood in from the teleporter's edge.
  EXPECT_EQ(world::boxPosition(game.item("zozo").box()).x, 33) << "at (2, 2) blocks, a pixel in as on the teleporter";
}

TEST(TravelTeleport, SteppingOffBeforeTheFadeOutEndsCallsItOff) {
  RecordedEvents events;
  TestGame game = onTeleporter({{"toRoom", "there"}, {"toPosition", {{"x", 2}, {"y", 2}, {"z", 0}}}}, events);
  game.run(100);
  game.controls.set(PlayAction::jump, Press::hold);
  game.run(300);
  ASSERT_TRUE(teleportingOf(game));
  game.controls.set(PlayAction::jump, Press::released);
  // (48, 48) is block 3, clear of the teleporter at block 1, so the fade-out is called off without
  // a room change.
  world::setItemPosition(game.room(), handleOf(game.room(), "zozo"), {48, 48, 0});  // onto the bare floor
  game.run(2 * kPhaseMs);
  EXPECT_EQ(game.room().id, "here");
  EXPECT_FALSE(teleportingOf(game));
  EXPECT_TRUE(events.roomChanges.empty());
}

TEST(TravelTeleport, AStoreGatedTeleporterIsInertUntilItsPlanetIsLiberated) {
  RecordedEvents events;
  TestGame game = onTeleporter({{"toRoom", "there"},
                                {"toPosition", {{"x", 2}, {"y", 2}, {"z", 0}}},
                                {"activatedOnStoreValue", "planetsLiberated.egyptus"}},
                               events);
  // The test owns the progress. The simulation only holds its address, so it must outlive the
  // game.
  world::GameInPlay progress = world::initialGameInPlay();
  game.loop->simulation().gameInPlay = &progress;
  game.run(100);
  const double standingZ = game.item("zozo").box().z;
  game.controls.set(PlayAction::jump, Press::hold);
  game.run(150);
  EXPECT_FALSE(teleportingOf(game));
  // The gated teleporter does not catch the jump, so zozo rises above where it stood.
  EXPECT_GT(game.item("zozo").box().z, standingZ) << "an inert teleporter does not stop a jump";

  game.controls.set(PlayAction::jump, Press::released);
  // Lets the jump finish before the planet is marked as liberated.
  game.run(1500);
  progress.planetsLiberated[world::Planet::egyptus] = true;
  game.controls.set(PlayAction::jump, Press::hold);
  game.run(2 * kPhaseMs);
  EXPECT_EQ(game.room().id, "there");
}

// One destination rule: the teleporter's config, what "there" holds, and the expected landing
// point in pixels.
struct DestinationCase {
  const char* name;
  nlohmann::json config;
  nlohmann::json thereItems;
  std::optional<world::Xyz> landing;  // none: no destination
};

class TravelTeleportDestination : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(TravelTeleportDestination, FollowsTheConfiguration) {
  const DestinationCase& destination = GetParam();
  RecordedEvents events;
  TestGame game = onTeleporter(destination.config, events, destination.thereItems);
  world::LiveRoom& here = game.room();
  const world::LiveItem& zozo = here.item(handleOf(here, "zozo"));
  // "there" is built on its own, because the game is still in "here".
  const world::LiveRoom there = world::testing::build(game.campaign.rooms.at("there"));
  // zozo's offset from the teleporter, carried to the landing. For "position", (2, 1) blocks give
  // x 2×16+2 = 34 and y 1×16+1 = 17.
  const world::Xyz offset{2, 1, 0};
  EXPECT_EQ(teleportDestination(here.item(handleOf(here, "t")), there, offset, zozo), destination.landing);
}

nlohmann::json twoTeleporters() {
  return {{"a", teleporterTo(0, 0, nlohmann::json::object())}, {"b", teleporterTo(3, 3, nlohmann::json::object())}};
}

// Of one other teleporter at block (3, 0), the landing is 48+2 = 50 and 0+1 = 1. With two
// candidates, or none, there is no destination. On the spring, y lands at 34 where the block gives
// 33.
INSTANTIATE_TEST_SUITE_P(
    Cases, TravelTeleportDestination,
    ::testing::Values(
        DestinationCase{"position", {{"toPosition", {{"x", 2}, {"y", 1}, {"z", 1}}}}, {}, world::Xyz{34, 17, 12}},
        DestinationCase{"item",
                        {{"toItemId", "pad"}},
                        {{"pad", describedItem("block", 2, 2, 0, {{"style", "artificial"}})}},
                        world::Xyz{34, 33, 12}},
        DestinationCase{"itemFootprintClamp",
                        {{"toItemId", "pad"}},
                        {{"pad", describedItem("spring", 2, 2, 0)}},
                        world::Xyz{34, 34, 12}},
        DestinationCase{"missingItem", {{"toItemId", "pad"}}, {}, std::nullopt},
        DestinationCase{"theOtherTeleporter", nlohmann::json::object(), {{"a", teleporterTo(3, 0, nlohmann::json::object())}},
                        world::Xyz{50, 1, 12}},
        DestinationCase{"twoOtherTeleporters", nlohmann::json::object(), twoTeleporters(), std::nullopt},
        DestinationCase{"noTeleporter", nlohmann::json::object(), {}, std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace twinnel::sim::testing
