/*
 * Writes a small RgbaImage with writePngFile, reads it back through libpng's simplified API and
 * compares the bytes, then checks that a pixel buffer of the wrong length or an unwritable path
 * throws Error.
 */
#include "render/image/png_writing.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <vector>

#include "world/error.h"

namespace twinnel::render {
namespace {

TEST(PngWriting, WritesEveryPixelTopRowFirstWithItsAlpha) {
  RgbaImage image(2, 2);
  image.set(0, 0, {0, 0, 255, 255});
  image.set(1, 1, {255, 0, 0, 128});
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "twinnel-png-writing-test.png";
  writePngFile(file, image);

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&png, file.c_str())) << png.message;
  png.format = PNG_FORMAT_RGBA;
  // Setting PNG_FORMAT_RGBA before sizing makes the buffer 2 × 2 × 4 = 16 bytes, the same layout
  // as image.pixels.
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
  ASSERT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) << png.message;
  // The file is removed before the expectations, so a mismatch does not leave it behind.
  std::filesystem::remove(file);

  EXPECT_EQ(png.width, 2u);
  EXPECT_EQ(png.height, 2u);
  EXPECT_EQ(pixels, image.pixels);
}

TEST(PngWriting, RefusesPixelsThatDoNotMatchTheSize) {
  RgbaImage image(2, 2);
  image.pixels.resize(3);
  EXPECT_THROW(writePngFile(std::filesystem::temp_directory_path() / "twinnel-never.png", image), Error);
}

TEST(PngWriting, ReportsAFileItCannotWrite) {
  EXPECT_THROW(writePngFile("/nonexistent-directory/shot.png", RgbaImage(1, 1)), Error);
}

}  // namespace
}  // namespace twinnel::render
