/*
 * Exercises the layers that turn a campaign JSON object into URL-safe text and back: base64url
 * encoding without padding, gzip with a cap on the decompressed size, the combined compressObject
 * and decompressObject pair, and parseUntrustedJson with its nesting limit. Failures are checked
 * through thrownChain, which lists an error's messages outermost first. That lets a test pin both
 * the wrapper decompressObject adds and the lower-level cause it keeps. transportOf packs chosen
 * raw bytes into the same gzip-then-base64url form, so rejection cases can reach each inner layer.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "campaign_test_support.h"
#include "world/campaign/base64url.h"
#include "world/campaign/bounded_json.h"
#include "world/campaign/gzip.h"
#include "world/campaign/transport.h"

namespace twinnel::world {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::campaignFixture;
using testing::thrownChain;

TEST(Base64Url, EncodesWithTheUrlAlphabetAndNoPadding) {
  EXPECT_EQ(encodeBase64Url(""), "");
  // One and two input bytes give two and three characters, with no '=' appended to fill the group
  // of four.
  EXPECT_EQ(encodeBase64Url("f"), "Zg");
  EXPECT_EQ(encodeBase64Url("fo"), "Zm8");
  EXPECT_EQ(encodeBase64Url("foo"), "Zm9v");
  // The expected text uses only '-' and '_', the two symbols where the URL alphabet differs from
  // standard base64, so a '+' or '/' in the output would fail here.
  EXPECT_EQ(encodeBase64Url("\xfb\xff\xbf"), "-_-_");
}

TEST(Base64Url, DecodesWithOrWithoutPadding) {
  EXPECT_EQ(decodeBase64Url("Zg"), "f");
  // Trailing padding is optional on input: "Zg" and "Zg==" decode to the same byte.
  EXPECT_EQ(decodeBase64Url("Zg=="), "f");
  EXPECT_EQ(decodeBase64Url("Zm8="), "fo");
  EXPECT_EQ(decodeBase64Url("-_-_"), "\xfb\xff\xbf");
}

TEST(Base64Url, RoundTripsEveryByte) {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  for (std::size_t length = 0; length < 5; ++length) {
    // Lengths 251 to 255 leave remainders 2, 0, 1, 2 and 0 modulo 3, so whole groups and both
    // short final groups are each round-tripped.
    EXPECT_EQ(decodeBase64Url(encodeBase64Url(bytes.substr(0, 251 + length))), bytes.substr(0, 251 + length));
  }
}

class Base64UrlRejects : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(Base64UrlRejects, Text) {
  EXPECT_THAT(thrownChain([] { (void)decodeBase64Url(GetParam().first); }), ElementsAre(GetParam().second));
}

// Each pair is an input text and the single message expected. '+' belongs to standard base64, not
// base64url, and a newline is not skipped. An '=' before the end of the text counts as a bad
// character. Three characters with one '=' cannot make a group of four. Five characters leave one
// spare character, which cannot hold a whole byte.
INSTANTIATE_TEST_SUITE_P(
    BadText, Base64UrlRejects,
    ::testing::Values(std::pair{"Zm+v", "invalid base64url character at position 2"},
                      std::pair{"Zm9v\n", "invalid base64url character at position 4"},
                      std::pair{"Z=g=", "invalid base64url character at position 1"},
                      std::pair{"Zg=", "base64url padding does not complete a group of four"},
                      std::pair{"Zm9vY", "base64url text has an impossible length"}));

// 100000 identical bytes compress to a short stream, and each check below damages it in one way.
// The cap is set one byte under the true size, the last four bytes are cut off, one byte is
// appended after the stream, or the input is not gzip at all.
TEST(Gzip, RoundTripsAndRefusesDamage) {
  const std::string text(100000, 'x');
  const std::string gzipped = gzipCompress(text);
  EXPECT_EQ(gzipDecompress(gzipped, text.size()), text);
  // A cap of exactly the decompressed size passes just above while one less fails, so output equal
  // to the limit is allowed.
  EXPECT_THAT(thrownChain([&] { (void)gzipDecompress(gzipped, text.size() - 1); }),
              ElementsAre("decompressed data exceeds 99999 bytes"));
  EXPECT_THAT(thrownChain([&] { (void)gzipDecompress(gzipped.substr(0, gzipped.size() - 4), text.size()); }),
              ElementsAre("gzip data is truncated"));
  EXPECT_THAT(thrownChain([&] { (void)gzipDecompress(gzipped + "x", text.size()); }),
              ElementsAre("unexpected data after the end of the gzip stream"));
  EXPECT_THAT(thrownChain([&] { (void)gzipDecompress("not gzip at all", text.size()); }),
              ElementsAre(HasSubstr("gzip data is damaged")));
}

TEST(DecompressObject, RoundTripsTheCompressedForm) {
  const nlohmann::json campaign = campaignFixture("worked_example.col1.json");
  const std::string text = compressObject(campaign);
  // The transport text must hold only URL-alphabet characters and no '=' padding.
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"), std::string::npos);
  EXPECT_EQ(decompressObject(text), campaign);
  // Padding is added up to the next multiple of four and must still decode. For example, a
  // 10-character text gets (4 - 2) % 4 = 2 signs, and a 12-character one gets none.
  EXPECT_EQ(decompressObject(text + std::string((4 - text.size() % 4) % 4, '=')), campaign);
}

TEST(DecompressObject, ReadsUnicodeText) {
  // A multi-byte UTF-8 character must survive the round trip unchanged.
  const nlohmann::json value = {{"label", "Dizerera Derorovudi \xe2\x98\x85"}};
  EXPECT_EQ(decompressObject(compressObject(value)), value);
}

std::string transportOf(const std::string& bytes) { return encodeBase64Url(gzipCompress(bytes)); }

// name becomes the generated test's suffix, and rootCause need only be a substring of the
// innermost message.
struct BadObjectCase {
  std::string name;
  std::string text;
  std::string rootCause;
};

class DecompressObjectRejects : public ::testing::TestWithParam<BadObjectCase> {};

TEST_P(DecompressObjectRejects, WithTheReasonAsCause) {
  const std::vector<std::string> chain = thrownChain([] { (void)decompressObject(GetParam().text); });
  // At least two messages are required, which shows the cause was wrapped rather than thrown on
  // its own.
  ASSERT_GE(chain.size(), 2u);
  EXPECT_EQ(chain.front(), "error decompressing object");
  EXPECT_THAT(chain.back(), HasSubstr(GetParam().rootCause));
}

// NotGzip is valid base64url of plain JSON. Truncated keeps only 20 characters, which is 15 bytes
// of a much longer stream. Empty decodes to no bytes and is reported as truncated gzip. Bomb is
// one byte over kMaxDecompressedBytes. The two deep cases exceed 256 levels by far, and 1e999 is
// beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    BadInput, DecompressObjectRejects,
    ::testing::Values(
        BadObjectCase{"NotBase64Url", "H4sI*AAA", "invalid base64url character at position 4"},
        BadObjectCase{"NotGzip", encodeBase64Url("{\"rooms\":{}}"), "gzip data is damaged"},
        BadObjectCase{"Truncated", transportOf(std::string(5000, ' ') + "{}").substr(0, 20), "gzip data is truncated"},
        BadObjectCase{"Empty", "", "gzip data is truncated"},
        BadObjectCase{"Bomb", transportOf(std::string(kMaxDecompressedBytes + 1, ' ')), "decompressed data exceeds"},
        BadObjectCase{"NotJson", transportOf("{rooms}"), "parse error"},
        BadObjectCase{"InvalidUtf8", transportOf("{\"a\":\"\xc3\x28\"}"), "ill-formed UTF-8"},
        BadObjectCase{"DeepArrays", transportOf(std::string(100000, '[') + std::string(100000, ']')),
                      "JSON is nested deeper than 256 levels"},
        BadObjectCase{"DeepObjects", transportOf([] {
                        // Builds 5000 nested objects, each keyed "a", around the innermost value
                        // 1, then closes them with 5000 braces.
                        std::string text;
                        for (int i = 0; i < 5000; ++i) text += "{\"a\":";
                        return text + "1" + std::string(5000, '}');
                      }()),
                      "JSON is nested deeper than 256 levels"},
        BadObjectCase{"HugeNumber", transportOf("[1e999]"), "number overflow"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(ParseUntrustedJson, AcceptsNestingUpToTheLimitAndBracketsInStrings) {
  // Exactly kMaxJsonDepth nested arrays parse, and wrapping them in one more array crosses the
  // limit and throws Error.
  const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_NO_THROW((void)parseUntrustedJson(deepest));
  EXPECT_THROW((void)parseUntrustedJson("[" + deepest + "]"), Error);
  // The string holds 1000 '[' and one escaped quote, 1001 characters in all, so brackets inside
  // strings must not count toward depth.
  const std::string brackets = "[\"" + std::string(1000, '[') + "\\\"\"]";
  EXPECT_EQ(parseUntrustedJson(brackets).at(0).get<std::string>().size(), 1001u);
}

}  // namespace
}  // namespace twinnel::world
