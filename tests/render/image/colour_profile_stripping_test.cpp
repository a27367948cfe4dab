/*
 * Tests stripPngColourProfiles and stripWebpColourProfiles on files built in memory. Profile
 * chunks inserted into an encoded file must be removed exactly, and files without profiles must
 * come back byte for byte. Malformed input must throw an Error whose message starts with an
 * expected prefix.
 */
#include "render/image/colour_profile_stripping.h"

#include <string>

#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "world/error.h"

namespace twinnel::render {
namespace {

using namespace image_fixtures;

TEST(PngProfileStripping, RemovesEveryIccpChunkAndKeepsTheRestExactly) {
  const Bytes plain = encodePng(samplePicture());
  const Bytes profile = pngChunk("iCCP", profileData());
  // The inner insert goes before the final 12-byte chunk and the outer one after the header;
  // inserting near the end first keeps plain.size() - 12 pointing at that final chunk.
  const Bytes withProfiles = insertedAt(insertedAt(plain, plain.size() - 12, profile), kPngHeaderLength, profile);
  ASSERT_NE(withProfiles, plain);
  EXPECT_EQ(stripPngColourProfiles(withProfiles), plain);
}

TEST(PngProfileStripping, KeepsAFileWithoutProfileByteForByte) {
  Bytes withTrailer = encodePng(samplePicture());
  // A byte after the last chunk is kept, not rejected.
  withTrailer.push_back(0x42);
  EXPECT_EQ(stripPngColourProfiles(withTrailer), withTrailer);
}

TEST(WebpProfileStripping, RemovesEveryIccpChunkRewritesTheLengthAndClearsTheProfileFlag) {
  const RgbaImage picture = samplePicture();
  const Bytes profile = riffChunk("ICCP", profileData());
  const Bytes withProfiles = webpFile({vp8xChunk(kWebpIccFlag | kWebpAlphaFlag, picture), profile,
                                       losslessImageChunk(picture), profile});
  // Two ICCP chunks, one before and one after the image, must both go; the VP8X flags lose the ICC
  // bit but keep alpha.
  const Bytes stripped = stripWebpColourProfiles(withProfiles);
  EXPECT_EQ(stripped, webpFile({vp8xChunk(kWebpAlphaFlag, picture), losslessImageChunk(picture)}));
  // Bytes 4 to 7 hold the little-endian RIFF length, which counts everything after the 8-byte RIFF
  // header.
  const std::size_t riffLength = stripped[4] | (stripped[5] << 8) | (stripped[6] << 16) | (stripped[7] << 24);
  EXPECT_EQ(riffLength, stripped.size() - 8);
}

TEST(WebpProfileStripping, KeepsAFileWithoutProfileByteForByte) {
  const RgbaImage picture = samplePicture();
  const Bytes simple = encodeLosslessWebp(picture);
  EXPECT_EQ(stripWebpColourProfiles(simple), simple);
  // The ICC flag without any ICCP chunk is left as it is.
  const Bytes flaggedOnly = webpFile({vp8xChunk(kWebpIccFlag, picture), losslessImageChunk(picture)});
  EXPECT_EQ(stripWebpColourProfiles(flaggedOnly), flaggedOnly);
}

struct MalformedFile {
  std::string_view name;
  Bytes bytes;
  std::string_view messageStart;
};

// Keeps the first `length` bytes; cutShort below instead drops `removed` bytes from the end.
Bytes cutTo(Bytes bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

Bytes cutShort(Bytes bytes, std::size_t removed) { return cutTo(bytes, bytes.size() - removed); }

// Overwrites the RIFF length with one small value so the body seems to end early.
Bytes withRiffLength(Bytes bytes, std::uint8_t lowByte) {
  bytes[4] = lowByte;
  bytes[5] = bytes[6] = bytes[7] = 0;
  return bytes;
}

class PngProfileStrippingFailure : public ::testing::TestWithParam<MalformedFile> {};

TEST_P(PngProfileStrippingFailure, Explains) {
  try {
    stripPngColourProfiles(GetParam().bytes);
    FAIL() << "stripped";
  } catch (const Error& error) {
    EXPECT_TRUE(error.message().starts_with(GetParam().messageStart)) << error.message();
  }
}

// SignatureOnly ends right after the 8-byte signature. CutInAProfile keeps 17 bytes of the profile
// chunk at byte 33: its 8-byte header and 9 data bytes, but not its 4-byte CRC.
INSTANTIATE_TEST_SUITE_P(
    Files, PngProfileStrippingFailure,
    ::testing::Values(
        MalformedFile{"Empty", {}, "not a PNG file"},
        MalformedFile{"Garbage", Bytes(64, 0x5A), "not a PNG file"},
        MalformedFile{"SignatureOnly", cutTo(encodePng(samplePicture()), 8),
                      "truncated PNG file: chunk header at byte 8"},
        MalformedFile{"CutInTheLastChunk", cutShort(encodePng(samplePicture()), 1),
                      "truncated PNG file: chunk header"},
        MalformedFile{"CutInAProfile",
                      cutTo(insertedAt(encodePng(samplePicture()), kPngHeaderLength, pngChunk("iCCP", profileData())),
                            kPngHeaderLength + 17),
                      "truncated PNG file: chunk at byte 33 needs 9 data bytes"}),
    [](const ::testing::TestParamInfo<MalformedFile>& testCase) { return std::string(testCase.param.name); });

class WebpProfileStrippingFailure : public ::testing::TestWithParam<MalformedFile> {};

TEST_P(WebpProfileStrippingFailure, Explains) {
  try {
    stripWebpColourProfiles(GetParam().bytes);
    FAIL() << "stripped";
  } catch (const Error& error) {
    EXPECT_TRUE(error.message().starts_with(GetParam().messageStart)) << error.message();
  }
}

// A RIFF length of 10 leaves 6 bytes after "WEBP", too few for the chunk header at byte 12; a
// length of 14 leaves room for the header but cuts its data.
INSTANTIATE_TEST_SUITE_P(
    Files, WebpProfileStrippingFailure,
    ::testing::Values(
        MalformedFile{"Empty", {}, "not a WebP file"},
        MalformedFile{"NotWebp", encodePng(samplePicture()), "not a WebP file"},
        MalformedFile{"LongerThanTheFile", cutShort(encodeLosslessWebp(samplePicture()), 2),
                      "truncated WebP file: the RIFF header promises"},
        MalformedFile{"ChunkHeaderCut", withRiffLength(encodeLosslessWebp(samplePicture()), 10),
                      "truncated WebP file: chunk header at byte 12"},
        MalformedFile{"ChunkDataCut", withRiffLength(encodeLosslessWebp(samplePicture()), 14),
                      "truncated WebP file: chunk at byte 12 needs"},
        // The nine profile bytes need a pad byte, which the RIFF length leaves out.
        MalformedFile{"ProfileWithoutItsPad", withRiffLength(webpFile({riffChunk("ICCP", profileData())}), 21),
                      "truncated WebP file: chunk at byte 12 needs 10 data bytes"}),
    [](const ::testing::TestParamInfo<MalformedFile>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace twinnel::render
