/*
 * Feeds encoded PNG and WebP bytes from the image fixtures to loadSpriteImage and checks the
 * decoded RgbaImage pixel for pixel, including files that carry a colour profile and a grey PNG. A
 * failing input must throw an Error whose chain names the address first and the decoder's cause
 * second. The content type, not the bytes, picks the decoder: PNG bytes labelled as WebP fail as
 * not a WebP file.
 */
#include "render/image/sprite_image_loading.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "world/error.h"

namespace twinnel::render {
namespace {

using namespace image_fixtures;

void expectSamePixels(const RgbaImage& actual, const RgbaImage& expected) {
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  EXPECT_EQ(actual.pixels, expected.pixels);
}

TEST(SpriteImageLoading, DecodesAPngWithAProfileToItsExactPixels) {
  const Bytes plain = encodePng(samplePicture());
  // The iCCP chunk goes right after the first kPngHeaderLength bytes; the expected pixels are
  // those of the unprofiled picture, so the profile must leave them unchanged.
  const Bytes withProfile = insertedAt(plain, kPngHeaderLength, pngChunk("iCCP", profileData()));
  expectSamePixels(loadSpriteImage("sprites.png", withProfile, kPngContentType), samplePicture());
}

TEST(SpriteImageLoading, DecodesAnExtendedWebpWithAProfileToItsExactPixels) {
  const RgbaImage picture = samplePicture();
  const Bytes withProfile = webpFile({vp8xChunk(kWebpIccFlag | kWebpAlphaFlag, picture),
                                      riffChunk("ICCP", profileData()), losslessImageChunk(picture)});
  expectSamePixels(loadSpriteImage("sprites.webp", withProfile, kWebpContentType), picture);
}

TEST(SpriteImageLoading, ExpandsAGreyPngToOpaqueRgba) {
  const Bytes bytes = encodePngPixels(PNG_FORMAT_GRAY, 2, 1, Bytes{0, 77});
  const RgbaImage decoded = loadSpriteImage("grey.png", bytes, kPngContentType);
  EXPECT_EQ(decoded.at(0, 0), (Rgba{0, 0, 0, 255}));
  // The grey level 77 is copied into red, green and blue, and alpha is set to 255.
  EXPECT_EQ(decoded.at(1, 0), (Rgba{77, 77, 77, 255}));
}

struct UnloadableImage {
  std::string_view name;
  Bytes bytes;
  std::string_view contentType;
  std::string_view cause;
};

class SpriteImageLoadingFailure : public ::testing::TestWithParam<UnloadableImage> {};

TEST_P(SpriteImageLoadingFailure, NamesTheAddressAndKeepsTheCause) {
  try {
    loadSpriteImage("/assets/sprites", GetParam().bytes, GetParam().contentType);
    FAIL() << "loaded";
  } catch (const Error& error) {
    const std::vector<std::string> chain = errorChain(error);
    // Index 0 must be the loader's wrapping message and index 1 the underlying failure, so the
    // chain needs at least two entries.
    ASSERT_GE(chain.size(), 2u);
    EXPECT_EQ(chain[0], "failed to load spritesheet from /assets/sprites");
    EXPECT_TRUE(chain[1].starts_with(GetParam().cause)) << chain[1];
  }
}

// Copied short rather than resized: GCC 12 at -O1 takes the shrinking resize for a huge growth.
Bytes truncatedPng() {
  const Bytes whole = encodePng(samplePicture());
  return Bytes(whole.begin(), whole.end() - 20);
}

// A file whose chunks are whole but whose image data is not a valid picture.
Bytes pngWithBrokenImageData() {
  const Bytes plain = encodePng(samplePicture());
  // Keeps only the leading kPngHeaderLength bytes, then appends a 10-byte IDAT of 0xFF and an
  // empty IEND. The chunk framing stays whole, so the failure comes from decoding the image data.
  Bytes broken(plain.begin(), plain.begin() + kPngHeaderLength);
  for (const Bytes& chunk : {pngChunk("IDAT", Bytes(10, 0xFF)), pngChunk("IEND", {})}) {
    broken.insert(broken.end(), chunk.begin(), chunk.end());
  }
  return broken;
}

Bytes webpWithBrokenImageData() {
  return webpFile({riffChunk("VP8L", Bytes{0x2F, 0x02, 0x00, 0x04, 0x00, 0xFF, 0xFF})});
}

// BrokenWebpData checks only the prefix "cannot ", so any decoder message starting with it passes.
INSTANTIATE_TEST_SUITE_P(
    Images, SpriteImageLoadingFailure,
    ::testing::Values(
        UnloadableImage{"TruncatedPng", truncatedPng(), kPngContentType, "truncated PNG file"},
        UnloadableImage{"GarbagePng", Bytes(100, 0x00), kPngContentType, "not a PNG file"},
        UnloadableImage{"BrokenPngData", pngWithBrokenImageData(), kPngContentType, "cannot decode PNG"},
        UnloadableImage{"PngAsWebp", encodePng(samplePicture()), kWebpContentType, "not a WebP file"},
        UnloadableImage{"BrokenWebpData", webpWithBrokenImageData(), kWebpContentType, "cannot "},
        UnloadableImage{"UnknownType", encodePng(samplePicture()), "image/gif",
                        "unsupported image content type \"image/gif\""}),
    [](const ::testing::TestParamInfo<UnloadableImage>& testCase) { return std::string(testCase.param.name); });

TEST(LosslessWebpEncoding, RoundTripsEveryVisiblePixel) {
  // Encodes the sample losslessly and decodes it again; the whole pixel buffer must come back byte
  // for byte.
  expectSamePixels(decodeWebp(encodeLosslessWebp(samplePicture())), samplePicture());
}

}  // namespace
}  // namespace twinnel::render
