#pragma once

#include <string>
#include <string_view>

#include "app/markdown/float_area.h"
#include "app/markdown/markdown_layout.h"

namespace twinnel::app::markdown {

// What every part of one page's layout shares: how to measure and colour, and what is set so far.
struct PageContext {
  const render::BitmapFont& font;
  const MarkdownStyle& style;
  const SpriteSizeLookup& spriteSizes;
  FloatArea floats;
  PageLayout page;
};

// The width of UTF-8 text in the game font. A non-breaking space is as wide as a space.
int measureText(const render::BitmapFont& font, std::string_view text);

// The text as the font draws it: non-breaking spaces, which it has no glyph for, become spaces
// and tabs four spaces.
std::string drawableText(std::string_view text);

// The sprite a page names, the size it is drawn at, and whether the sheet lacks it.
PlacedSprite sizedSprite(const PageContext& context, const std::string& texture);

}  // namespace twinnel::app::markdown
