/*
 * Tests rebuildLampBeams. It turns a lamp's traced runs into lightBeam items linked by id: the
 * lamp payload's firstBeam names the first, and each beam's next names the one after. LampRoom
 * keeps a lamp that faces left, one block per beam, and walks that chain. A rebuild reuses items
 * whose run is unchanged and restamps ones that moved. It adds or removes items when the number of
 * runs changes and removes them all while the lamp is off. New ids take the lowest free "lb" name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "build_fixtures.h"
#include "room_fixtures.h"
#include "world/error.h"
#include "world/light/lamp_beams.h"
#include "world/room/room_operations.h"

// A lamp's chain of beam items: how it is cast, reused, grown, shrunk and named.

namespace twinnel::world {
namespace {

using testing::makeItem;

struct LampRoom {
  LiveRoom room;
  // The room is declared first, so it exists when this initialiser adds the default one-block
  // lamp.
  ItemHandle lamp = addLamp("lamp", 1);

  ItemHandle addLamp(std::string id, double blocksHigh) {
    LiveItem item = makeItem(std::move(id), ItemType::lamp, {0, 0, 0, 16, 16, 12 * blocksHigh});
    // The box height is 12 pixels per block, and the times' z takes the same block count; the
    // tests show one beam per block of height.
    item.config = LampConfig{DirectionXy4::left, byDefault(true), PartialXyz{1, 1, blocksHigh}};
    return addItemToRoom(room, std::move(item));
  }
  ItemHandle add(std::string id, ItemType type, const Box& box) {
    return addItemToRoom(room, makeItem(std::move(id), type, box));
  }
  void rebuild() { rebuildLampBeams(room, lamp); }
  LampPayload& lampState() { return std::get<LampPayload>(room.item(lamp).payload); }

  // The lamp's chain from `firstBeam` on.
  std::vector<const LiveItem*> chain() const {
    std::vector<const LiveItem*> beams;
    // The walk stops at the first beam without a next. std::get throws if a link names an item
    // whose payload is not a beam payload.
    std::optional<std::string> link = std::get<LampPayload>(room.item(lamp).payload).firstBeam;
    while (link) {
      beams.push_back(&room.item(room.find(*link)));
      link = std::get<LightBeamPayload>(beams.back()->payload).next;
    }
    return beams;
  }
  std::vector<std::string> chainIds() const {
    std::vector<std::string> ids;
    for (const LiveItem* beam : chain()) ids.push_back(beam->id);
    return ids;
  }
  std::size_t beamCount() const {
    std::size_t count = 0;
    // Counts every lightBeam item in the room, not only those on the chain, so leftover beams show
    // up.
    for (const ItemHandle handle : room.itemsInOrder()) count += room.item(handle).type == ItemType::lightBeam ? 1 : 0;
    return count;
  }
};

const LightBeamPayload& beamState(const LiveItem* beam) { return std::get<LightBeamPayload>(beam->payload); }

TEST(LampBeams, AOneBlockLampCastsOneBeamFromItsFace) {
  LampRoom t;
  t.rebuild();
  const std::vector<const LiveItem*> chain = t.chain();
  ASSERT_EQ(chain.size(), 1U);
  EXPECT_EQ(chain[0]->box(), (Box{16, 4, 2, 2048, 8, 8}));
  // A lamp facing left casts along +x here, from its face at x 16.
  EXPECT_EQ(beamState(chain[0]).direction, (Xyz{1, 0, 0}));
  EXPECT_EQ(beamState(chain[0]).sourceItemId, "lamp");
  EXPECT_EQ(beamState(chain[0]).end, BeamEnd::none);
  EXPECT_EQ(chain[0]->hash, 0);
  EXPECT_FALSE(chain[0]->castsShadowWhileStoodOn);
  EXPECT_FALSE(chain[0]->shadowCastTexture);
}

TEST(LampBeams, ATwoBlockLampCastsTwoBeamsTwelvePixelsApart) {
  LampRoom t;
  // The default lamp is removed and replaced by a two-block one, and t.lamp is re-pointed so that
  // rebuild works on the new lamp.
  removeItemFromRoom(t.room, t.lamp);
  t.lamp = t.addLamp("tallLamp", 2);
  t.rebuild();
  const std::vector<const LiveItem*> chain = t.chain();
  ASSERT_EQ(chain.size(), 2U);
  EXPECT_EQ(chain[0]->box(), (Box{16, 4, 2, 2048, 8, 8}));
  // The second beam is one block, 12 pixels, higher: z 2 becomes 14.
  EXPECT_EQ(chain[1]->box(), (Box{16, 4, 14, 2048, 8, 8}));
}

struct BeamIdCase {
  const char* name;
  std::vector<std::string> taken;
  std::vector<std::string> expected;
};

class LampBeamIds : public ::testing::TestWithParam<BeamIdCase> {};

TEST_P(LampBeamIds, NewBeamsTakeTheFirstFreeIdOfTheirPrefix) {
  LampRoom t;
  removeItemFromRoom(t.room, t.lamp);
  t.lamp = t.addLamp("tallLamp", 3);
  double farAway = 10000;
  // The taken ids go to blocks at x 10100, 10200 and so on, far past the beam's reach at x 2064,
  // so they claim ids without cutting the light.
  for (const std::string& id : GetParam().taken) t.add(id, ItemType::block, {farAway += 100, 0, 0, 16, 16, 12});
  t.rebuild();
  EXPECT_EQ(t.chainIds(), GetParam().expected);
}

// Ids are "lb", then "lb1", "lb2" and so on, each the lowest not already in the room. With lb and
// lb2 taken, the three beams get lb1, lb3 and lb4.
INSTANTIATE_TEST_SUITE_P(
    Cases, LampBeamIds,
    ::testing::Values(BeamIdCase{"noneTaken", {}, {"lb", "lb1", "lb2"}},
                      BeamIdCase{"prefixTaken", {"lb"}, {"lb1", "lb2", "lb3"}},
                      BeamIdCase{"gapsFilled", {"lb", "lb2"}, {"lb1", "lb3", "lb4"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(LampBeams, NothingChangedReusesTheSameItemsUntouched) {
  LampRoom t;
  t.add("block", ItemType::block, {100, 0, 0, 16, 16, 12});
  t.rebuild();
  const ItemHandle beam = t.room.find("lb");
  const double stamped = t.room.item(beam).state.movedOrResizedOnProgression;
  const std::int64_t progression = t.room.progression;
  // With nothing moved, the second rebuild keeps the same handle and the same stamp and does not
  // advance room.progression.
  t.rebuild();
  EXPECT_EQ(t.chainIds(), std::vector<std::string>{"lb"});
  EXPECT_EQ(t.room.find("lb"), beam);
  EXPECT_EQ(t.room.item(beam).state.movedOrResizedOnProgression, stamped);
  EXPECT_EQ(t.room.progression, progression);
}

TEST(LampBeams, TheBeamFollowsABlockThatMoves) {
  LampRoom t;
  const ItemHandle block = t.add("block", ItemType::block, {100, 0, 0, 16, 16, 12});
  t.rebuild();
  // With the block now at x 60, the run is 60 - 16 = 44 long and ends in a terminus. The reused
  // item is stamped with the current progression.
  setItemPosition(t.room, block, {60, 0, 0});
  t.rebuild();
  const std::vector<const LiveItem*> chain = t.chain();
  ASSERT_EQ(chain.size(), 1U);
  EXPECT_EQ(chain[0]->id, "lb");
  EXPECT_EQ(chain[0]->box(), (Box{16, 4, 2, 44, 8, 8}));
  EXPECT_EQ(beamState(chain[0]).end, BeamEnd::terminus);
  EXPECT_EQ(chain[0]->state.movedOrResizedOnProgression, static_cast<double>(t.room.progression));
  // The index knows the shorter run: it is no longer filed where its old far end lay.
  EXPECT_TRUE(std::ranges::none_of(t.room.spatialIndex().getCellByCellCoords(3, 0),
                                   [&t](ItemHandle item) { return item == t.room.find("lb"); }));
}

TEST(LampBeams, AMirrorPlacedAheadGrowsTheChainAndTakingItAwayShrinksIt) {
  LampRoom t;
  t.rebuild();
  // The mirror keeps its default orientation, which turns the light to +y, centred in the mirror
  // at x 68.
  const ItemHandle mirror = t.add("mirror", ItemType::mirror, {64, 0, 0, 16, 16, 12});
  t.rebuild();
  ASSERT_EQ(t.chainIds(), (std::vector<std::string>{"lb", "lb1"}));
  EXPECT_EQ(beamState(t.chain()[0]).end, BeamEnd::reflectLeft);
  EXPECT_EQ(t.chain()[1]->box(), (Box{68, 16, 2, 8, 2048, 8}));
  removeItemFromRoom(t.room, mirror);
  t.rebuild();
  EXPECT_EQ(t.chainIds(), std::vector<std::string>{"lb"});
  // beamCount counts every lightBeam, so this shows that lb1 left the room and not just the chain.
  EXPECT_EQ(t.beamCount(), 1U);
  EXPECT_EQ(beamState(t.chain()[0]).end, BeamEnd::none);
}

TEST(LampBeams, SwitchingTheLampOffRemovesEveryBeamAtTheNextRebuild) {
  LampRoom t;
  removeItemFromRoom(t.room, t.lamp);
  t.lamp = t.addLamp("tallLamp", 2);
  // A mirror two blocks high covers both beams, and each reflects into a second run, making four
  // items in all.
  t.add("mirror", ItemType::mirror, {64, 0, 0, 16, 16, 24});
  t.rebuild();
  ASSERT_EQ(t.beamCount(), 4U);
  // Switched off, the next rebuild deletes every beam and clears firstBeam. Switched on again, the
  // ids restart from lb.
  t.lampState().activated = false;
  t.rebuild();
  EXPECT_EQ(t.beamCount(), 0U);
  EXPECT_FALSE(t.lampState().firstBeam);
  t.lampState().activated = true;
  t.rebuild();
  EXPECT_EQ(t.chainIds(), (std::vector<std::string>{"lb", "lb1", "lb2", "lb3"}));
}

TEST(LampBeams, AChainLinkNamingSomethingElseIsNotReused) {
  LampRoom t;
  t.add("notABeam", ItemType::block, {5000, 0, 0, 16, 16, 12});
  // The lamp's link names a block; the rebuild makes a fresh lb and leaves the block in the room.
  t.lampState().firstBeam = "notABeam";
  t.rebuild();
  EXPECT_EQ(t.chainIds(), std::vector<std::string>{"lb"});
  EXPECT_NE(t.room.find("notABeam"), kNoItem);
}

TEST(LampBeams, OnlyLampsCastBeams) {
  LampRoom t;
  const ItemHandle block = t.add("block", ItemType::block, {100, 0, 0, 16, 16, 12});
  // A handle that is not a lamp makes the rebuild throw Error.
  EXPECT_THROW(rebuildLampBeams(t.room, block), Error);
}

TEST(LampBeams, BuildingARoomCastsTheBeamsOfEveryLamp) {
  // lampLeft has times z 2, so it casts two beams; lampAway casts one, and lampOff casts none. The
  // block at block x 3 is at pixel 48, so the low beam from x 16 is 48 - 16 = 32 long and ends in
  // a terminus.
  const nlohmann::json room = testing::roomWith(
      {{"lampLeft", testing::describedItem("lamp", 0, 0, 0, {{"direction", "left"}, {"times", {{"z", 2}}}})},
       {"lampAway", testing::describedItem("lamp", 0, 2, 0, {{"direction", "away"}})},
       {"lampOff", testing::describedItem("lamp", 2, 2, 0, {{"direction", "right"}, {"activated", false}})},
       {"block", testing::describedItem("block", 3, 0, 0, {{"style", "organic"}})}});
  const LiveRoom live = testing::build(room);
  const auto chainOf = [&live](const char* lampId) {
    std::vector<std::string> ids;
    std::optional<std::string> link = std::get<LampPayload>(live.item(live.find(lampId)).payload).firstBeam;
    for (; link; link = std::get<LightBeamPayload>(live.item(live.find(*link)).payload).next) {
      // Every link must name its own lamp as the source, not another lamp in the same room.
      EXPECT_EQ(std::get<LightBeamPayload>(live.item(live.find(*link)).payload).sourceItemId, lampId);
      ids.push_back(*link);
    }
    return ids;
  };
  EXPECT_EQ(chainOf("lampLeft").size(), 2U);
  EXPECT_EQ(chainOf("lampAway").size(), 1U);
  EXPECT_TRUE(chainOf("lampOff").empty());
  const LiveItem& lowBeam = live.item(live.find(chainOf("lampLeft")[0]));
  EXPECT_EQ(lowBeam.box(), (Box{16, 4, 2, 32, 8, 8}));
  EXPECT_EQ(std::get<LightBeamPayload>(lowBeam.payload).end, BeamEnd::terminus);
}

}  // namespace
}  // namespace twinnel::world
