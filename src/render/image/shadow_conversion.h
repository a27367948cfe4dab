#pragma once

#include <span>

#include "render/image/rgba_image.h"

namespace twinnel::render {

// A rectangle of pixels in a picture.
struct ImageRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend auto operator<=>(const ImageRect&, const ImageRect&) = default;
};

// Shadow art is drawn red on transparent and used as black of graded transparency: every pixel
// of each rectangle becomes black with alpha = alpha × (1 − red / 255), rounded. A rectangle
// listed more than once is converted once. The result has no red, so pixels where rectangles
// overlap come out as if converted once too.
// Fails with a twinnel::Error when a rectangle reaches outside the picture.
void convertShadowRectangles(RgbaImage& image, std::span<const ImageRect> rectangles);

}  // namespace twinnel::render
