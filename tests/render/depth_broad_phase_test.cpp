/*
 * Tests DepthBroadPhase, which takes item refs with their boxes through updateManyItems and then
 * reports overlapping pairs through forEachCandidatePair and per-item projections through
 * getItemAxesProjections. After each change the whole member list is fed again, so moves, replaced
 * items and removals all go through the same call.
 */
#include "render/depth/depth_broad_phase.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace twinnel::render {
namespace {

using world::Box;
using world::ItemHandle;
using world::ItemRef;

using Pairs = std::vector<std::pair<ItemHandle, ItemHandle>>;

// Normalises each pair to (smaller, larger) handle and sorts the list, so expectations depend
// neither on the visiting order nor on the pair's direction.
Pairs candidatePairs(const DepthBroadPhase& broadPhase) {
  Pairs pairs;
  broadPhase.forEachCandidatePair([&](ItemHandle a, ItemHandle b) { pairs.emplace_back(std::min(a, b), std::max(a, b)); });
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

TEST(DepthBroadPhase, PairsOnlyItemsWhoseHexagonsMeet) {
  DepthBroadPhase broadPhase({1, 0});
  const std::vector<ItemRef> members{{3, 0}, {5, 0}, {8, 0}};
  // The third item, at x 200, is far from the other two, which overlap, so only handles 3 and 5
  // pair.
  const std::vector<Box> boxes{{0, 0, 0, 16, 16, 12}, {8, 8, 0, 16, 16, 12}, {200, 0, 0, 16, 16, 12}};
  broadPhase.updateManyItems(members, boxes, {1, 0});
  EXPECT_EQ(candidatePairs(broadPhase), (Pairs{{3, 5}}));
}

TEST(DepthBroadPhase, PairsItemsThatOnlyTouchOnScreen) {
  DepthBroadPhase broadPhase({1, 0});
  const std::vector<ItemRef> members{{0, 0}, {1, 0}};
  // The second box is 16 further in y and 12 higher, so the boxes share no volume, yet the pair is
  // still reported.
  const std::vector<Box> boxes{{0, 0, 0, 16, 16, 12}, {0, 16, 12, 16, 16, 12}};
  broadPhase.updateManyItems(members, boxes, {1, 0});
  EXPECT_EQ(candidatePairs(broadPhase), (Pairs{{0, 1}}));
}

TEST(DepthBroadPhase, FollowsMovesAndMembershipChanges) {
  DepthBroadPhase broadPhase({1, 0});
  std::vector<ItemRef> members{{0, 0}, {1, 0}, {2, 0}};
  std::vector<Box> boxes{{0, 0, 0, 16, 16, 12}, {100, 0, 0, 16, 16, 12}, {300, 0, 0, 16, 16, 12}};
  broadPhase.updateManyItems(members, boxes, {1, 0});
  EXPECT_TRUE(candidatePairs(broadPhase).empty());

  boxes[2] = {104, 4, 0, 16, 16, 12};
  broadPhase.updateManyItems(members, boxes, {1, 0});
  EXPECT_EQ(candidatePairs(broadPhase), (Pairs{{1, 2}}));

  // A new item in an old slot rebuilds the members.
  members[0] = {0, 1};
  boxes[0] = {96, 0, 0, 16, 16, 12};
  broadPhase.updateManyItems(members, boxes, {1, 0});
  // Item 0, now at x 96, overlaps both the item at 100 and the one at 104, which gives all three
  // pairs.
  EXPECT_EQ(candidatePairs(broadPhase), (Pairs{{0, 1}, {0, 2}, {1, 2}}));

  members.pop_back();
  boxes.pop_back();
  broadPhase.updateManyItems(members, boxes, {1, 0});
  EXPECT_EQ(candidatePairs(broadPhase), (Pairs{{0, 1}}));
  // Dropping the last member removes its pair and its projections.
  EXPECT_EQ(broadPhase.getItemAxesProjections(2), nullptr);
}

TEST(DepthBroadPhase, KeepsEachMembersProjectionsAndTheAngle) {
  DepthBroadPhase broadPhase({0, 1});
  // Before any update the geometry angle is NaN, while the quarter angle comes from the
  // constructor; updateManyItems then sets the geometry angle from its last argument.
  EXPECT_TRUE(std::isnan(broadPhase.geometryAngle().x));
  EXPECT_EQ(broadPhase.quarterAngle(), (world::Xy{0, 1}));
  broadPhase.updateManyItems(std::vector<ItemRef>{{4, 0}}, std::vector<Box>{{1, 2, 3, 16, 32, 12}}, {1, 0});
  EXPECT_EQ(broadPhase.geometryAngle(), (world::Xy{1, 0}));
  const AxesProjections* projections = broadPhase.getItemAxesProjections(4);
  ASSERT_NE(projections, nullptr);
  EXPECT_EQ(projections->zAxisProjectionMin, -15);
  EXPECT_EQ(broadPhase.getItemAxesProjections(3), nullptr);
  EXPECT_EQ(broadPhase.getItemAxesProjections(400), nullptr);
  broadPhase.setQuarterAngle({-1, 0});
  EXPECT_EQ(broadPhase.quarterAngle(), (world::Xy{-1, 0}));
}

}  // namespace
}  // namespace twinnel::render
