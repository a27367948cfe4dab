/*
 * Helpers that every part of a page's layout shares: measuring UTF-8 text in the game font,
 * rewriting it into characters the font can draw, and sizing a named sprite with a fallback when
 * the sheet lacks it. measureText and drawableText treat tabs and non-breaking spaces alike, so a
 * measured width matches what is drawn.
 */
#include "app/markdown/page_context.h"

#include "render/text/utf8_code_points.h"

namespace twinnel::app::markdown {

namespace {

constexpr char32_t kNoBreakSpace = U'\u00A0';
constexpr std::string_view kNoBreakSpaceUtf8 = "\xC2\xA0";
constexpr std::string_view kTabAsSpaces = "    ";

}  // namespace

int measureText(const render::BitmapFont& font, std::string_view text) {
  int width = 0;
  const int spaceAdvance = font.glyphFor(U' ').advance();
  // A tab counts four space advances; with an advance of 8, a tab adds 32, the width of the four
  // spaces drawableText writes for it.
  render::forEachCodePoint(text, [&](char32_t character) {
    if (character == U'\t') {
      width += static_cast<int>(kTabAsSpaces.size()) * spaceAdvance;
    } else {
      width += character == kNoBreakSpace ? spaceAdvance : font.glyphFor(character).advance();
    }
  });
  return width;
}

std::string drawableText(std::string_view text) {
  std::string drawable;
  drawable.reserve(text.size());
  for (std::size_t position = 0; position < text.size(); ++position) {
    // Matches the two-byte UTF-8 form of U+00A0 and skips its second byte, so one space replaces
    // both; other bytes are copied one at a time, so multibyte letters pass through whole.
    if (text.substr(position).starts_with(kNoBreakSpaceUtf8)) {
      drawable += ' ';
      ++position;
    } else if (text[position] == '\t') {
      drawable += kTabAsSpaces;
    } else {
      drawable += text[position];
    }
  }
  return drawable;
}

PlacedSprite sizedSprite(const PageContext& context, const std::string& texture) {
  PlacedSprite sprite{.texture = texture, .twoTone = context.style.twoToneSprites};
  std::optional<SpriteSize> size = context.spriteSizes(texture);
  if (!size) {
    sprite.missing = true;
    // A missing texture takes the size of the missing-sprite class, and when even that is absent
    // the value_or below gives a square of kMissingSpriteSizePx.
    size = context.spriteSizes(kMissingSpriteClass);
  }
  const SpriteSize drawn = size.value_or(SpriteSize{kMissingSpriteSizePx, kMissingSpriteSizePx});
  sprite.width = drawn.width;
  sprite.height = drawn.height;
  return sprite;
}

}  // namespace twinnel::app::markdown
