// Moving and the end-of-step passes run for every item in every sub-step, so once their scratch
// and the items' records have grown they must not touch the heap.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "sim/rider_motion.h"
#include "sim/snap_to_pixels.h"
#include "sim/update_standing.h"
#include "loop_fixtures.h"
#include "sim_fixtures.h"
#include "world/game_fixtures.h"
#include "world/geometry/boxes.h"

namespace twinnel::sim {
namespace {

using testing::TestRoom;
using world::ItemHandle;
using world::ItemType;

class CountedTouches : public TouchHandler {
 public:
  void handleTouch(const Touch&) override { ++count; }
  int count = 0;
};

// A walker pushing a row of blocks along a floor, and a platform carrying a rider, for a number
// of sub-steps with every end-of-step pass.
void runSteps(TestRoom& t, StepStart& start, CountedTouches& touches, int steps) {
  for (int step = 0; step < steps; ++step) {
    t.room.roomTime += t.dt;
    start.record(t.room);
    MoveContext context{t.room, t.dt, &touches, t.scratch};
    moveItem(context, t.handle("zozo"), {0.5, 0.01, -0.1});
    moveItem(context, t.handle("platform"), {0.3, 0, 0});
    replayLatentMovement(context, t.handle("rider"));
    updateStandingOn(t.room);
    applyRiderMotion(t.room, t.dt, start);
    snapToPixels(t.room, t.scratch.neighbourhood);
  }
}

TEST(NoAllocationTest, MovesAndEndOfStepPassesReuseTheirMemoryOnceWarm) {
  TestRoom t;
  t.dt = 9;
  t.add("floor", ItemType::floor, {0, 0, 0, 400, 64, 12});
  t.add("zozo", ItemType::zozo, {4, 20, 12, 12, 12, 12});
  for (int index = 1; index <= 4; ++index) {
    t.add("block" + std::to_string(index), ItemType::pushableBlock, {16.0 * index, 18, 12, 16, 16, 12});
  }
  t.add("platform", ItemType::movingPlatform, {0, 40, 12, 16, 16, 12});
  t.add("rider", ItemType::pushableBlock, {0, 40, 24, 16, 16, 12});
  t.settle();
  std::vector<world::Xyz> startingPlaces(t.room.handleLimit());
  for (const ItemHandle item : t.room.itemsInOrder())
    startingPlaces[item] = world::boxPosition(t.room.item(item).box());
  StepStart start;
  CountedTouches touches;
  runSteps(t, start, touches, 30);
  // The index grows its cells' lists as items first pass through them, so the counted run goes
  // over the same ground again.
  for (const ItemHandle item : t.room.itemsInOrder()) world::setItemPosition(t.room, item, startingPlaces[item]);

  const long before = testAllocationsMade;
  runSteps(t, start, touches, 30);
  EXPECT_EQ(testAllocationsMade - before, 0);
  EXPECT_GT(t.box("block4").x, 64);
  EXPECT_GT(t.box("rider").x, 5);
  EXPECT_GT(touches.count, 60);
}

// Whole frames of the main loop: zozo walks to and fro, jumping all the while, among blocks that
// fall onto the floor, while a lamp's beam turns at a mirror behind them and is recast every
// sub-step. The pattern repeats every second, so a warm-up second has grown every list the
// counted seconds need.
TEST(NoAllocationTest, MainLoopFramesReuseTheirMemoryOnceWarm) {
  using world::testing::describedItem;
  testing::TestGame game(world::testing::campaignOf({world::testing::gameRoom(
      "start", {{"zozo", world::testing::player("zozo", 1, 1)},
                {"high", describedItem("portableBlock", 3, 3, 2, {{"style", "cube"}})},
                {"low", describedItem("portableBlock", 3, 0, 0, {{"style", "cube"}})},
                {"lamp", describedItem("lamp", 0, 2, 0, {{"direction", "left"}})},
                {"mirror", describedItem("mirror", 2, 2, 0, {{"orientation", "awayLeft"}})}})}));
  game.controls.set(PlayAction::jump, Press::hold);
  const auto playSeconds = [&game](int seconds) {
    for (int frame = 0; frame < 60 * seconds; ++frame) {
      game.controls.walk = {frame % 60 < 30 ? 1.0 : -1.0, 0, 0};
      game.frame(1000.0 / 60);
    }
  };
  playSeconds(2);

  const long before = testAllocationsMade;
  playSeconds(2);
  EXPECT_EQ(testAllocationsMade - before, 0);
  EXPECT_FALSE(game.loop->failure());
  EXPECT_NE(game.room().find("lb1"), world::kNoItem) << "the beam turned at the mirror";
}

}  // namespace
}  // namespace twinnel::sim
