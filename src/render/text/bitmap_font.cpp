/*
 * Measures and draws UTF-8 text with a one-bit font, drawing the replacement glyph for any code
 * point the font lacks. measure and rasterise walk the text with the same forEachCodePoint and
 * advance, so the canvas is exactly as wide as measure says.
 */
#include "render/text/bitmap_font.h"

#include <utility>

#include "render/text/utf8_code_points.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

const Glyph& requireReplacementGlyph(const std::unordered_map<char32_t, Glyph>& glyphs) {
  const auto found = glyphs.find(kReplacementCharacter);
  if (found == glyphs.end()) throw Error("font has no replacement glyph U+FFFD");
  return found->second;
}

}  // namespace

BitmapFont::BitmapFont(std::unordered_map<char32_t, Glyph> glyphs)
    : glyphs_(std::move(glyphs)), replacement_(requireReplacementGlyph(glyphs_)) {}

const Glyph& BitmapFont::glyphFor(char32_t character) const {
  const auto found = glyphs_.find(character);
  return found == glyphs_.end() ? replacement_ : found->second;
}

int BitmapFont::measure(std::string_view text) const {
  int width = 0;
  forEachCodePoint(text, [&](char32_t character) { width += glyphFor(character).advance(); });
  return width;
}

RgbaImage BitmapFont::rasterise(std::string_view text) const {
  // Empty text gives a canvas zero pixels wide.
  RgbaImage canvas(measure(text), kTextCanvasHeight);
  int penX = 0;
  forEachCodePoint(text, [&](char32_t character) {
    const Glyph& glyph = glyphFor(character);
    // Only kGlyphRows rows are inked; the canvas's last row stays transparent.
    for (int y = 0; y < kGlyphRows; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        if (glyph.inkAt(x, y)) canvas.set(penX + x, y, {255, 255, 255, 255});
      }
    }
    // The advance adds one blank column per glyph, so glyphs 3 and 4 wide measure 9.
    penX += glyph.advance();
  });
  return canvas;
}

}  // namespace twinnel::render
