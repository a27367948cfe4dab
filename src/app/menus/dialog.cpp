/*
 * Builds pieces of dialog data and walks them. The standard Back item dispatches a return to the
 * parent menu and is the seed for its hidden copy. Lookups scan items in focus order, which puts
 * the title bar's Back first.
 */
#include "app/menus/dialog.h"

namespace twinnel::app::menus {

TextLine plainLine(std::string text, ColourRole colour, bool doubleHeight) {
  TextLine line;
  line.spans.push_back({std::move(text), colour});
  line.doubleHeight = doubleHeight;
  return line;
}

MenuItem backItem() {
  return {.id = std::string(kBackItemId),
          .label = "Back",
          .leader = std::string(kBackLeaderGlyph),
          .doubleHeight = true,
          .target = DispatchActions{{actions::BackToParentMenu{}}}};
}

MenuItem hiddenBackItem() {
  MenuItem item = backItem();
  item.hidden = true;
  return item;
}

std::vector<const MenuItem*> itemsInOrder(const Dialog& dialog) {
  std::vector<const MenuItem*> items;
  if (dialog.titleBar) items.push_back(&dialog.titleBar->back);
  for (const ItemGroup& group : dialog.groups) {
    for (const MenuItem& item : group.items) items.push_back(&item);
  }
  return items;
}

const MenuItem* findItem(const Dialog& dialog, std::string_view id) {
  for (const MenuItem* item : itemsInOrder(dialog)) {
    // The first match wins, so with duplicate ids an earlier item shadows later ones. The pointer
    // points into the dialog and is only good while the dialog lives.
    if (item->id == id) return item;
  }
  return nullptr;
}

}  // namespace twinnel::app::menus
