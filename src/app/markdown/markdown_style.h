#pragma once

#include <string_view>

#include "render/sprites/sprite_option.h"

namespace twinnel::app::markdown {

// The three looks of every dialog, which follow the skin.
enum class MarkdownTheme { colourised, uncolourised, mirel };

// Mirel's palette for Mirel, the two-tone look for an uncolourised option, else the colourised.
MarkdownTheme markdownThemeFor(const render::SpriteOption& option);

// How text drawn from markdown is coloured, by colour name in the theme's palette, and how its
// sprites are drawn. The names are views of string literals, so they outlive any layout.
struct MarkdownStyle {
  std::string_view text;  // plain text: the dialog's own text colour
  std::string_view heading;
  std::string_view bullet;  // the bullets and numbers of lists
  std::string_view quote;
  std::string_view strong;
  std::string_view emphasis;
  std::string_view rule;
  std::string_view codeText;
  std::string_view codeBackground;
  bool twoToneSprites = false;
};

// As a manual page draws in the theme. Other dialogs replace the text colour with theirs, and
// may replace the strong and emphasis colours too.
MarkdownStyle markdownStyleFor(MarkdownTheme theme);

}  // namespace twinnel::app::markdown
