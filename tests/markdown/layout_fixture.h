#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "app/markdown/markdown_layout.h"
#include "app/markdown/markdown_parser.h"
#include "render/text/game_font_fixture.h"

namespace twinnel::app::markdown {

// A small made-up sheet: a fish, a crate and the missing-frame picture.
inline std::optional<SpriteSize> testSheetSpriteSize(std::string_view textureClass) {
  if (textureClass == "texture-fish" || textureClass == kMissingSpriteClass) return SpriteSize{24, 24};
  if (textureClass == "texture-crate") return SpriteSize{32, 28};
  return std::nullopt;
}

inline PageLayout layOutForTest(std::string_view markdown, int width,
                                const MarkdownStyle& style = markdownStyleFor(MarkdownTheme::colourised)) {
  return layoutMarkdown(parseMarkdown(markdown), width, render::testGameFont(), style, testSheetSpriteSize);
}

inline int widthInGameFont(std::string_view text) { return render::testGameFont().measure(text); }

// The first piece of text that begins so; fails the test when there is none.
inline PlacedText placedTextStartingWith(const PageLayout& page, std::string_view start) {
  for (const PlacedText& text : page.texts) {
    if (text.text.starts_with(start)) return text;
  }
  ADD_FAILURE() << "no text starts with \"" << start << "\"";
  return {};
}

}  // namespace twinnel::app::markdown
