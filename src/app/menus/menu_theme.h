#pragma once

#include <cstdint>
#include <string_view>

#include "render/image/rgba_image.h"
#include "render/sprites/sprite_option.h"

// The three looks every dialog comes in, and the colour names dialogs are written in.

namespace twinnel::app::menus {

enum class MenuTheme : std::uint8_t { colourised, uncolourised, mirel };

// Mirel's own colours for Mirel; the home-computer colours for an uncolourised option; else the
// colourised look, Debug included.
MenuTheme menuThemeFor(const render::SpriteOption& option);

// One colour as each theme names it.
struct ThemedColour {
  std::string_view colourised;
  std::string_view uncolourised;
  std::string_view mirel;
};

constexpr std::string_view nameIn(const ThemedColour& colour, MenuTheme theme) {
  switch (theme) {
    case MenuTheme::uncolourised:
      return colour.uncolourised;
    case MenuTheme::mirel:
      return colour.mirel;
    case MenuTheme::colourised:
      break;
  }
  return colour.colourised;
}

// The value of a colour name as dialogs use them:
// - Korvel palette names, with "Halfbrite" after one for 40% of its brightness;
// - home-computer names `zxBlack` to `zxWhite`, with "Dimmed" after one for #bb in place of #ff;
// - Mirel palette names written `mirelCool1`, `mirelBlack`, …;
// - "transparent" for nothing at all.
// Throws twinnel::Error for any other name, since every name comes from the game's own tables.
render::Rgba menuColour(std::string_view name);

}  // namespace twinnel::app::menus
