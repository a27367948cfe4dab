/*
 * Tests loadCampaign against in-memory fakes for its three sources: asset files, an online
 * campaign service and a key-value cache, all bundled into CampaignSources. Each test fills an
 * asset, a service row or a cache entry, then checks the campaign returned, which locators the
 * service was asked for, what was cached, and the error chain. A failing chain always begins with
 * a "getCampaign queryFn( locator ) failed" message. The original locator reads the built-in
 * asset, names starting with "data:" carry a compressed campaign, and any other locator is fetched
 * online, falling back to the cache.
 */
#include <map>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "campaign_test_support.h"
#include "world/campaign/campaign_cache.h"
#include "world/campaign/columnar.h"
#include "world/campaign/load_campaign.h"
#include "world/campaign/transport.h"

namespace twinnel::world {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::campaignFixture;
using testing::readCampaignFixture;
using testing::thrownChain;

// The transparent std::less<> comparator lets find take a string_view without building a string; a
// path that is not in the map reads as nullopt.
class MemoryAssets : public AssetSource {
 public:
  std::map<std::string, std::string, std::less<>> files;
  std::optional<std::string> read(std::string_view path) const override {
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
};

// Records every locator it is asked for (the vector is mutable because fetching is const) and
// throws "connection refused" while no row is set, which stands for a failed fetch.
class FakeOnlineService : public OnlineCampaignSource {
 public:
  std::optional<OnlineCampaignRow> row;
  mutable std::vector<CampaignLocator> asked;
  OnlineCampaignRow fetchLatestCampaign(const CampaignLocator& locator) const override {
    asked.push_back(locator);
    if (!row) throw Error("connection refused");
    return *row;
  }
};

// Backed by a map; set overwrites any value already stored under the key.
class MemoryStorage : public KeyValueStorage {
 public:
  std::map<std::string, std::string, std::less<>> entries;
  std::optional<std::string> get(std::string_view key) const override {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    return found->second;
  }
  void set(std::string_view key, std::string value) override { entries.insert_or_assign(std::string(key), std::move(value)); }
};

// A plain downloaded campaign with a wall to retile, so the clean-up shows.
nlohmann::json downloadedPlain() {
  // The wall's config holds direction away and times {x: 2}; after loading, the tests expect that
  // config to become direction away with tiles ["bars", "bars"].
  return {{"rooms",
           {{"jail1",
             {{"id", "jail1"},
              {"planet", "jail"},
              {"items",
               {{"w",
                 {{"type", "wall"},
                  {"position", {{"x", 0}, {"y", 0}, {"z", 0}}},
                  {"config", {{"direction", "away"}, {"times", {{"x", 2}}}}}}}}}}}}}};
}

// The request asks for version -1; the row returned by the service supplies the real version, and
// the cache key keeps the requested -1.
const CampaignLocator kOnlineLocator{"author-1", "sequel_26", -1};

class LoadCampaign : public ::testing::Test {
 protected:
  MemoryAssets assets;
  FakeOnlineService online;
  MemoryStorage cache;
  // The assets are passed directly while the service and the cache are passed as pointers; a
  // CampaignSources built from the assets alone has no service, as the last load test relies on.
  CampaignSources sources{assets, &online, &cache};
};

// The built-in asset comes back exactly as decoded, without the clean-up that downloads receive,
// and the service is never asked.
TEST_F(LoadCampaign, OriginalComesFromTheBuiltInAssetUncleaned) {
  assets.files[std::string(kBuiltInCampaignPath)] = readCampaignFixture("worked_example.col1.json");
  const Campaign campaign = loadCampaign(originalCampaignLocator(), sources);
  EXPECT_EQ(campaign, decodeColumnar(campaignFixture("worked_example.col1.json")));
  EXPECT_TRUE(online.asked.empty());
}

// Without the asset the chain has two messages; the original locator is quoted as user @@original,
// campaign original, version -1.
TEST_F(LoadCampaign, MissingBuiltInAssetFailsUnderTheQueryMessage) {
  EXPECT_THAT(thrownChain([&] { (void)loadCampaign(originalCampaignLocator(), sources); }),
              ElementsAre(R"(getCampaign queryFn( {"userId":"@@original","campaignName":"original","version":-1} ) failed)",
                          "the built-in campaign asset /assets/campaign.columnar is missing"));
}

// Only the col1 encoding is accepted, so relabelling the same file as col2 makes decoding fail.
TEST_F(LoadCampaign, BuiltInAssetWithAnotherEncodingFails) {
  nlohmann::json file = campaignFixture("worked_example.col1.json");
  file["_enc"] = "col2";
  assets.files[std::string(kBuiltInCampaignPath)] = file.dump();
  EXPECT_THAT(thrownChain([&] { (void)loadCampaign(originalCampaignLocator(), sources); }),
              ElementsAre(HasSubstr("getCampaign queryFn("), "unknown columnar encoding version: col2"));
}

// The text after "data:" is a compressed campaign. The locator is kept exactly as given, neither
// the service nor the cache is touched, and the wall's times {x: 2} turn into two "bars" tiles.
TEST_F(LoadCampaign, DataNamesCarryTheCampaignAndAreCleanedUp) {
  const CampaignLocator locator{"editorUser", "data:" + compressObject(downloadedPlain()), -1};
  const Campaign campaign = loadCampaign(locator, sources);
  EXPECT_EQ(campaign.locator, locator);
  EXPECT_EQ(campaign.rooms.at("jail1")["items"]["w"]["config"], (nlohmann::json{{"direction", "away"}, {"tiles", {"bars", "bars"}}}));
  EXPECT_TRUE(online.asked.empty());
  EXPECT_TRUE(cache.entries.empty());
}

TEST_F(LoadCampaign, DataNamesMayHoldColumnarCampaigns) {
  const CampaignLocator locator{"u", "data:" + compressObject(campaignFixture("worked_example.col1.json")), -1};
  EXPECT_EQ(loadCampaign(locator, sources).rooms.size(), 1u);
}

// Data names go through the same readers as every other form, so a position with an extra field A
// is refused, naming the room and the item.
TEST_F(LoadCampaign, DataNamesHoldingWhatTheColumnarFormCannotCarryFailNamingTheItem) {
  const CampaignLocator locator{"u", "data:" + compressObject(campaignFixture("position_with_another_field.json")), -1};
  EXPECT_THAT(thrownChain([&] { (void)loadCampaign(locator, sources); }),
              ElementsAre(HasSubstr("getCampaign queryFn("), "room egyptus2 is malformed", "item t is malformed",
                          "item position has a field other than x, y and z: A"));
}

// "!!" is not valid base64url, so decompression fails at position 0 and the chain ends with that
// reason.
TEST_F(LoadCampaign, BadDataNamesFailWithTheDecompressionChain) {
  const CampaignLocator locator{"u", "data:!!", -1};
  EXPECT_THAT(thrownChain([&] { (void)loadCampaign(locator, sources); }),
              ElementsAre(R"(getCampaign queryFn( {"userId":"u","campaignName":"data:!!","version":-1} ) failed)",
                          "error decompressing object", "invalid base64url character at position 0"));
}

// The row's author, name, version 4 and published flag replace the requested locator and set the
// meta, while the cache entry is stored under the requested key, which ends in -1.
TEST_F(LoadCampaign, OnlineCampaignsTakeTheRowsLocatorAndMeta) {
  online.row = OnlineCampaignRow{compressObject(downloadedPlain()), "author-1", "sequel_26", 4, true};
  const Campaign campaign = loadCampaign(kOnlineLocator, sources);
  EXPECT_THAT(online.asked, ElementsAre(kOnlineLocator));
  EXPECT_EQ(campaign.locator, (CampaignLocator{"author-1", "sequel_26", 4}));
  EXPECT_EQ(campaign.meta, CampaignMeta{true});
  EXPECT_EQ(campaign.rooms.at("jail1")["items"]["w"]["config"]["tiles"], (nlohmann::json{"bars", "bars"}));
  EXPECT_EQ(cache.entries.count("campaign/author-1/sequel_26/-1"), 1u);
}

// The first load caches its download; the second fetch throws, and loadCampaign returns the cached
// copy, equal to the first result. The service was still asked both times.
TEST_F(LoadCampaign, FailedFetchesFallBackToTheCachedCopy) {
  online.row = OnlineCampaignRow{compressObject(downloadedPlain()), "author-1", "sequel_26", 4, false};
  const Campaign fetched = loadCampaign(kOnlineLocator, sources);
  online.row.reset();
  EXPECT_EQ(loadCampaign(kOnlineLocator, sources), fetched);
  EXPECT_EQ(online.asked.size(), 2u);
}

// With no row and nothing cached, the chain ends with "could not get campaign" followed by the
// service's own message.
TEST_F(LoadCampaign, FailedFetchesWithoutACachedCopyReportTheServiceError) {
  EXPECT_THAT(thrownChain([&] { (void)loadCampaign(kOnlineLocator, sources); }),
              ElementsAre(R"(getCampaign queryFn( {"userId":"author-1","campaignName":"sequel_26","version":-1} ) failed)",
                          "could not get campaign", "connection refused"));
}

// A one-entry door x column makes the download fail to decode; the second message reports an
// invalid columnar campaign, and the cache stays empty.
TEST_F(LoadCampaign, UndecodableDownloadsAreNeitherReturnedNorCached) {
  nlohmann::json broken = campaignFixture("worked_example.col1.json");
  broken["rooms"]["columns"]["door"]["x"] = {0};
  online.row = OnlineCampaignRow{compressObject(broken), "author-1", "sequel_26", 4, true};
  const std::vector<std::string> chain = thrownChain([&] { (void)loadCampaign(kOnlineLocator, sources); });
  ASSERT_GE(chain.size(), 2u);
  EXPECT_EQ(chain[1], "invalid columnar campaign");
  EXPECT_TRUE(cache.entries.empty());
}

TEST_F(LoadCampaign, AnUnreadableCachedCopyDoesNotHideTheFailure) {
  // A cache entry that is not JSON is not what gets reported; the chain still ends with the fetch
  // failure.
  cache.entries["campaign/author-1/sequel_26/-1"] = "{not json";
  EXPECT_THAT(thrownChain([&] { (void)loadCampaign(kOnlineLocator, sources); }),
              ElementsAre(HasSubstr("getCampaign queryFn("), "could not get campaign", "connection refused"));
}

// A source set holding only assets cannot fetch an online locator, and the innermost message says
// that no service is configured.
TEST(LoadCampaignWithoutService, FailsSayingNoneIsConfigured) {
  MemoryAssets assets;
  EXPECT_THAT(thrownChain([&] { (void)loadCampaign(kOnlineLocator, {assets}); }),
              ElementsAre(HasSubstr("getCampaign queryFn("), "could not get campaign",
                          "no online campaign service is configured"));
}

// Keys follow campaign/userId/campaignName/version, with an empty userId written as $$noUserId;
// the directory key ends in the flag written as text.
TEST(CampaignCacheKeys, FollowTheStorageScheme) {
  EXPECT_EQ(campaignCacheKey({"author-1", "sequel_26", -1}), "campaign/author-1/sequel_26/-1");
  EXPECT_EQ(campaignCacheKey({"", "mine", 3}), "campaign/$$noUserId/mine/3");
  EXPECT_EQ(campaignDirectoryCacheKey(true), "campaignDirectory/true");
  EXPECT_EQ(campaignDirectoryCacheKey(false), "campaignDirectory/false");
}

// locatorText writes userId, campaignName and version in that order with JSON escaping, as the
// quote in a"b shows. The -1 version is accepted elsewhere, while -2 and 1.5 throw Error.
TEST(CampaignLocatorJson, RoundTripsAndQuotesFieldsInDeclarationOrder) {
  const CampaignLocator locator{"a\"b", "c", 7};
  EXPECT_EQ(nlohmann::json(locator).get<CampaignLocator>(), locator);
  EXPECT_EQ(locatorText(locator), R"({"userId":"a\"b","campaignName":"c","version":7})");
  EXPECT_THROW((void)nlohmann::json({{"userId", "a"}, {"campaignName", "c"}, {"version", -2}}).get<CampaignLocator>(), Error);
  EXPECT_THROW((void)nlohmann::json({{"userId", "a"}, {"campaignName", "c"}, {"version", 1.5}}).get<CampaignLocator>(), Error);
}

}  // namespace
}  // namespace twinnel::world
