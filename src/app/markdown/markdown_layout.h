#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/markdown/layout_metrics.h"
#include "app/markdown/markdown_style.h"
#include "app/markdown/markdown_tree.h"
#include "render/text/bitmap_font.h"

namespace twinnel::app::markdown {

struct SpriteSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const SpriteSize&, const SpriteSize&) = default;
};

// The size a menu sprite class ("texture-…", "texture-animated-…") is drawn at; none for a
// class the sheet does not have.
using SpriteSizeLookup = std::function<std::optional<SpriteSize>(std::string_view textureClass)>;

// A piece of one line of text, drawn in the game font with its top left corner at (x, y).
struct PlacedText {
  int x = 0;
  int y = 0;
  int width = 0;
  std::string text{};
  std::string_view colour{};
  bool doubleHeight = false;
  std::optional<std::size_t> link{};  // of the page's link addresses, the one a click on it opens
};

struct PlacedSprite {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string texture;   // the class the page names
  bool missing = false;  // the sheet lacks it: draw kMissingSpriteClass instead, and report it
  bool twoTone = false;
};

// A filled rectangle: a rule, or the ground behind code.
struct PlacedBar {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string_view colour;
};

struct PageLayout {
  int width = 0;  // the width asked for, or more where code lines or list numbers are wider
  int height = 0;
  std::vector<PlacedBar> bars;  // drawn first, under the rest
  std::vector<PlacedText> texts;
  std::vector<PlacedSprite> sprites;
  std::vector<std::string> links;  // the addresses of the page's links, each once
};

// Sets a page `width` emulated pixels wide in the game font:
// - level-1 and level-2 headings in double height, clear of floated sprites, a block above the
//   text below them; other headings at normal height with a block above and below;
// - paragraphs with a block between them; runs coloured by the style (code runs on their own
//   ground);
// - list items clear of floated sprites behind a bullet or their number, a block apart;
// - quotes clear of floated sprites behind "> ", in the quote colour;
// - rules and code blocks (with a block of padding) clear of floated sprites across the page;
// - images as sprites floated left or right with a block of margin towards the text and below,
//   or standing in the line; a texture the sheet lacks draws its missing-frame picture.
// Text wraps at spaces; a word wider than the whole width breaks between letters. Code lines,
// and on a page too narrow for them list numbers, widen the page; a sprite or a letter wider
// than the page itself overhangs it.
PageLayout layoutMarkdown(const Document& document, int width, const render::BitmapFont& font,
                          const MarkdownStyle& style, const SpriteSizeLookup& spriteSizes);

}  // namespace twinnel::app::markdown
