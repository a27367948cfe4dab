/*
 * Runs whole games as zozo to check firing doughnuts with the hooter. armHooter writes the hooter
 * flag and doughnut count onto zozo's record before any frame runs; the tests then hold or tap
 * fire and find firedDoughnut items by scanning the current room in order. They check the shot
 * rate while the key is held, where a new doughnut starts and which way it moves, that nothing
 * fires without doughnuts or without a hooter, and that an infinite count is never reduced.
 */
#include <gtest/gtest.h>

#include <string>

#include "teamwork_fixtures.h"
#include "world/build/initial_state.h"
#include "world/geometry/direction_vectors.h"

// zozo's hooter in a whole game: doughnuts fly from a block ahead, one per repeat while held.

namespace twinnel::sim {
namespace {

using testing::TeamworkGame;
using testing::teamworkGame;
using world::ItemType;

// A room holding only zozo, played as zozo, so any firedDoughnut found must be zozo's.
TeamworkGame hooterGame() { return teamworkGame("zozo", {{"zozo", testing::playerAt("zozo", 1, 1, 0)}}); }

void armHooter(TeamworkGame& game, double doughnuts, bool hooter = true) {
  world::ZozoRecord& record = *game.character("zozo").zozo;
  record.hasHooter = hooter;
  record.doughnuts = world::Count{doughnuts};
}

// Scans every item in the room, so it counts all doughnuts present, not just those from the latest
// shot.
int doughnutsInFlight(TeamworkGame& game) {
  int count = 0;
  for (const world::ItemHandle handle : game.room().itemsInOrder()) {
    count += game.room().item(handle).type == ItemType::firedDoughnut ? 1 : 0;
  }
  return count;
}

// Returns the first doughnut in room order, or nullptr when there is none.
const world::LiveItem* firstDoughnut(TeamworkGame& game) {
  for (const world::ItemHandle handle : game.room().itemsInOrder()) {
    if (game.room().item(handle).type == ItemType::firedDoughnut) return &game.room().item(handle);
  }
  return nullptr;
}

TEST(TeamworkFire, HoldingFireShootsEveryFiveHundredMilliseconds) {
  TeamworkGame game = hooterGame();
  armHooter(game, 10);
  game.controls.set(PlayAction::fire, Press::hold);
  game.run(1200);
  // At the start, after 500 ms and after 1000 ms.
  EXPECT_EQ(game.character("zozo").zozo->doughnuts, world::Count{7});
}

TEST(TeamworkFire, TheDoughnutStartsABlockAheadAndFliesTheWayZozoFaces) {
  TeamworkGame game = hooterGame();
  armHooter(game, 1);
  const world::Box zozoBox = game.item("zozo").box();
  const world::Xyz facing = game.character("zozo").facing;
  game.tap(PlayAction::fire);

  const world::LiveItem* doughnut = firstDoughnut(game);
  ASSERT_NE(doughnut, nullptr);
  // rfind from position 0 can only match at the start, so this checks the id's prefix.
  EXPECT_EQ(doughnut->id.rfind("firedDoughnut/zozo/", 0), 0U) << doughnut->id;
  EXPECT_FALSE(doughnut->free.has_value());
  const world::Xyz fired = doughnut->state.vels.get(world::Velocity::fired);
  EXPECT_DOUBLE_EQ(fired.x, facing.x * world::kFiredDoughnutSpeed);
  EXPECT_DOUBLE_EQ(fired.y, facing.y * world::kFiredDoughnutSpeed);
  // It has flown on for the rest of the frame, straight along the facing and without falling.
  EXPECT_DOUBLE_EQ(doughnut->box().z, zozoBox.z);
  // After one frame it sits about one 12-unit block ahead of zozo along the facing; the tolerance
  // of 1 covers the distance flown in the rest of that frame.
  EXPECT_NEAR(doughnut->box().x, zozoBox.x + 12 * facing.x, 1);
  EXPECT_NEAR(doughnut->box().y, zozoBox.y + 12 * facing.y, 1);
  EXPECT_EQ(game.character("zozo").zozo->doughnuts, world::Count{0});
}

TEST(TeamworkFire, NoDoughnutsNoShot) {
  TeamworkGame game = hooterGame();
  armHooter(game, 0);
  game.controls.set(PlayAction::fire, Press::hold);
  game.run(600);
  EXPECT_EQ(doughnutsInFlight(game), 0);
  // With no doughnuts the count stays at 0 instead of going below it.
  EXPECT_EQ(game.character("zozo").zozo->doughnuts, world::Count{0});
}

TEST(TeamworkFire, NoHooterNoShot) {
  TeamworkGame game = hooterGame();
  armHooter(game, 5, false);
  game.controls.set(PlayAction::fire, Press::hold);
  game.run(600);
  EXPECT_EQ(doughnutsInFlight(game), 0);
  // Without a hooter the five doughnuts are kept untouched.
  EXPECT_EQ(game.character("zozo").zozo->doughnuts, world::Count{5});
}

TEST(TeamworkFire, InfiniteDoughnutsNeverRunOut) {
  TeamworkGame game = hooterGame();
  // The count is zeroed first and then set to infinity, so the shot can only come from the
  // infinite count.
  armHooter(game, 0);
  game.character("zozo").zozo->doughnuts = world::Count::infinity();
  game.tap(PlayAction::fire);
  EXPECT_EQ(doughnutsInFlight(game), 1);
  EXPECT_EQ(game.character("zozo").zozo->doughnuts, world::Count::infinity());
}

}  // namespace
}  // namespace twinnel::sim
