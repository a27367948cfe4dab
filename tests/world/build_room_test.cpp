/*
 * Tests buildRoom, which turns a shared JSON room description and BuildInputs into a LiveRoom of
 * items with pixel boxes. The Ruradorari15 case fixes the full item list in order: each door
 * expands into frames, a blocker, a portal and a stopAutowalk, then come the floor, walls and a
 * closing outOfBounds item. The other cases cover parts derived from config, items left out by the
 * inputs, centring of narrow items, the support each free item starts on, how failures are wrapped
 * and the room-entry jingle rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_fixtures.h"
#include "world/error.h"
#include "world/room/standing.h"

namespace twinnel::world {
namespace {

using testing::build;
using testing::describedItem;
using testing::roomWith;
using testing::ruradorari15;

// Build inputs as the cases need them; everything else empty.
BuildInputs inputs(bool newGame, std::optional<std::string> previousRoomPlanet = std::nullopt,
                   RoomEntryTunes tunes = RoomEntryTunes::sparse, bool mute = false) {
  BuildInputs built;
  built.newGame = newGame;
  built.previousRoomPlanet = std::move(previousRoomPlanet);
  built.settings.roomEntryTunes = tunes;
  built.settings.mute = mute;
  return built;
}

struct ExpectedItem {
  std::string id;
  ItemType type;
  Box box;
};

// Items come in itemsInOrder order, which expectItems compares position by position, so the build
// order is part of what is checked.
std::vector<ExpectedItem> itemsOf(const LiveRoom& room) {
  std::vector<ExpectedItem> items;
  for (const ItemHandle handle : room.itemsInOrder()) {
    const LiveItem& item = room.item(handle);
    items.push_back({item.id, item.type, item.box()});
  }
  return items;
}

void expectItems(const LiveRoom& room, const std::vector<ExpectedItem>& expected) {
  const std::vector<ExpectedItem> actual = itemsOf(room);
  // The ASSERT stops the test before the loop could index past the shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].id, expected[i].id) << "item " << i;
    EXPECT_EQ(actual[i].type, expected[i].type) << expected[i].id;
    EXPECT_EQ(actual[i].box, expected[i].box) << expected[i].id;
  }
}

TEST(BuildRoom, Ruradorari15) {
  const nlohmann::json description = ruradorari15();
  const LiveRoom room = build(description);
  using enum ItemType;
  // At 16 pixels a block, the door at y = 0 has its parts in y from −24 to 0, outside the room,
  // and the one at y = 8 starts at 128; each door is 32 wide, with 8-pixel frames at x 0 and 24
  // and the portal between them. The floor reaches 8 pixels past each doored side, 144 deep, and
  // the walls lie just outside x = 0 and x = 32.
  expectItems(room, {
                        {"door@111mivd/frameFar", doorFrame, {24, -24, 0, 8, 24, 48}},
                        {"door@111mivd/frameNear", doorFrame, {0, -24, 0, 8, 24, 48}},
                        {"door@111mivd/frameTop", doorFrame, {8, -24, 24, 16, 24, 24}},
                        {"door@111mivd/blockerAbove", blocker, {0, -24, 48, 32, 24, 9999}},
                        {"door@111mivd/portal", portal, {9, -24, 0, 15, 16, 24}},
                        {"door@111mivd/stopAutowalk", stopAutowalk, {12, 8, 0, 8, 8, 24}},
                        {"door@113pnem/frameFar", doorFrame, {24, 128, 0, 8, 24, 48}},
                        {"door@113pnem/frameNear", doorFrame, {0, 128, 0, 8, 24, 48}},
                        {"door@113pnem/frameTop", doorFrame, {8, 128, 24, 16, 24, 24}},
                        {"door@113pnem/blockerAbove", blocker, {0, 128, 48, 32, 24, 9999}},
                        {"door@113pnem/portal", portal, {9, 136, 0, 15, 16, 24}},
                        {"door@113pnem/stopAutowalk", stopAutowalk, {12, 112, 0, 8, 8, 24}},
                        {"floor@111mivd", floor, {0, -8, -36, 32, 144, 36}},
                        {"wall@111mivd", wall, {-16, 0, 0, 16, 128, 9999}},
                        {"wall@n3mmvj", wall, {32, 0, 0, 16, 128, 9999}},
                        {"outOfBounds", outOfBounds, {-64, -64, -120, 224, 224, 12}},
                    });
  EXPECT_EQ(room.id, "ruradorari15");
  EXPECT_EQ(room.planet, Planet::ruradorari);
  EXPECT_EQ(room.color.hue, Hue::cyan);
  EXPECT_EQ(room.color.shade, Shade::basic);
  EXPECT_EQ(room.roomTime, 0);
  EXPECT_EQ(room.progression, 0);
  EXPECT_EQ(*room.roomJson, description) << "building must not change the description";

  const auto& floorPayload = std::get<FloorPayload>(room.item(room.find("floor@111mivd")).payload);
  // The two entries are the y directions of the towards and away doors; the natural footprint is
  // the floor before that widening, 128 pixels or 8 blocks deep from y = 0.
  EXPECT_EQ(floorPayload.doorExpandedSides, (std::vector<Xyz>{{0, -1, 0}, {0, 1, 0}}));
  EXPECT_EQ(floorPayload.naturalFootprint, (Box{0, 0, -36, 32, 128, 36}));
  const auto& portalPayload = std::get<PortalPayload>(room.item(room.find("door@111mivd/portal")).payload);
  EXPECT_EQ(portalPayload.toRoom, "ruradorari13");
  EXPECT_EQ(portalPayload.relativePoint, (Xyz{0, 20, 0}));
  EXPECT_EQ(portalPayload.direction, (Xyz{0, -1, 0}));
  EXPECT_TRUE(room.item(room.find("wall@111mivd")).state.stoodOnByFixedEmpty);
  EXPECT_TRUE(std::get<DoorPartPayload>(room.item(room.find("door@113pnem/frameNear")).payload).onFloorEdge);
}

TEST(BuildRoom, TheDescriptionIsSharedNotCopied) {
  const auto description = std::make_shared<const nlohmann::json>(ruradorari15());
  const nlohmann::json before = *description;
  const LiveRoom room = buildRoom(description, {});
  // Equal raw pointers show the room holds the same description object, not a copy.
  EXPECT_EQ(room.roomJson.get(), description.get());
  EXPECT_EQ(*description, before);
}

TEST(BuildRoom, DoorAboveTheFloorGetsLegs) {
  nlohmann::json items;
  items["d"] = describedItem("door", 0, 0, 2, {{"direction", "towards"}, {"toRoom", "elsewhere"}});
  const LiveRoom room = build(roomWith(items));
  const ItemHandle legs = room.find("d/legs");
  ASSERT_NE(legs, kNoItem);
  // A door raised 2 units gets legs filling the 24 pixels under it, so each vertical unit is 12
  // pixels; the legs take the 32-wide door footprint outside the towards side.
  EXPECT_EQ(room.item(legs).box(), (Box{0, -24, 0, 32, 24, 24}));
  EXPECT_EQ(std::get<DoorPartPayload>(room.item(legs).payload).height, 2);

  nlohmann::json level;
  level["d"] = describedItem("door", 0, 0, 0, {{"direction", "towards"}, {"toRoom", "elsewhere"}});
  // A door on the floor gets no legs.
  EXPECT_EQ(build(roomWith(level)).find("d/legs"), kNoItem);
}

TEST(BuildRoom, VanishingBlocksSplitIntoCells) {
  nlohmann::json items;
  items["b"] = describedItem("block", 0, 0, 0,
                             {{"style", "organic"}, {"times", {{"x", 3}}}, {"disappearing", {{"on", "stand"}}}});
  items["solid"] = describedItem("block", 0, 2, 0, {{"style", "organic"}, {"times", {{"x", 3}}}});
  const LiveRoom room = build(roomWith(items));
  // A block with disappearing config is split into one 16-wide cell per block, named by its block
  // offsets and keeping its source item in jsonItemId; the same block without disappearing stays
  // one 48-wide item.
  for (const char* cell : {"b_0_0_0", "b_1_0_0", "b_2_0_0"}) {
    const ItemHandle handle = room.find(cell);
    ASSERT_NE(handle, kNoItem) << cell;
    EXPECT_EQ(room.item(handle).box().xd, 16);
    EXPECT_EQ(room.item(handle).jsonItemId, "b");
    EXPECT_TRUE(room.item(handle).state.disappearing);
  }
  EXPECT_EQ(room.item(room.find("b_2_0_0")).box().x, 32);
  EXPECT_EQ(room.item(room.find("solid")).box().xd, 48);
}

TEST(BuildRoom, CollectedAndHiddenItemsAreAbsent) {
  nlohmann::json items;
  items["life"] = describedItem("pickup", 1, 1, 0, {{"gives", "extra-life"}});
  items["spring"] = describedItem("spring", 2, 1, 0);
  items["crown"] = describedItem("sceneryCrown", 2, 2, 0, {{"planet", "safari"}});
  items["scroll"] = describedItem("pickup", 3, 3, 0, {{"gives", "scroll"}, {"source", "manual"}, {"page", "springs"}});
  BuildInputs given;
  // collectedPickups removes items by id, including the spring, which is not a pickup.
  given.collectedPickups = {"life", "spring"};
  given.scrollsRead = {"springs"};
  const LiveRoom room = build(roomWith(items), given);
  // Here safari is not liberated and the scroll's page is among scrollsRead; the second build
  // changes both and both items return.
  for (const char* absent : {"life", "spring", "crown", "scroll"}) EXPECT_EQ(room.find(absent), kNoItem) << absent;

  given.planetsLiberated = {"safari"};
  given.scrollsRead.clear();
  const LiveRoom liberated = build(roomWith(items), given);
  EXPECT_NE(liberated.find("crown"), kNoItem);
  EXPECT_NE(liberated.find("scroll"), kNoItem);
}

TEST(BuildRoom, TeleporterGetsAHelpEmitterOnTop) {
  nlohmann::json items;
  items["t"] = describedItem("teleporter", 3, 2, 0, {{"toRoom", "there"}, {"times", {{"x", 2}, {"y", 2}}}});
  const LiveRoom room = build(roomWith(items));
  const ItemHandle help = room.find("t-help");
  ASSERT_NE(help, kNoItem);
  const Box& box = room.item(help).box();
  // The emitter sits on the teleporter at blocks 3, 2, so 48 and 32 pixels, at z 12, and spans its
  // 2 × 2 blocks, 32 pixels each way.
  EXPECT_EQ(box.x, 48);
  EXPECT_EQ(box.y, 32);
  EXPECT_EQ(box.z, 12);
  EXPECT_EQ(box.xd, 32);
  EXPECT_EQ(box.yd, 32);
  // 1.2 has no exact binary value, so zd is compared within a tolerance.
  EXPECT_NEAR(box.zd, 1.2, 1e-12);
  EXPECT_EQ(room.item(help).type, ItemType::emitter);
  EXPECT_EQ(room.item(help).fixedZIndex, -2);
}

struct CentringCase {
  const char* name;
  nlohmann::json item;
  Xyz position;
};

class Centring : public ::testing::TestWithParam<CentringCase> {};

TEST_P(Centring, NarrowItemsSitInTheMiddleOfTheirBlock) {
  nlohmann::json items;
  items["it"] = GetParam().item;
  // inputs(true) makes a new game so that the player case is built at all.
  const LiveRoom room = build(roomWith(items), inputs(true));
  const ItemHandle handle = room.find("it");
  ASSERT_NE(handle, kNoItem);
  const Box& box = room.item(handle).box();
  EXPECT_EQ((Xyz{box.x, box.y, box.z}), GetParam().position);
}

// Each position is the block corner plus a centring offset: the spring and tower at block 1 sit 2
// pixels in on x and y, the scroll only 6 in along y, and zozo at 2.5 blocks, 40 pixels, sits 1
// in.
INSTANTIATE_TEST_SUITE_P(
    Items, Centring,
    ::testing::Values(CentringCase{"spring", describedItem("spring", 1, 1, 0), {18, 18, 0}},
                      CentringCase{"scroll",
                                   describedItem("pickup", 1, 1, 0, {{"gives", "scroll"}, {"source", "inline"},
                                                                     {"markdown", "hello"}}),
                                   {16, 22, 0}},
                      CentringCase{"tower", describedItem("block", 1, 1, 0, {{"style", "tower"}}), {18, 18, 0}},
                      CentringCase{"zozo", describedItem("player", 2.5, 2.5, 0, {{"which", "zozo"}}), {41, 41, 0}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(BuildRoom, PlayersAppearOnlyInANewGame) {
  nlohmann::json items;
  items["zozo"] = describedItem("player", 2.5, 2.5, 0, {{"which", "zozo"}});
  // Without a new game the player is left out.
  EXPECT_EQ(build(roomWith(items)).find("zozo"), kNoItem);
  BuildInputs cheating = inputs(true);
  cheating.settings.infiniteLives = true;
  const LiveRoom room = build(roomWith(items), cheating);
  const LiveItem& zozo = room.item(room.find("zozo"));
  EXPECT_EQ(zozo.type, ItemType::zozo);
  EXPECT_EQ(zozo.box().zd, 12);
  const auto& character = std::get<CharacterPayload>(zozo.payload);
  ASSERT_TRUE(character.zozo);
  EXPECT_TRUE(character.zozo->lives.infinite);
  // The floor found here is the key roomWith adds.
  EXPECT_EQ(zozo.free->standingOn, room.find("floor")) << "characters start on their floor";
}

TEST(BuildRoom, FreeItemsStartStandingOnTheirSupport) {
  nlohmann::json items;
  items["push"] = describedItem("pushableBlock", 1, 1, 0);
  items["ball"] = describedItem("ball", 1, 1, 1);
  items["high"] = describedItem("spring", 3, 3, 2);
  const LiveRoom room = build(roomWith(items));
  EXPECT_EQ(room.item(room.find("push")).free->standingOn, room.find("floor"));
  // The ball at z = 1, 12 pixels up, rests on the pushable block under it rather than the floor;
  // the spring at z = 2 has nothing directly below, so it stands on nothing.
  EXPECT_EQ(room.item(room.find("ball")).free->standingOn, room.find("push"));
  EXPECT_EQ(room.item(room.find("high")).free->standingOn, kNoItem);
  const auto& riders = room.item(room.find("push")).state.stoodOnBy;
  // The support records its riders too, so the link is kept both ways.
  EXPECT_EQ(riders, (std::vector<ItemHandle>{room.find("ball")}));
}

TEST(BuildRoom, FailuresNameTheItemAndKeepTheCause) {
  nlohmann::json items;
  items["bad"] = describedItem("block", 0, 0, 0, {{"style", "jelly"}});
  try {
    build(roomWith(items));
    FAIL() << "no error";
  } catch (const Error& error) {
    // The outer message holds the item's JSON dumped with indent 2, and the cause carries the
    // inner error.
    EXPECT_EQ(error.message(),
              "loadItemFromJson: error creating initial state for jsonItem " + items["bad"].dump(2));
    ASSERT_NE(error.cause(), nullptr);
    EXPECT_EQ(error.cause()->message(), "unknown block style");
  }
}

struct JingleCase {
  const char* name;
  BuildInputs inputs;
  bool zozoStartsHere;
  // sound is the expected sound id, or nullopt when no jingle item should exist.
  std::optional<std::string> sound;
};

class Jingle : public ::testing::TestWithParam<JingleCase> {};

TEST_P(Jingle, FollowsTheSettingsAndThePlanets) {
  nlohmann::json items;
  if (GetParam().zozoStartsHere) items["zozo"] = describedItem("player", 1, 1, 0, {{"which", "zozo"}});
  const LiveRoom room = build(roomWith(items), GetParam().inputs);
  const ItemHandle jingle = room.find("roomEntrySound");
  if (!GetParam().sound) {
    EXPECT_EQ(jingle, kNoItem);
    return;
  }
  ASSERT_NE(jingle, kNoItem);
  const auto& sound = std::get<SoundEffectPayload>(room.item(jingle).payload);
  EXPECT_EQ(sound.soundOptions.soundId, *GetParam().sound);
  EXPECT_EQ(sound.soundOptions.playbackRate, 1.2);
  EXPECT_EQ(room.item(jingle).box(), (Box{-32, -32, -24, 0, 0, 0}));
  // The jingle is second last in itemsInOrder, right before outOfBounds.
  EXPECT_EQ(room.itemsInOrder()[room.itemCount() - 2], jingle) << "the jingle comes just before outOfBounds";
}

// roomWith builds on safari: a new game with zozo plays fanfare unless muted; a restored game with
// no previous planet plays nothing; sparse plays the planet's tune only on arrival from another
// planet; always plays it even from the same planet; never plays nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, Jingle,
    ::testing::Values(
        JingleCase{"newGameFanfare", inputs(true), true, "fanfare"},
        JingleCase{"mutedFanfare", inputs(true, std::nullopt, RoomEntryTunes::sparse, true), true, std::nullopt},
        JingleCase{"restoredGame", inputs(false), false, std::nullopt},
        JingleCase{"sparseSamePlanet", inputs(false, "safari"), false, std::nullopt},
        JingleCase{"sparseNewPlanet", inputs(false, "jail"), false, "safari"},
        JingleCase{"alwaysSamePlanet", inputs(false, "safari", RoomEntryTunes::always), false, "safari"},
        JingleCase{"never", inputs(false, "jail", RoomEntryTunes::never), false, std::nullopt}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace twinnel::world
