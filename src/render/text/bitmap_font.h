#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "render/image/rgba_image.h"

namespace twinnel::render {

// A text line is drawn into a canvas this high with its baseline at kTextBaselineY; glyphs ink
// only the rows above the last, which the text sprite's area leaves out anyway.
inline constexpr int kTextCanvasHeight = 10;
inline constexpr int kTextBaselineY = 8;
inline constexpr int kGlyphRows = kTextCanvasHeight - 1;
inline constexpr int kMaxGlyphWidth = 16;

// One character's pixels: bit x of rows[y] is the ink at column x, row y of the text canvas.
struct Glyph {
  int width = 0;
  std::array<std::uint16_t, kGlyphRows> rows{};

  // Every glyph is followed by one blank column.
  int advance() const { return width + 1; }
  bool inkAt(int x, int y) const { return ((rows[y] >> x) & 1u) != 0; }
};

// A one-bit proportional font. Characters it lacks are drawn with its replacement glyph
// (U+FFFD), so every text has a width and a picture and a missing glyph is visible.
class BitmapFont {
 public:
  // Fails when `glyphs` has no replacement glyph.
  explicit BitmapFont(std::unordered_map<char32_t, Glyph> glyphs);

  bool hasGlyph(char32_t character) const { return glyphs_.contains(character); }
  const Glyph& glyphFor(char32_t character) const;

  // The width in pixels of UTF-8 `text`, the sum of its glyphs' advances.
  int measure(std::string_view text) const;
  // `text` in white on a transparent canvas of measure(text) × kTextCanvasHeight pixels, drawn
  // from x 0 with its baseline at kTextBaselineY.
  RgbaImage rasterise(std::string_view text) const;

 private:
  std::unordered_map<char32_t, Glyph> glyphs_;
  Glyph replacement_;
};

}  // namespace twinnel::render
