/*
 * Tests AssetTable, which serves packed assets by path. lookup returns a status, the unpacked
 * bytes and a content type, read returns the bytes or nullopt, and contains reports whether a path
 * is held. The sample table is built once through PackedAssetsFixture and shared by the tests. The
 * checks cover exact-path matching, refusal of a badly ordered table when it is built, and
 * unpacking errors that name the asset and surface at lookup.
 */
#include "host/asset_table.h"

#include <gtest/gtest.h>

#include "host/packed_assets_fixture.h"
#include "world/error.h"

namespace twinnel::host {
namespace {

using testing::PackedAssetsFixture;

const PackedAssetsFixture& sampleAssets() {
  // Built once and shared by every test; the zero-length entry checks that empty content is still
  // found.
  static const PackedAssetsFixture assets({
      {"/assets/campaign.columnar", R"({"rooms":{}})"},
      {"/assets/font-1a2b3c4d.woff2", std::string("wOF2\0\1", 6)},
      {"/assets/empty.json", ""},
  });
  return assets;
}

TEST(AssetTable, ServesTheDecompressedBytesWithTheirContentType) {
  const AssetTable table(sampleAssets().packed());
  const AssetLookup campaign = table.lookup("/assets/campaign.columnar");
  EXPECT_EQ(campaign.status, AssetStatus::found);
  EXPECT_EQ(campaign.bytes, R"({"rooms":{}})");
  // The content type follows the path's extension: .columnar is served as application/json, and
  // .woff2 as font/woff2.
  EXPECT_EQ(campaign.contentType, "application/json");

  const AssetLookup font = table.lookup("/assets/font-1a2b3c4d.woff2");
  // The string is built with an explicit length so it keeps its embedded zero byte, and bytes
  // after it must survive unpacking.
  EXPECT_EQ(font.bytes, std::string("wOF2\0\1", 6));
  EXPECT_EQ(font.contentType, "font/woff2");
}

TEST(AssetTable, ServesAnEmptyAsset) {
  const AssetLookup empty = AssetTable(sampleAssets().packed()).lookup("/assets/empty.json");
  EXPECT_EQ(empty.status, AssetStatus::found);
  EXPECT_EQ(empty.bytes, "");
}

TEST(AssetTable, AnswersNotFoundForPathsItDoesNotHold) {
  const AssetTable table(sampleAssets().packed());
  // Matching is on the whole path: a prefix, a trailing slash, a missing leading slash, the root
  // or the empty string all miss, and none of them throws.
  for (const char* path : {"/", "", "/index.html", "/assets", "/assets/campaign.columnar/",
                           "/assets/campaign", "assets/campaign.columnar", "/zzz"}) {
    SCOPED_TRACE(path);
    AssetLookup missing;
    EXPECT_NO_THROW(missing = table.lookup(path));
    EXPECT_EQ(missing.status, AssetStatus::notFound);
    EXPECT_TRUE(missing.bytes.empty());
    EXPECT_FALSE(table.contains(path));
  }
}

TEST(AssetTable, StillServesAfterAMissingPath) {
  const AssetTable table(sampleAssets().packed());
  // read reports a miss as nullopt, and the miss leaves the table able to serve the next path.
  EXPECT_EQ(table.read("/assets/missing.webp"), std::nullopt);
  EXPECT_EQ(table.read("/assets/campaign.columnar"), R"({"rooms":{}})");
}

TEST(AssetTable, ReadsThroughTheWorldsAssetSource) {
  const AssetTable table(sampleAssets().packed());
  // Through the world::AssetSource interface, kBuiltInCampaignPath resolves to the sample's
  // campaign asset.
  const world::AssetSource& source = table;
  EXPECT_EQ(source.read(world::kBuiltInCampaignPath), R"({"rooms":{}})");
}

TEST(AssetTable, RefusesATableOutOfOrderOrWithAPathTwice) {
  const std::span<const PackedAsset> packed = sampleAssets().packed();
  // Reversing the entries breaks their order, and repeating the first entry holds a path twice;
  // both are refused while the table is being built.
  const std::vector<PackedAsset> reversed(packed.rbegin(), packed.rend());
  EXPECT_THROW(AssetTable{reversed}, Error);
  const std::vector<PackedAsset> twice{packed[0], packed[0]};
  EXPECT_THROW(AssetTable{twice}, Error);
}

TEST(AssetTable, ReportsCorruptBytesAsAnErrorNamingTheAsset) {
  const unsigned char garbage[] = {0xff, 0xff, 0xff, 0xff};
  // The last field claims 10 unpacked bytes. The table is built from these four bytes without
  // complaint, so the failure only shows when the asset is looked up.
  const PackedAsset corrupt{"/assets/broken.json", garbage, sizeof garbage, 10};
  const AssetTable table(std::span<const PackedAsset>(&corrupt, 1));
  try {
    table.lookup("/assets/broken.json");
    FAIL() << "expected an error";
  } catch (const Error& error) {
    // The message names the path, and the lower-level failure is kept as the error's cause.
    EXPECT_EQ(error.message(), "could not unpack the asset /assets/broken.json");
    EXPECT_NE(error.cause(), nullptr);
  }
}

TEST(AssetTable, RefusesBytesThatDoNotMatchTheRecordedSize) {
  const PackedAssetsFixture assets({{"/a.json", "12345"}});
  PackedAsset wrongSize = assets.packed()[0];
  // The five bytes unpack cleanly, but a recorded size of 4 or of 6 disagrees with them, and
  // either mismatch throws at lookup.
  wrongSize.originalSize = 4;
  EXPECT_THROW(AssetTable(std::span<const PackedAsset>(&wrongSize, 1)).lookup("/a.json"), Error);
  wrongSize.originalSize = 6;
  EXPECT_THROW(AssetTable(std::span<const PackedAsset>(&wrongSize, 1)).lookup("/a.json"), Error);
}

}  // namespace
}  // namespace twinnel::host
