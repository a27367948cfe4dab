/*
 * Tests the packing step that compresses assets and generates a C++ source file for the asset
 * table. Compression is checked by a round trip through the host's Brotli decoder, and by its
 * ratio on repetitive input. Asset arguments of the form key=file are split and validated. The
 * generated source is searched for exact text: its entry lines, its byte arrays and how they wrap,
 * and the final span.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "host/brotli_decode.h"
#include "pack_assets/asset_compression.h"
#include "pack_assets/asset_table_source.h"

namespace twinnel::pack_assets {
namespace {

std::vector<unsigned char> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// The original size is passed because decompressBrotli is given the expected output size.
std::string decompressed(const std::vector<unsigned char>& compressed, std::size_t size) {
  return host::decompressBrotli(compressed, size);
}

TEST(PackAssets, CompressedAssetsDecompressToTheOriginal) {
  std::string binary;
  // 70000 bytes of a repeating numeric pattern, giving input that is not text.
  for (int i = 0; i < 70000; ++i) binary += static_cast<char>((i * 7919) % 256);
  // The empty string is included so a zero-length asset round-trips as well.
  for (const std::string& original : {std::string(), std::string("{}"), binary}) {
    const std::vector<unsigned char> compressed = compressAsset(bytesOf(original));
    EXPECT_EQ(decompressed(compressed, original.size()), original);
  }
}

TEST(PackAssets, CompressesRepetitiveText) {
  const std::string rooms(100000, 'r');
  // 100000 copies of one character must compress below 1000 bytes, a ratio of at least 100 to 1.
  EXPECT_LT(compressAsset(bytesOf(rooms)).size(), rooms.size() / 100);
}

struct ArgumentCase {
  const char* argument;
  const char* key;
  const char* file;
};

// Only the first '=' separates key from file, so a file path may itself contain '='.
TEST(PackAssets, SplitsKeyAndFileAtTheFirstEqualsSign) {
  const ArgumentCase cases[] = {
      {"/assets/campaign.columnar=/tmp/campaign.columnar", "/assets/campaign.columnar",
       "/tmp/campaign.columnar"},
      {"/a.json=dir/with=sign.json", "/a.json", "dir/with=sign.json"},
  };
  for (const ArgumentCase& c : cases) {
    const AssetArgument parsed = parseAssetArgument(c.argument);
    EXPECT_EQ(parsed.key, c.key);
    EXPECT_EQ(parsed.file, c.file);
  }
}

TEST(PackAssets, RefusesMalformedArguments) {
  // Refused in turn: no '=', an empty file, an empty key, a key without a leading '/', a bare '/',
  // and keys containing a space, a quote or a backslash.
  for (const char* argument : {"no-equals-sign", "/a.json=", "=file", "relative.json=file",
                               "/=file", "/with space.json=file", "/quote\".json=file",
                               "/back\\slash.json=file"}) {
    SCOPED_TRACE(argument);
    EXPECT_THROW(parseAssetArgument(argument), std::runtime_error);
  }
}

TEST(PackAssets, WritesTheEntriesSortedByKey) {
  // The entries are given out of order, each with its bytes and original size. The generated array
  // numbers follow the sorted order, so /a.png becomes kAsset0.
  std::vector<PackedEntry> entries{{"/b.json", {1, 2}, 7}, {"/a.png", {0xab}, 3}};
  const std::string source = renderAssetTableSource(entries);
  const std::size_t a = source.find("{\"/a.png\", kAsset0, sizeof kAsset0, 3}");
  const std::size_t b = source.find("{\"/b.json\", kAsset1, sizeof kAsset1, 7}");
  ASSERT_NE(a, std::string::npos) << source;
  ASSERT_NE(b, std::string::npos) << source;
  // Bytes are written as two-digit lowercase hex, each followed by a comma, and each array body
  // ends with a newline.
  EXPECT_NE(source.find("const unsigned char kAsset0[] = {\n0xab,\n};"), std::string::npos);
  EXPECT_NE(source.find("const unsigned char kAsset1[] = {\n0x01,0x02,\n};"), std::string::npos);
  EXPECT_NE(source.find("const std::span<const PackedAsset> kPackedAssets{kEntries};"),
            std::string::npos);
}

TEST(PackAssets, PutsManyBytesOnEachLine) {
  // 48 bytes become exactly two lines of 24.
  const std::string source =
      renderAssetTableSource({{"/big.bin", std::vector<unsigned char>(48, 0x5a), 48}});
  std::string expectedLine;
  for (int i = 0; i < 24; ++i) expectedLine += "0x5a,";
  EXPECT_NE(source.find(expectedLine + "\n" + expectedLine + "\n};"), std::string::npos);
}

// Both a duplicate key and an empty entry list are refused instead of producing a source file.
TEST(PackAssets, RefusesAKeyGivenTwiceAndAnEmptyTable) {
  EXPECT_THROW(renderAssetTableSource({{"/a.json", {1}, 1}, {"/a.json", {2}, 1}}),
               std::runtime_error);
  EXPECT_THROW(renderAssetTableSource({}), std::runtime_error);
}

}  // namespace
}  // namespace twinnel::pack_assets
