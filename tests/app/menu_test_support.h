/*
 * Helpers shared by the menu tests. They lay out dialogs with the test game font and fixed sprite
 * sizes, build the dialog for a single menu id, and read back the visible item ids, labels and
 * line text. Every layout made here passes the same options apart from focus and screen size, so
 * results depend only on the dialog.
 */
#pragma once

#include <string>
#include <vector>

#include "app/menus/dialog_catalogue.h"
#include "app/menus/dialog_layout.h"
#include "app/menus/menu_navigation.h"
#include "render/text/game_font_fixture.h"

namespace twinnel::app::menus {

// Every menu sprite is drawn 24 pixels square here.
inline const markdown::SpriteSizeLookup& testMenuSpriteSizes() {
  // Built once; it answers every sprite name, known or not, with 24×24, so layouts never depend on
  // real sprite sheets.
  static const markdown::SpriteSizeLookup lookup = [](std::string_view) {
    return std::optional<markdown::SpriteSize>(markdown::SpriteSize{24, 24});
  };
  return lookup;
}

// The optional focus id goes into the layout options so that the layout can take the focussed item
// into account.
inline DialogLayout layOutMenuForTest(const Dialog& dialog, std::optional<std::string> focus = std::nullopt,
                                      int screenWidth = kDefaultScreenWidth,
                                      int screenHeight = kDefaultScreenHeight) {
  return layoutDialog(dialog, {render::testGameFont(), testMenuSpriteSizes(), screenWidth, screenHeight, false,
                               std::move(focus)});
}

inline Dialog dialogForMenu(std::string menuId, const MenuContext& context = {},
                            nlohmann::json menuParam = nlohmann::json::object()) {
  return dialogFor({MenuEntry{std::move(menuId), false, std::move(menuParam), std::nullopt}}, context);
}

// The ids of the items a player can see, in order.
inline std::vector<std::string> visibleItemIds(const Dialog& dialog) {
  std::vector<std::string> ids;
  // Only hidden items are dropped; disabled ones stay, as a player still sees them.
  for (const MenuItem* item : itemsInOrder(dialog)) {
    if (!item->hidden) ids.push_back(item->id);
  }
  return ids;
}

inline std::vector<std::string> visibleItemLabels(const Dialog& dialog) {
  std::vector<std::string> labels;
  for (const MenuItem* item : itemsInOrder(dialog)) {
    if (!item->hidden) labels.push_back(item->label);
  }
  return labels;
}

// The text of a line, its spans joined.
inline std::string lineText(const TextLine& line) {
  std::string text;
  // Spans are joined with nothing between them.
  for (const TextSpan& span : line.spans) text += span.text;
  return text;
}

}  // namespace twinnel::app::menus
