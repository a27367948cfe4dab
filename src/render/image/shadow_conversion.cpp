/*
 * Turns red-on-transparent shadow art into black with graded alpha, in place, inside a list of
 * rectangles. The list is deduplicated by sorting and unique, every rectangle is checked against
 * the picture before any pixel changes, and only then is each one converted.
 */
#include "render/image/shadow_conversion.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "world/error.h"

namespace twinnel::render {

namespace {

void requireInside(const RgbaImage& image, const ImageRect& rect) {
  // Written as x > width − w rather than x + w > width so the sum cannot overflow; a zero-size
  // rectangle lying on the right or bottom edge passes.
  if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 ||
      rect.x > image.width - rect.width || rect.y > image.height - rect.height) {
    throw Error("shadow rectangle (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
                std::to_string(rect.width) + " × " + std::to_string(rect.height) +
                ") reaches outside the " + std::to_string(image.width) + " × " +
                std::to_string(image.height) + " image");
  }
}

void convertToShadow(RgbaImage& image, const ImageRect& rect) {
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      const Rgba source = image.at(x, y);
      // An exact half cannot occur, as 255 is odd, so adding half the divisor rounds to nearest.
      const int alpha = (source.a * (255 - source.r) + 127) / 255;
      // The result never exceeds 255: red 128 and alpha 200 give (200 × 127 + 127) / 255 = 100,
      // and red 0 with alpha 255 gives 255.
      image.set(x, y, {0, 0, 0, static_cast<std::uint8_t>(alpha)});
    }
  }
}

}  // namespace

void convertShadowRectangles(RgbaImage& image, std::span<const ImageRect> rectangles) {
  // Shadow frames often share a rectangle; each is converted once.
  std::vector<ImageRect> distinct(rectangles.begin(), rectangles.end());
  // The defaulted comparison puts equal rectangles side by side, which unique needs to drop them.
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  // Checking them all first means a bad rectangle throws before the picture is partly converted.
  for (const ImageRect& rect : distinct) requireInside(image, rect);
  for (const ImageRect& rect : distinct) convertToShadow(image, rect);
}

}  // namespace twinnel::render
