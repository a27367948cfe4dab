#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "app/markdown/markdown_tree.h"

namespace twinnel::app::markdown {

// A horizontal stretch of the page, from `left` up to but not including `right`.
struct Span {
  int left = 0;
  int right = 0;
  int width() const { return right - left; }
};

struct PixelPoint {
  int x = 0;
  int y = 0;
};

// The sprites floated at the sides of a page, which text and later sprites flow around. Each
// keeps a margin of one block on the side facing the text and below it. Sprites never float
// higher than one floated before them, as on a printed page.
class FloatArea {
 public:
  // A page floats at most this many sprites; more would only slow the layout of a page that
  // nobody could read anyway.
  static constexpr std::size_t kMaxFloats = 64;

  bool hasRoomFor(std::size_t count) const { return floats_.size() + count <= kMaxFloats; }

  // What is left of `area` beside the floats for a box from y down to y + height.
  Span freeSpan(Span area, int y, int height) const;

  // The nearest y below `y` at which a float beside a box from y down to y + height ends; none
  // when no float is beside it.
  std::optional<int> nextFloatEnd(int y, int height) const;

  // Where a sprite of this size goes within `area`, no higher than `y`: the first place with
  // room for it and its margin, at the side it floats to. `clearRight` keeps it below every
  // sprite floated right. The sprite is recorded, so the place is taken.
  PixelPoint place(SpritePlacement side, int width, int height, Span area, int y, bool clearRight);

  // The first y at or below `y` that is clear of every float and its margin.
  int clearedY(int y) const;
  // The bottom of the lowest floated sprite, without its margin; 0 without floats.
  int spritesBottom() const;

 private:
  struct Float {
    SpritePlacement side = SpritePlacement::floatLeft;
    int left = 0;  // of the sprite with its margin
    int top = 0;
    int right = 0;
    int bottom = 0;
  };

  std::vector<Float> floats_;
};

}  // namespace twinnel::app::markdown
