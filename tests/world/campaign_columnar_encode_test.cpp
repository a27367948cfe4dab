/*
 * Tests the columnar encoding, in which encodeColumnar turns a Campaign into JSON with one set of
 * columns per item type plus per-room meta columns, and decodeColumnar must rebuild the same
 * Campaign from it. The helpers build a four-room source from a fixture and a one-room campaign
 * holding chosen items. The tests cover round trips, which ids get stored and which are left for
 * decoding to regenerate, the exact layout written, items the encoder refuses with a chained
 * error, and statistics counted over the four-room source.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "campaign_test_support.h"
#include "world/campaign/campaign_stats.h"
#include "world/campaign/columnar.h"

namespace twinnel::world {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::campaignFixture;
using testing::thrownChain;

// Parses the four_rooms.json fixture through the plain reader on each call, so every test gets its
// own copy.
Campaign fourRoomSource() { return campaignFromJson(campaignFixture("four_rooms.json")); }

// Builds an item with only the three fields the encoder accepts: a type, a position with numeric
// x, y and z, and an empty config object; the refusal cases below show what happens when an item
// strays from this shape.
nlohmann::json spring(double x, double y, double z) {
  return {{"type", "spring"}, {"position", {{"x", x}, {"y", y}, {"z", z}}}, {"config", nlohmann::json::object()}};
}

// The single room is room1 on planet jail, and the locator set here is the one the refusal message
// quotes as {"userId":"someone","campaignName":"test","version":3}.
Campaign oneRoomCampaign(nlohmann::json items) {
  Campaign campaign;
  campaign.locator = {"someone", "test", 3};
  campaign.rooms.emplace("room1", nlohmann::json{{"id", "room1"}, {"planet", "jail"}, {"items", std::move(items)}});
  return campaign;
}

TEST(EncodeColumnar, RoundTripsAFourRoomSource) {
  const Campaign source = fourRoomSource();
  EXPECT_EQ(decodeColumnar(encodeColumnar(source)), source);
}

// An id equal to the one decoding would generate from type and position is written as the absent
// marker "!@" instead of its text; in this fixture only the two player ids survive, and every door
// id is dropped.
TEST(EncodeColumnar, StoresOnlyIdsThatDecodingWouldNotGenerate) {
  const nlohmann::json encoded = encodeColumnar(fourRoomSource());
  EXPECT_THAT(encoded["rooms"]["columns"]["player"]["id"], ElementsAre("viroz", "zozo"));
  EXPECT_THAT(encoded["rooms"]["columns"]["door"]["id"], ::testing::Each(nlohmann::json("!@")));
}

TEST(EncodeColumnar, KeepsSuffixedAndUnusualIdsAcrossTheRoundTrip) {
  // A JSON object keeps its keys sorted, so the columns follow the order "!@x" (since '!' sorts
  // before 's'), then the plain id, then ~1, ~2 and ~3; the expected id column below lists its
  // entries in that same order.
  const Campaign campaign = oneRoomCampaign({{"spring@111mivd", spring(0, 0, 0)},
                                             {"spring@111mivd~1", spring(0, 0, 0)},
                                             {"spring@111mivd~3", spring(0, 0, 0)},
                                             {"spring@111mivd~2", spring(4, 4, 0)},
                                             {"!@x", spring(0.5, 0.25, 0.125)}});
  const nlohmann::json encoded = encodeColumnar(campaign);
  // The decoded ids must match all five keys, including "!@x", which begins with the marker text
  // but is not the marker itself.
  EXPECT_EQ(decodeColumnar(encoded), campaign);
  // ~2 stands elsewhere, so it is stored, and the third item at (0, 0, 0) is generated as ~3.
  EXPECT_EQ(encoded["rooms"]["columns"]["spring"]["id"], (nlohmann::json{"!@x", "!@", "!@", "spring@111mivd~2", "!@"}));
}

// Rooms are listed in roomIndex by id, so room0 comes before room1; the spring's room entry 1
// therefore points at room1, and the whole-number position is written as the integers 1, 2 and 3.
TEST(EncodeColumnar, WritesTheColumnarLayout) {
  Campaign campaign = oneRoomCampaign({{"s", spring(1, 2, 3)}});
  campaign.rooms.emplace("room0", nlohmann::json{{"id", "room0"}, {"height", 12}, {"items", nlohmann::json::object()}});
  campaign.meta = CampaignMeta{true};
  const nlohmann::json encoded = encodeColumnar(campaign);
  EXPECT_EQ(encoded["_enc"], "col1");
  EXPECT_EQ(encoded["_absent"], "!@");
  EXPECT_EQ(encoded["meta"], (nlohmann::json{{"published", true}}));
  EXPECT_EQ(encoded["rooms"]["roomIndex"], (nlohmann::json{"room0", "room1"}));
  // Each room field gets its own column, indexed like roomIndex; room0 has no planet and room1 has
  // no height, so each of those cells holds "!@", and items are not kept among the meta columns.
  EXPECT_EQ(encoded["rooms"]["metaCols"],
            (nlohmann::json{{"height", {12, "!@"}}, {"id", {"room0", "room1"}}, {"planet", {"!@", "jail"}}}));
  EXPECT_EQ(encoded["rooms"]["columns"]["spring"],
            (nlohmann::json{{"room", {1}}, {"id", {"s"}}, {"x", {1}}, {"y", {2}}, {"z", {3}}}));
}

// Holds one refused item: the name of the test instance, the item JSON, and a substring expected
// in the innermost error message.
struct UnencodableCase {
  std::string name;
  nlohmann::json item;
  std::string reason;
};

class EncodeColumnarRefuses : public ::testing::TestWithParam<UnencodableCase> {};

// The outermost message names the campaign by its quoted locator and the innermost one carries the
// reason; the ASSERT stops the test before front and back are read if the chain has fewer than two
// messages.
TEST_P(EncodeColumnarRefuses, ItemsColumnsCannotHold) {
  const std::vector<std::string> chain = thrownChain([] { (void)encodeColumnar(oneRoomCampaign({{"it", GetParam().item}})); });
  ASSERT_GE(chain.size(), 2u);
  EXPECT_EQ(chain.front(), R"(cannot encode campaign {"userId":"someone","campaignName":"test","version":3})");
  EXPECT_THAT(chain.back(), HasSubstr(GetParam().reason));
}

// The four refusals are a config key x that clashes with a placement column, an extra top-level
// item field, a missing type, and an x coordinate given as a string; the lambda names each
// instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeColumnarRefuses,
    ::testing::Values(
        UnencodableCase{"ConfigNamedX", {{"type", "block"}, {"position", {{"x", 0}, {"y", 0}, {"z", 0}}}, {"config", {{"x", 1}}}},
                        "config field named like a placement column: x"},
        UnencodableCase{"ExtraField", {{"type", "block"}, {"position", {{"x", 0}, {"y", 0}, {"z", 0}}}, {"config", {}}, {"tag", 1}},
                        "item has a field other than config, position and type: tag"},
        UnencodableCase{"NoType", {{"position", {{"x", 0}, {"y", 0}, {"z", 0}}}, {"config", nlohmann::json::object()}}, "has no type"},
        UnencodableCase{"PositionString", {{"type", "block"}, {"position", {{"x", "0"}, {"y", 0}, {"z", 0}}}, {"config", nlohmann::json::object()}},
                        "item position has no number x"}),
    [](const auto& testCase) { return testCase.param.name; });

// All four rooms sit on one planet, and the two stored ids are the player ids kept by the encoder,
// so the remaining 39 of the 41 items get their ids generated.
TEST(CampaignStats, CountsRoomsItemsAndIds) {
  const CampaignStats stats = campaignStats(fourRoomSource());
  EXPECT_EQ(stats.roomsPerPlanet, (std::map<std::string, std::size_t>{{"ruradorari", 4}}));
  EXPECT_EQ(stats.itemsPerType.at("player"), 2u);
  EXPECT_EQ(stats.itemsPerType.at("door"), 6u);
  EXPECT_EQ(stats.storedIds, 2u);
  EXPECT_EQ(stats.generatedIds + stats.storedIds, 41u);
}

}  // namespace
}  // namespace twinnel::world
