#include <set>
#include <string>

#include <gtest/gtest.h>

#include "campaign_test_support.h"
#include "world/campaign/bounded_json.h"
#include "world/campaign/columnar.h"

namespace twinnel::world {
namespace {

using testing::campaignFixture;

// The packed asset is built from the readable source in the test data; they must not drift apart.
Campaign packedBuiltInCampaign() {
  std::ifstream file(std::string(TWINNEL_TEST_DATA) + "/../../assets/campaign/campaign.columnar", std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return decodeColumnar(parseUntrustedJson(contents.str()));
}

TEST(BuiltInCampaign, PackedFileDecodesToItsSource) {
  EXPECT_EQ(packedBuiltInCampaign(), campaignFromJson(campaignFixture("builtin_campaign.json")));
}

TEST(BuiltInCampaign, HoldsTheWorkedExampleRoom) {
  const Campaign campaign = packedBuiltInCampaign();
  EXPECT_EQ(campaign.locator, originalCampaignLocator());
  EXPECT_EQ(campaign.rooms.at("ruradorari15"),
            decodeColumnar(campaignFixture("worked_example.col1.json")).rooms.at("ruradorari15"));
}

TEST(BuiltInCampaign, StartsWithBothCharactersUnderTheirOwnIds) {
  std::set<std::string> players;
  for (const auto& [roomId, room] : packedBuiltInCampaign().rooms) {
    for (const auto& [id, item] : room.at("items").items()) {
      if (item.at("type") == "player") {
        EXPECT_EQ(item.at("config").at("which"), id);
        players.insert(id);
      }
    }
  }
  EXPECT_EQ(players, (std::set<std::string>{"viroz", "zozo"}));
}

TEST(BuiltInCampaign, EveryDoorLeadsToARoomWithADoorBack) {
  const Campaign campaign = packedBuiltInCampaign();
  for (const auto& [roomId, room] : campaign.rooms) {
    for (const auto& [id, item] : room.at("items").items()) {
      if (item.at("type") != "door") continue;
      const std::string target = item.at("config").at("toRoom");
      ASSERT_TRUE(campaign.rooms.contains(target)) << roomId << " " << id;
      bool leadsBack = false;
      for (const auto& [otherId, other] : campaign.rooms.at(target).at("items").items()) {
        leadsBack = leadsBack || (other.at("type") == "door" && other.at("config").at("toRoom") == roomId);
      }
      EXPECT_TRUE(leadsBack) << roomId << " -> " << target;
    }
  }
}

}  // namespace
}  // namespace twinnel::world
