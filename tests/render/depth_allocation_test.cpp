/*
 * Checks that the depth orderer stops allocating once its scratch memory has grown. A room with a
 * 6 by 6 floor grid, two walls, a three-bar cycle and a moving zozo item is ordered for eight
 * warm-up frames, then for sixteen more, and testAllocationsMade must not rise during the second
 * run.
 */
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "depth_fixtures.h"
#include "render/depth/depth_orderer.h"
#include "render/depth/standard_render_extents.h"

namespace twinnel::render {
namespace {

TEST(DepthOrdererMemory, AFrameAllocatesNothingOnceGrown) {
  world::LiveRoom room;
  room.id = "memoryRoom";
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) {
      world::addItemToRoom(room, configuredItem("floor" + std::to_string(x * 6 + y), {x * 16.0, y * 16.0, -12, 16, 16, 12},
                                               world::FloorConfig{}));
    }
  }
  world::addItemToRoom(room, wallFacing(world::DirectionXy4::away, {0, 96, 0, 96, 16, 48}));
  world::addItemToRoom(room, wallFacing(world::DirectionXy4::towards, {0, -16, 0, 96, 16, 48}));
  // Three bars in a cycle, so the sort breaks an edge every frame.
  world::addItemToRoom(room, plainItem("a", {0, 0, 0, 32, 16, 16}));
  world::addItemToRoom(room, plainItem("b", {0, 16, 0, 16, 32, 40}));
  world::addItemToRoom(room, plainItem("c", {16, 0, 16, 32, 48, 16}));
  const world::ItemHandle zozo = world::addItemToRoom(room, plainItem("zozo", {40, 40, 0, 12, 12, 24}, world::ItemType::zozo));

  const long start = testAllocationsMade;
  DepthOrderer orderer({1, 0}, standardItemRenderExtents());
  const auto frame = [&](int step) {
    // step % 8 puts x at 40, 44, ..., 68, so the sixteen later frames repeat the warm-up positions
    // twice and should need no larger buffers.
    room.item(zozo).state.box.x = 40 + 4 * (step % 8);
    orderer.update(room, {1, 0});
  };
  for (int step = 0; step < 8; ++step) frame(step);

  const long before = testAllocationsMade;
  ASSERT_GT(before, start) << "the first frames grow the scratch memory";
  for (int step = 0; step < 16; ++step) frame(step);
  EXPECT_EQ(testAllocationsMade - before, 0);
}

}  // namespace
}  // namespace twinnel::render
