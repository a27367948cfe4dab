/*
 * Compares a drawn RGBA picture with a stored PNG reference, allowing a small tolerance. It uses a
 * whole-file byte reader and a per-pixel difference counter. The expectation first rewrites the
 * reference when the update variable is set, then reads it back. It stops at once when the
 * reference is missing or its size differs. Otherwise it counts the differing pixels and saves the
 * drawn picture to the temporary folder whenever any differ.
 */
#include "render_gl/reference_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "render/image/image_codecs.h"
#include "render/image/png_writing.h"

namespace twinnel::render {

namespace {

// A changed picture moves far more pixels than this.
constexpr int kToleratedPixels = 20;
// A channel counts as changed only when it moves by more than 8: 200 against 208 passes, 200
// against 209 does not.
constexpr int kToleratedChannelStep = 8;

// Reads the file's raw bytes; a file that cannot be opened yields an empty string, which the
// caller treats as "no reference".
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts pixels, not channels: the break leaves after the first channel over tolerance, so each
// pixel counts at most once. It walks the size of a only, so both images must have equal
// dimensions, which the caller asserts first.
int differingPixels(const RgbaImage& a, const RgbaImage& b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
    for (std::size_t channel = 0; channel < 4; ++channel) {
      if (std::abs(a.pixels[i + channel] - b.pixels[i + channel]) > kToleratedChannelStep) {
        ++differing;
        break;
      }
    }
  }
  return differing;
}

}  // namespace

void expectLooksAsReviewed(const RgbaImage& drawn, std::string_view name) {
  const std::filesystem::path reference =
      std::filesystem::path(TWINNEL_TEST_DATA) / "screenshots" / (std::string(name) + ".png");
  const std::filesystem::path actual = std::filesystem::temp_directory_path() / (std::string(name) + ".actual.png");
  // The reference is overwritten before it is read, so the comparison below runs against the
  // picture just written.
  if (std::getenv("TWINNEL_UPDATE_REFERENCES") != nullptr) writePngFile(reference, drawn);
  const std::string referenceBytes = fileText(reference);
  // Written before the assertion because ASSERT_FALSE returns from this function when it fails.
  if (referenceBytes.empty()) writePngFile(actual, drawn);
  ASSERT_FALSE(referenceBytes.empty()) << "no reference picture at " << reference << "; the picture drawn is at "
                                       << actual;
  const RgbaImage expected =
      decodePng({reinterpret_cast<const std::uint8_t*>(referenceBytes.data()), referenceBytes.size()});
  ASSERT_EQ(expected.width, drawn.width) << name;
  ASSERT_EQ(expected.height, drawn.height) << name;
  const int differing = differingPixels(expected, drawn);
  // Saved whenever any pixel differs, even if the count stays within tolerance.
  if (differing > 0) writePngFile(actual, drawn);
  EXPECT_LE(differing, kToleratedPixels) << name << " no longer looks as reviewed; see " << actual;
}

}  // namespace twinnel::render
