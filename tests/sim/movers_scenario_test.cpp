#include <gtest/gtest.h>

#include <string>

#include "devices_fixtures.h"
#include "world/geometry/vectors.h"

// Monsters and lifts in a whole game, run through the main loop: zozo starts in the room's
// near corner.

namespace twinnel::sim {
namespace {

using testing::payloadOf;
using testing::TestGame;
using world::testing::describedItem;

nlohmann::json describedMonster(double x, double y, nlohmann::json config) {
  return describedItem("monster", x, y, 0, std::move(config));
}

const world::Xyz& walkingOf(TestGame& game, const std::string& id) {
  return game.item(id).state.vels.get(world::Velocity::walking);
}

TEST(MoverScenario, AHomingBotInZozosRowRunsAtHim) {
  const nlohmann::json homingBot = {
      {"which", "homingBot"}, {"movement", "towards-tripped-on-axis-xy4"}, {"activated", "on"}};
  TestGame game = testing::deviceGameWith({{"bot", describedMonster(2, 0, homingBot)}});
  game.run(100);
  EXPECT_EQ(walkingOf(game, "bot"), (world::Xyz{-0.05, 0, 0}));
  EXPECT_LT(game.item("bot").box().x, 32);
  EXPECT_FALSE(game.loop->failure().has_value());
}

TEST(MoverScenario, ACybermanWaitingForThePlayerSwitchesOnWhenZozoIsNear) {
  const nlohmann::json waitingCyberman = {{"which", "cyberman"},
                                          {"movement", "towards-on-shortest-axis-xy4"},
                                          {"activated", "after-player-near"},
                                          {"startDirection", "left"}};
  TestGame game = testing::deviceGameWith({{"cyberman", describedMonster(2, 2, waitingCyberman)}});
  game.run(50);
  EXPECT_TRUE(payloadOf<world::MonsterPayload>(game, "cyberman").activated);
  EXPECT_NEAR(world::lengthXyz(walkingOf(game, "cyberman")), 0.03, 1e-12);
}

// Runs frames until the lift's direction is `direction`, for at most `limitMs`; gives the time.
double runUntilLiftTurns(TestGame& game, world::VerticalDirection direction, double limitMs) {
  double elapsed = 0;
  while (payloadOf<world::LiftPayload>(game, "lift").direction != direction && elapsed < limitMs) {
    game.frame(1000.0 / 60);
    elapsed += 1000.0 / 60;
  }
  return elapsed;
}

TEST(MoverScenario, ALiftRisesToItsTopTurnsDownAndComesBack) {
  TestGame game = testing::deviceGameWith({{"lift", describedItem("lift", 2, 2, 0, {{"bottom", 0}, {"top", 2}})}});
  // Two blocks of travel, braking all the way: about 1.36 s a leg.
  EXPECT_NEAR(runUntilLiftTurns(game, world::VerticalDirection::down, 3000), 1360, 50);
  EXPECT_NEAR(game.item("lift").box().z, 24, 0.1);
  EXPECT_NEAR(runUntilLiftTurns(game, world::VerticalDirection::up, 3000), 1360, 50);
  EXPECT_NEAR(game.item("lift").box().z, 0, 0.1);
  EXPECT_FALSE(game.loop->failure().has_value());
}

}  // namespace
}  // namespace twinnel::sim
