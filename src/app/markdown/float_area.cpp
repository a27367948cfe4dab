/*
 * Keeps the floated sprites of one page as boxes that include their margins, and answers where
 * text and new sprites fit beside them. freeSpan and nextFloatEnd consider only the floats
 * overlapping a vertical band. place uses them to step down from float bottom to float bottom
 * until a box fits, then records it. clearedY and spritesBottom give the y below all floats.
 */
#include "app/markdown/float_area.h"

#include <algorithm>

#include "app/markdown/layout_metrics.h"

namespace twinnel::app::markdown {

Span FloatArea::freeSpan(Span area, int y, int height) const {
  Span span = area;
  for (const Float& placed : floats_) {
    // Half-open test: a float ending exactly at y, or starting at y + height, is not beside the
    // box.
    if (placed.top >= y + height || placed.bottom <= y) continue;
    if (placed.side == SpritePlacement::floatLeft) {
      span.left = std::max(span.left, placed.right);
    } else {
      span.right = std::min(span.right, placed.left);
    }
  }
  return span;
}

std::optional<int> FloatArea::nextFloatEnd(int y, int height) const {
  std::optional<int> nearest;
  for (const Float& placed : floats_) {
    if (placed.top >= y + height || placed.bottom <= y) continue;
    nearest = std::min(nearest.value_or(placed.bottom), placed.bottom);
  }
  return nearest;
}

PixelPoint FloatArea::place(SpritePlacement side, int width, int height, Span area, int y, bool clearRight) {
  const int boxWidth = width + kBlockPx;
  const int boxHeight = height + kBlockPx;
  for (const Float& placed : floats_) {
    // y is raised to the top of each earlier float, so no sprite is placed above one placed before
    // it.
    y = std::max(y, placed.top);
    if (clearRight && placed.side == SpritePlacement::floatRight) y = std::max(y, placed.bottom);
  }
  Span span = freeSpan(area, y, boxHeight);
  while (span.width() < boxWidth) {
    const std::optional<int> below = nextFloatEnd(y, boxHeight);
    if (!below) break;  // wider than the area itself: it overhangs
    y = *below;
    span = freeSpan(area, y, boxHeight);
  }
  Float placed{.side = side, .top = y, .bottom = y + boxHeight};
  if (side == SpritePlacement::floatRight) {
    // Against the right edge, but never left of span.left: in span 0 to 100 a 40 wide box starts
    // at 60, and a box too wide starts at 0 and overhangs.
    placed.left = std::max(span.left, span.right - boxWidth);
    placed.right = placed.left + boxWidth;
    floats_.push_back(placed);
    // A right float's margin lies on its left, toward the text, so the sprite starts one block in.
    return {placed.left + kBlockPx, y};
  }
  placed.left = span.left;
  placed.right = span.left + boxWidth;
  floats_.push_back(placed);
  return {placed.left, y};
}

int FloatArea::clearedY(int y) const {
  for (const Float& placed : floats_) y = std::max(y, placed.bottom);
  return y;
}

int FloatArea::spritesBottom() const {
  int bottom = 0;
  for (const Float& placed : floats_) bottom = std::max(bottom, placed.bottom - kBlockPx);
  return bottom;
}

}  // namespace twinnel::app::markdown
