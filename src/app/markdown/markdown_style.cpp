/*
 * Picks the markdown theme from the sprite option in use, and turns each theme into the colour
 * names and sprite mode that layout gives to the text, bullets and bars it places.
 */
#include "app/markdown/markdown_style.h"

namespace twinnel::app::markdown {

MarkdownTheme markdownThemeFor(const render::SpriteOption& option) {
  // The name test comes first, so Mirel gets its own palette whatever its uncolourised flag says.
  if (option.name == render::kMirelOptionName) return MarkdownTheme::mirel;
  return option.uncolourised ? MarkdownTheme::uncolourised : MarkdownTheme::colourised;
}

MarkdownStyle markdownStyleFor(MarkdownTheme theme) {
  switch (theme) {
    case MarkdownTheme::uncolourised:
      // Only this theme sets twoToneSprites; the other two leave it at its default of false.
      return {.text = "zxWhite",
              .heading = "zxBlue",
              .bullet = "zxYellow",
              .quote = "zxBlue",
              .strong = "zxRed",
              .emphasis = "zxBlue",
              .rule = "zxWhite",
              .codeText = "zxWhite",
              .codeBackground = "zxBlack",
              .twoToneSprites = true};
    case MarkdownTheme::mirel:
      return {.text = "mirelCool4",
              .heading = "mirelCool3",
              .bullet = "mirelWarm3",
              .quote = "mirelCool2",
              .strong = "mirelPink2",
              .emphasis = "mirelCool2",
              .rule = "mirelCool3",
              .codeText = "mirelCool1",
              .codeBackground = "mirelGrey3"};
    // Colourised leaves the switch for the return below, which also serves any value the cases do
    // not name.
    case MarkdownTheme::colourised:
      break;
  }
  return {.text = "shadow",
          .heading = "metallicBlue",
          .bullet = "metallicBlue",
          .quote = "moss",
          .strong = "midRed",
          .emphasis = "moss",
          .rule = "metallicBlue",
          .codeText = "white",
          .codeBackground = "shadow"};
}

}  // namespace twinnel::app::markdown
