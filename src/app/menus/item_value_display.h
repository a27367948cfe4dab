#pragma once

#include <optional>
#include <string>

#include "app/menus/dialog_colours.h"
#include "app/menus/menu_item.h"
#include "render/text/bitmap_font.h"

namespace twinnel::app::menus {

// An item's value as drawn at its right: switches on their own ground, other values in the
// item's colour.
struct ValueDisplay {
  std::string text;  // empty for no value
  std::optional<ColourRole> colour{};  // none: the item's own
  std::optional<ColourRole> background{};
  std::optional<std::string> problem{};

  int width(const render::BitmapFont& font) const { return text.empty() ? 0 : font.measure(text); }
};

ValueDisplay valueDisplayOf(const MenuItem& item);

}  // namespace twinnel::app::menus
