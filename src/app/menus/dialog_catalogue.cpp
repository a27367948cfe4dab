/*
 * Maps the menu id at the front of the stack to the builder of its dialog, then stamps on what
 * every dialog takes from the stack and context. The markdown prefix is tested before the fixed
 * ids, and an id that matches none falls through to a small dialog naming it.
 */
#include "app/menus/dialog_catalogue.h"

#include <algorithm>
#include <array>

#include "app/menus/catalogue_entries.h"
#include "world/error.h"

namespace twinnel::app::menus {

namespace {

constexpr std::array<std::string_view, 7> kCatalogueIds = {
    "mainMenu", "whichGame", "about", "hold", "errorCaught", "sureWantEditor", "readTheManual"};

}  // namespace

bool isKnownMenuId(std::string_view menuId) {
  // Lists the ids dialogFor dispatches on. Any id starting with the markdown prefix counts as
  // known, whatever follows it.
  return menuId.starts_with(kMarkdownMenuPrefix) || std::ranges::find(kCatalogueIds, menuId) != kCatalogueIds.end();
}

Dialog dialogFor(const MenuStack& stack, const MenuContext& context) {
  if (stack.empty()) throw Error("no menu is open to show");
  const MenuEntry& top = stack.front();
  const std::string_view id = top.menuId;
  Dialog dialog = [&] {
    if (id.starts_with(kMarkdownMenuPrefix)) return markdownDialog(stack, context);
    if (id == "mainMenu") return mainMenuDialog(context);
    if (id == "whichGame") return whichGameDialog();
    if (id == "about") return aboutDialog();
    if (id == "hold") return holdDialog(context);
    if (id == "errorCaught") return errorCaughtDialog(top, context);
    if (id == "sureWantEditor") return sureWantEditorDialog();
    if (id == "readTheManual") return manualIndexDialog(context);
    return unknownDialog(id);
  }();
  dialog.menuId = top.menuId;
  // Overwrites whatever the builder set, so builders need not set either field. A stack of one
  // entry means nothing lies underneath.
  dialog.onlyMenu = stack.size() == 1;
  // On the handheld resolution every dialog fills the screen.
  if (context.handheldResolution) dialog.frame = {FrameKind::fullScreen};
  return dialog;
}

Dialog unknownDialog(std::string_view menuId) {
  Dialog dialog;
  dialog.frame = {FrameKind::small};
  dialog.heading.push_back(plainLine("unknown dialog: \xE2\x80\x98" + std::string(menuId) + "\xE2\x80\x99"));
  // Out of sight, it lets a select tap leave as the menu key does.
  dialog.groups.push_back({{hiddenBackItem()}});
  return dialog;
}

}  // namespace twinnel::app::menus
