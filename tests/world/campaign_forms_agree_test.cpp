// The plain and the columnar form carry exactly the same campaigns: the readers refuse, naming
// what is wrong, whatever the other form has no place for, and whatever they accept reads back
// from either written form to the letter.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "campaign_test_support.h"
#include "world/campaign/bounded_json.h"
#include "world/campaign/campaign_forms.h"
#include "world/campaign/columnar.h"

namespace twinnel::world {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using testing::readCampaignFixture;
using testing::thrownChain;

const std::string kTestLocator = R"("locator":{"userId":"u","campaignName":"t","version":2})";

// A plain campaign with one room, egyptus2, whose fields are `fields` followed by these items.
std::string plainRoom(const std::string& fields, const std::string& items) {
  return "{" + kTestLocator + R"(,"rooms":{"egyptus2":{)" + fields + R"("items":{)" + items + "}}}}";
}

// An item t of that room.
std::string plainItem(const std::string& item) { return plainRoom(R"("id":"egyptus2",)", R"("t":)" + item); }

// A columnar campaign with one room, whose metaCols and block columns are given.
std::string columnarRoom(const std::string& metaCols, const std::string& blockColumns) {
  return R"({"_enc":"col1","_absent":"!@",)" + kTestLocator + R"(,"rooms":{"roomIndex":["egyptus2"],"metaCols":{)" +
         metaCols + R"(},"columns":{"block":{"room":[0],"id":["t"],"x":[1],"y":[2],"z":[0])" + blockColumns + "}}}}";
}

// A value nested `levels` arrays deep.
std::string nestedArrays(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

struct UncarriedCase {
  std::string name;
  std::string text;
  std::vector<std::string> chain;
};

class CampaignReadersRefuse : public ::testing::TestWithParam<UncarriedCase> {};

TEST_P(CampaignReadersRefuse, WhatTheOtherFormHasNoPlaceFor) {
  EXPECT_THAT(thrownChain([] { (void)campaignFromText(GetParam().text); }), ElementsAreArray(GetParam().chain));
}

// The depth limit as refusals quote it.
const std::string kDepthLimitText = std::to_string(kMaxCampaignValueDepth);

INSTANTIATE_TEST_SUITE_P(
    Cases, CampaignReadersRefuse,
    ::testing::Values(
        // The input on which a long fuzz run of the round trip stopped.
        UncarriedCase{"PositionWithAnotherField", readCampaignFixture("position_with_another_field.json"),
                    {"room egyptus2 is malformed", "item t is malformed",
                     "item position has a field other than x, y and z: A"}},
        UncarriedCase{"ItemWithAnotherField",
                    plainItem(R"({"type":"block","position":{"x":1,"y":2,"z":0},"config":{},"tag":1})"),
                    {"room egyptus2 is malformed", "item t is malformed",
                     "item has a field other than config, position and type: tag"}},
        UncarriedCase{"ItemWithoutConfig", plainItem(R"({"type":"block","position":{"x":1,"y":2,"z":0}})"),
                    {"room egyptus2 is malformed", "item t is malformed", "item has no config object"}},
        UncarriedCase{"ConfigFieldNamedLikeAColumn",
                    plainItem(R"({"type":"block","position":{"x":1,"y":2,"z":0},"config":{"room":"jail1"}})"),
                    {"room egyptus2 is malformed", "item t is malformed",
                     "item has a config field named like a placement column: room"}},
        UncarriedCase{"RoomWithoutItems", "{" + kTestLocator + R"(,"rooms":{"egyptus2":{"id":"egyptus2"}}})",
                    {"room egyptus2 is malformed", "room has no items object"}},
        UncarriedCase{"RoomFieldTooDeep", plainRoom(R"("deep":)" + nestedArrays(kMaxCampaignValueDepth + 1) + ",", ""),
                    {"room egyptus2 is malformed", "room field deep is nested deeper than " + kDepthLimitText + " levels"}},
        UncarriedCase{"LocatorWithAnotherField",
                    R"({"locator":{"userId":"u","campaignName":"t","version":2,"draft":true},"rooms":{}})",
                    {"campaign locator is malformed",
                     "campaign locator has a field other than userId, campaignName and version: draft"}},
        UncarriedCase{"MetaWithAnotherField", "{" + kTestLocator + R"(,"meta":{"published":true,"stars":5},"rooms":{}})",
                    {"campaign meta has a field other than published: stars"}},
        UncarriedCase{"PlainWithAnAbsentMarker", "{" + kTestLocator + R"(,"_absent":"!@","rooms":{}})",
                    {"the campaign field _absent belongs to the columnar encoding"}},
        UncarriedCase{"ColumnarItemsAsARoomField", columnarRoom(R"("items":[{}])", ""),
                    {"invalid columnar campaign", "metaCols has a column items, which only the item columns may fill"}},
        UncarriedCase{"ColumnarRoomFieldTooDeep", columnarRoom(R"("deep":[)" + nestedArrays(kMaxCampaignValueDepth + 1) + "]", ""),
                    {"invalid columnar campaign", "metaCols.deep entry 0 is nested deeper than " + kDepthLimitText + " levels"}},
        UncarriedCase{"ColumnarConfigValueTooDeep", columnarRoom("", R"(,"deep":[)" + nestedArrays(kMaxCampaignValueDepth + 1) + "]"),
                    {"invalid columnar campaign",
                     "columns.block item 0 deep is nested deeper than " + kDepthLimitText + " levels"}}),
    [](const auto& testCase) { return testCase.param.name; });

struct CarriedCase {
  std::string name;
  std::string text;
  std::string plainText;  // a part of the canonical plain text
};

class CampaignReadersAccept : public ::testing::TestWithParam<CarriedCase> {};

TEST_P(CampaignReadersAccept, AndBothWrittenFormsReadBackToTheLetter) {
  const Campaign campaign = campaignFromText(GetParam().text);
  const std::string plain = campaignToText(campaign);
  EXPECT_THAT(plain, HasSubstr(GetParam().plainText));
  EXPECT_EQ(campaignToText(campaignFromText(plain)), plain);
  EXPECT_EQ(campaignToText(campaignFromText(encodeColumnar(campaign).dump())), plain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CampaignReadersAccept,
    ::testing::Values(
        // Positions are numbers: read as such, whole ones are written without a fraction.
        CarriedCase{"WholePositionWithAFraction", plainItem(R"({"type":"block","position":{"x":1.0,"y":2.5,"z":0},"config":{}})"),
                     R"("position":{"x":1,"y":2.5,"z":0})"},
        // Values that read like the absent marker make the columnar form pick another.
        CarriedCase{"MarkerTextAsValues",
                     plainRoom(R"("id":"egyptus2","label":"!@",)",
                               R"("!@":{"type":"block","position":{"x":1,"y":2,"z":0},"config":{"style":"!@1"}})"),
                     R"("items":{"!@":{"config":{"style":"!@1"})"},
        CarriedCase{"ValuesAsDeepAsAllowed",
                     plainRoom(R"("deep":)" + nestedArrays(kMaxCampaignValueDepth) + ",",
                               R"("t":{"type":"block","position":{"x":1,"y":2,"z":0},"config":{"deep":)" +
                                   nestedArrays(kMaxCampaignValueDepth) + "}}"),
                     R"("deep":[[[)"},
        CarriedCase{"OtherTopLevelFields", "{" + kTestLocator + R"(,"rooms":{},"zeta":{"b":1,"a":[2.0]}})",
                     R"("zeta":{"a":[2.0],"b":1})"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(EncodeColumnar, PicksAnAbsentMarkerThatNoValueIs) {
  const Campaign campaign = campaignFromText(plainRoom(R"("label":"!@",)", R"("!@1":{"type":"block","position":{"x":1,"y":2,"z":0},"config":{}})"));
  EXPECT_EQ(encodeColumnar(campaign).at("_absent"), "!@2");
}

}  // namespace
}  // namespace twinnel::world
