/*
 * Tests writePng, which takes an image stored bottom row first and writes it to a file. The
 * written file is read back with libpng's simplified API, which checks that the PNG comes out top
 * row first. It also checks that writePng refuses pixel data whose length does not match the size,
 * and that it reports a path it cannot write.
 */
#include "host/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "world/error.h"

namespace twinnel::host {
namespace {

TEST(PngWriter, WritesTheTopRowFirst) {
  // Two rows stored bottom-up: the bottom row red, the top row blue.
  const BottomUpRgbImage image{2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255}};
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "twinnel-png-writer-test.png";
  writePng(file, image);

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&png, file.c_str())) << png.message;
  // The format must be set before PNG_IMAGE_SIZE, because the buffer size depends on it: 3 bytes
  // per pixel with no alpha.
  png.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> topDown(PNG_IMAGE_SIZE(png));
  ASSERT_TRUE(png_image_finish_read(&png, nullptr, topDown.data(), 0, nullptr)) << png.message;
  // The file is removed before the checks on its content.
  std::filesystem::remove(file);

  EXPECT_EQ(png.width, 2u);
  EXPECT_EQ(png.height, 2u);
  // Read top-down, the blue row comes first.
  EXPECT_EQ(topDown, (std::vector<unsigned char>{0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0}));
}

TEST(PngWriter, RefusesPixelsThatDoNotMatchTheSize) {
  // Three bytes cannot fill the 12 that a 2 × 2 image needs.
  EXPECT_THROW(writePng(std::filesystem::temp_directory_path() / "twinnel-never.png",
                        BottomUpRgbImage{2, 2, {1, 2, 3}}),
               Error);
}

TEST(PngWriter, ReportsAFileItCannotWrite) {
  EXPECT_THROW(writePng("/nonexistent-directory/shot.png", BottomUpRgbImage{1, 1, {1, 2, 3}}),
               Error);
}

}  // namespace
}  // namespace twinnel::host
