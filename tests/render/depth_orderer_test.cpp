/*
 * Tests DepthOrderer, which on each update reads the room's items and the view angle, pairs them
 * through its broad phase, turns the pairs into z edges of a digraph and sorts that graph into a
 * drawing order. assignZIndices then writes that order to a ZIndexTarget, and collectCycleMasks
 * and itemTickOrder reuse the same edges. The fixture keeps one room and one orderer; items are
 * added first, and update must run before sorted, zEdges or renderBoxOf are read.
 */
#include "render/depth/depth_orderer.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "render/depth/cycle_masks.h"
#include "render/depth/projection.h"
#include "render/depth/standard_render_extents.h"
#include "render/depth/z_edges.h"
#include "depth_fixtures.h"
#include "world/error.h"
#include "world/geometry/printing.h"

namespace twinnel::render {
namespace {

using world::Box;
using world::ItemHandle;
using world::Xy;

constexpr Xy kOrdererAngle{1, 0};

class DepthOrdererTest : public ::testing::Test {
 protected:
  DepthOrdererTest() { room_.id = "orderRoom"; }

  ItemHandle add(world::LiveItem item) { return world::addItemToRoom(room_, std::move(item)); }
  ItemHandle add(const std::string& id, const Box& box) { return add(plainItem(id, box)); }

  // Maps the sorted handles back to item ids so expectations read as names.
  std::vector<std::string> sortedIds() {
    std::vector<std::string> ids;
    for (const ItemHandle handle : orderer_.sorted()) ids.push_back(room_.item(handle).id);
    return ids;
  }

  world::LiveRoom room_;
  DepthOrderer orderer_{kOrdererAngle, standardItemRenderExtents()};
};

// With no pairs there are no edges, so the sort keeps the order the items were added in, not id
// order.
TEST_F(DepthOrdererTest, WithoutOverlapsKeepsRoomOrder) {
  add("c", {0, 0, 0, 16, 16, 12});
  add("a", {200, 0, 0, 16, 16, 12});
  add("b", {0, 200, 0, 16, 16, 12});
  orderer_.update(room_, kOrdererAngle);
  EXPECT_EQ(sortedIds(), (std::vector<std::string>{"c", "a", "b"}));
}

// "above" is added first but lies at z 16 over the other box, so it ends up drawn second.
TEST_F(DepthOrdererTest, DrawsABoxBelowAnotherFirst) {
  add("above", {4, 4, 16, 16, 16, 12});
  add("below", {0, 0, 0, 16, 16, 12});
  orderer_.update(room_, kOrdererAngle);
  EXPECT_EQ(sortedIds(), (std::vector<std::string>{"below", "above"}));
}

TEST_F(DepthOrdererTest, DrawsTheLowerOfTwoTouchingHexagonsFirst) {
  add("upper", {0, 16, 12, 16, 16, 12});
  add("lower", {0, 0, 0, 16, 16, 12});
  orderer_.update(room_, kOrdererAngle);
  EXPECT_EQ(sortedIds(), (std::vector<std::string>{"lower", "upper"}));
}

TEST_F(DepthOrdererTest, LeavesTouchingHexagonsWithoutSharedLengthUnordered) {
  const ItemHandle cube = add("cube", {0, 0, 0, 16, 16, 12});
  // Its fourth box value is 0, so the hexagons touch without sharing a length: the broad phase
  // still pairs the two items, but neither edge is made and room order holds.
  const ItemHandle flat = add("flat", {-22, -40, 12, 0, 16, 12});
  orderer_.update(room_, kOrdererAngle);
  EXPECT_EQ(orderer_.broadPhase().candidatePairs().size(), 1u);
  EXPECT_FALSE(orderer_.zEdges().hasEdge(cube, flat));
  EXPECT_FALSE(orderer_.zEdges().hasEdge(flat, cube));
  EXPECT_EQ(sortedIds(), (std::vector<std::string>{"cube", "flat"}));
}

// Three bars each in front of the next: a before b by y, b before c by x, c above a.
class DepthCycleTest : public DepthOrdererTest {
 protected:
  // Each cycle test starts from this already sorted state.
  DepthCycleTest() {
    a_ = add("a", {0, 0, 0, 32, 16, 16});
    b_ = add("b", {0, 16, 0, 16, 32, 40});
    c_ = add("c", {16, 0, 16, 32, 48, 16});
    orderer_.update(room_, kOrdererAngle);
  }

  ItemHandle a_ = 0;
  ItemHandle b_ = 0;
  ItemHandle c_ = 0;
};

TEST_F(DepthCycleTest, DrawsEveryItemOnceAndBreaksOneEdge) {
  EXPECT_TRUE(orderer_.zEdges().hasEdge(b_, a_));
  EXPECT_TRUE(orderer_.zEdges().hasEdge(c_, b_));
  EXPECT_TRUE(orderer_.zEdges().hasEdge(a_, c_));
  // With edges b to a, c to b and a to c, the order c, b, a keeps the first two edges and breaks a
  // to c.
  EXPECT_EQ(sortedIds(), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(DepthCycleTest, MasksTheStartOfTheBrokenEdgeWithItsEnd) {
  std::vector<CycleMask> masks;
  // The broken edge a to c makes a the masked item and c its mask, offset by c's position
  // projected to the screen.
  collectCycleMasks(room_, orderer_.zEdges(), kOrdererAngle, masks);
  ASSERT_EQ(masks.size(), 1u);
  EXPECT_EQ(masks[0].masked, a_);
  EXPECT_EQ(masks[0].mask, c_);
  EXPECT_EQ(masks[0].offset, projectToScreen({16, 0, 16}));
}

TEST_F(DepthCycleTest, TicksTheMaskBeforeTheItemItMasks) {
  std::vector<std::uint8_t> visited;
  std::vector<ItemHandle> order;
  // visited and order are caller buffers; c ticks before a, the item it masks, even though room
  // order puts a first.
  itemTickOrder(room_.itemsInOrder(), orderer_.zEdges(), visited, order);
  EXPECT_EQ(order, (std::vector<ItemHandle>{c_, a_, b_}));
}

// Records each assigned z index by handle and reports no renderer only for `missing`, which
// defaults to kNoItem, so every real item has a renderer.
class RecordedZIndices : public ZIndexTarget {
 public:
  bool hasRenderer(ItemHandle item) const override { return item != missing; }
  void setZIndex(ItemHandle item, double zIndex) override { zIndices[item] = zIndex; }

  ItemHandle missing = world::kNoItem;
  std::map<ItemHandle, double> zIndices;
};

TEST_F(DepthOrdererTest, GivesOrderedItemsTheirPlaceAndLeavesFixedOnesAlone) {
  const ItemHandle above = add("above", {4, 4, 16, 16, 16, 12});
  const ItemHandle nearWall = add(wallFacing(world::DirectionXy4::towards));
  world::LiveItem portal = plainItem("portal", {0, 0, 0, 16, 16, 24}, world::ItemType::portal);
  portal.fixedZIndex = -2;
  const ItemHandle portalHandle = add(std::move(portal));
  const ItemHandle below = add("below", {0, 0, 0, 16, 16, 12});
  add(plainItem("timer", {0, 0, 0, 16, 16, 12}, world::ItemType::timer));
  orderer_.update(room_, kOrdererAngle);

  // Four of the five items are sorted; the near wall and the portal with its own fixedZIndex get
  // no z index from the orderer.
  ASSERT_EQ(orderer_.sorted().size(), 4u);
  RecordedZIndices target;
  orderer_.assignZIndices(room_, target);
  EXPECT_EQ(target.zIndices.count(nearWall), 0u);
  EXPECT_EQ(target.zIndices.count(portalHandle), 0u);
  EXPECT_LT(target.zIndices.at(below), target.zIndices.at(above));
}

TEST_F(DepthOrdererTest, AnItemWithoutARendererCannotTakeAZIndex) {
  const ItemHandle item = add("lonely", {0, 0, 0, 16, 16, 12});
  orderer_.update(room_, kOrdererAngle);
  RecordedZIndices target;
  target.missing = item;
  try {
    orderer_.assignZIndices(room_, target);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "Item id=lonely does not have a renderer - cannot assign a z-index");
  }
}

TEST_F(DepthOrdererTest, ZIndicesGoStaleOnlyWhenSomethingChanged) {
  add("block", {0, 0, 0, 16, 16, 12});
  orderer_.update(room_, kOrdererAngle);
  // The first update changes everything, and a repeat with the same room and angle leaves nothing
  // stale; a new item, or an angle as close as {0.99, 0.01}, makes the z indices stale again.
  EXPECT_TRUE(orderer_.zIndicesStale());
  orderer_.update(room_, kOrdererAngle);
  EXPECT_FALSE(orderer_.zIndicesStale());
  add("ball", {40, 0, 0, 16, 16, 12});
  orderer_.update(room_, kOrdererAngle);
  EXPECT_TRUE(orderer_.zIndicesStale());
  orderer_.update(room_, kOrdererAngle);
  EXPECT_FALSE(orderer_.zIndicesStale());
  orderer_.update(room_, {0.99, 0.01});
  EXPECT_TRUE(orderer_.zIndicesStale());
}

TEST_F(DepthOrdererTest, RenderBoxesFollowTheQuarterAndTheRoom) {
  const ItemHandle zozo = add(plainItem("zozo", {0, 0, 0, 12, 12, 24}, world::ItemType::zozo));
  orderer_.update(room_, kOrdererAngle);
  EXPECT_EQ(orderer_.renderBoxOf(zozo), (RenderBox{{15, 15, 25}, {-0.5, -0.5, 0}}));
  orderer_.update(room_, {-1, 0});
  // Turning the quarter to {-1, 0} changes only the second part of the render box; once the item
  // is removed, its handle has no render box.
  EXPECT_EQ(orderer_.renderBoxOf(zozo), (RenderBox{{15, 15, 25}, {-2.5, -2.5, 0}}));
  world::removeItemFromRoom(room_, zozo);
  orderer_.update(room_, {-1, 0});
  EXPECT_EQ(orderer_.renderBoxOf(zozo), std::nullopt);
}

TEST_F(DepthOrdererTest, NearWallsTakeNoPartInTheSweep) {
  add(wallFacing(world::DirectionXy4::towards, {0, 0, 0, 16, 16, 48}));
  add(wallFacing(world::DirectionXy4::away, {0, 0, 0, 16, 16, 48}));
  add("block", {0, 0, 0, 16, 16, 12});
  orderer_.update(room_, kOrdererAngle);
  // At {1, 0} the wall facing towards is near and left out, so only the other wall pairs with the
  // block. At {-1, 0} the two walls swap roles, which still gives one pair, and all three items
  // stay sorted.
  EXPECT_EQ(orderer_.broadPhase().candidatePairs().size(), 1u);
  orderer_.update(room_, {-1, 0});
  EXPECT_EQ(orderer_.broadPhase().candidatePairs().size(), 1u);
  EXPECT_EQ(orderer_.sorted().size(), 3u);
}

TEST_F(DepthOrdererTest, AFailedDecisionNamesTheRoom) {
  const ItemHandle a = add("a", {0, 0, 0, 16, 16, 12});
  const ItemHandle b = add("b", {4, 4, 16, 16, 16, 12});
  orderer_.update(room_, kOrdererAngle);
  // A graph that lacks the broad phase's members cannot take their edges.
  Digraph graph;
  // The graph holds only a, so adding the edge between a and b fails, and updateZEdges wraps that
  // error with the room id.
  graph.beginRebuild(std::vector<Digraph::Node>{a});
  const std::vector<Box> boxes{room_.item(a).box(), room_.item(b).box()};
  const std::vector<std::uint8_t> noRenderBoxes{0, 0};
  try {
    updateZEdges(room_.id, orderer_.broadPhase(), {boxes, boxes, noRenderBoxes}, kOrdererAngle, graph);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(errorChain(error),
              (std::vector<std::string>{"error updating Z edges in room \"orderRoom\"", "addEdge with a node not in the graph"}));
  }
}

}  // namespace
}  // namespace twinnel::render
