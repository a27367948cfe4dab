/*
 * Tests the plain JSON form. campaignFromJson checks its input and builds a Campaign, and
 * campaignToText writes it back with top-level and nested keys sorted and rooms in natural order.
 * campaignFromText reads columnar, plain and compressed text alike.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "campaign_test_support.h"
#include "world/campaign/campaign.h"
#include "world/campaign/campaign_forms.h"
#include "world/campaign/columnar.h"
#include "world/campaign/transport.h"

namespace twinnel::world {
namespace {

using ::testing::ElementsAre;
using testing::campaignFixture;
using testing::readCampaignFixture;
using testing::thrownChain;

// Unknown top-level fields such as zeta and alpha are kept. Nested keys come out sorted too (a
// before b, campaignName before userId), and rooms follow natural order, so r9 comes before r10,
// which byte order would reverse.
TEST(CampaignJson, WritesTopLevelFieldsSortedAndRoomsInNaturalOrder) {
  const Campaign campaign = campaignFromJson(
      {{"zeta", 1},
       {"locator", {{"userId", "u"}, {"campaignName", "c"}, {"version", 2}}},
       {"meta", {{"published", false}}},
       {"rooms",
        {{"r10", {{"id", "r10"}, {"items", nlohmann::json::object()}}},
         {"r9", {{"id", "r9"}, {"items", nlohmann::json::object()}}},
         {"R1", {{"id", "R1"}, {"items", nlohmann::json::object()}}}}},
       {"alpha", {{"b", 1}, {"a", 2}}}});
  EXPECT_EQ(campaignToText(campaign),
            R"({"alpha":{"a":2,"b":1},"locator":{"campaignName":"c","userId":"u","version":2},"meta":{"published":false},)"
            R"("rooms":{"R1":{"id":"R1","items":{}},"r9":{"id":"r9","items":{}},"r10":{"id":"r10","items":{}}},"zeta":1})");
}

// A campaign decoded from the columnar fixture must survive being written as plain text and parsed
// again.
TEST(CampaignJson, PlainFormRoundTrips) {
  const Campaign campaign = decodeColumnar(campaignFixture("worked_example.col1.json"));
  EXPECT_EQ(campaignFromJson(nlohmann::json::parse(campaignToText(campaign))), campaign);
}

// The checks run in order: the input must be an object, rooms must be an object, a locator must be
// present, and then each room must be an object. Each failure is a single message with no inner
// cause.
TEST(CampaignJson, RefusesWhatIsNotACampaign) {
  EXPECT_THAT(thrownChain([] { (void)campaignFromJson(nlohmann::json::array()); }), ElementsAre("campaign is not a JSON object"));
  EXPECT_THAT(thrownChain([] { (void)campaignFromJson({{"rooms", 1}}); }), ElementsAre("campaign has no rooms object"));
  EXPECT_THAT(thrownChain([] { (void)campaignFromJson({{"rooms", nlohmann::json::object()}}); }),
              ElementsAre("campaign has no locator"));
  EXPECT_THAT(thrownChain([] {
                (void)campaignFromJson({{"rooms", {{"a", 1}}}, {"locator", {{"userId", "u"}, {"campaignName", "c"}, {"version", 2}}}});
              }),
              ElementsAre("room a is not a JSON object"));
}

// The same campaign is read from the columnar fixture text, from plain text written by
// campaignToText with 2 as its second argument, and from the compressObject output of the columnar
// JSON.
TEST(CampaignFromText, ReadsEveryWrittenForm) {
  const Campaign expected = decodeColumnar(campaignFixture("worked_example.col1.json"));
  const std::string columnar = readCampaignFixture("worked_example.col1.json");
  EXPECT_EQ(campaignFromText(columnar), expected);
  EXPECT_EQ(campaignFromText(campaignToText(expected, 2)), expected);
  EXPECT_EQ(campaignFromText(compressObject(nlohmann::json::parse(columnar))), expected);
}

}  // namespace
}  // namespace twinnel::world
