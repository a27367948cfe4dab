/*
 * Builds the manual's index from the page list the host supplies, and the dialog that shows one
 * page. A page comes either from the host by name or as markdown carried in the menu's parameter.
 */
#include <algorithm>

#include "app/menus/catalogue_entries.h"
#include "app/menus/dialog_catalogue.h"

namespace twinnel::app::menus {

Dialog manualIndexDialog(const MenuContext& context) {
  Dialog dialog;
  dialog.frame = {FrameKind::standard, true};
  dialog.look = DialogLook::manualIndex;
  dialog.titleBar = TitleBar{};
  TextLine heading = plainLine("Read the manual", ColourRole::text, true);
  heading.spriteBefore = "texture-book_d0";
  heading.spriteAfter = "texture-book_d0";
  dialog.heading.push_back(std::move(heading));
  std::vector<ManualPageEntry> pages = context.host.manualPages;
  // Pages sort by title, and by name where titles tie, so the index order does not depend on the
  // host's order.
  std::ranges::sort(pages, [](const ManualPageEntry& a, const ManualPageEntry& b) {
    return a.title != b.title ? a.title < b.title : a.name < b.name;
  });
  ItemGroup group;
  for (ManualPageEntry& page : pages) {
    group.items.push_back({.id = page.name,
                           .label = std::move(page.title),
                           .doubleHeightWhenFocussed = !context.touchDevice(),
                           .target = OpenMenu{std::string(kMarkdownMenuPrefix) + page.name}});
  }
  dialog.groups.push_back(std::move(group));
  return dialog;
}

// A page read from a scroll while no menu is open stands alone: no title bar, and a select tap
// or a click closes it.
Dialog markdownDialog(const MenuStack& stack, const MenuContext& context) {
  // The stack must not be empty: front() is the top menu, and stack[1] is the menu under it.
  const MenuEntry& top = stack.front();
  const bool onlyMenu = stack.size() == 1;
  Dialog dialog;
  dialog.look = DialogLook::manualPage;
  dialog.frame = {FrameKind::standard, !onlyMenu};
  if (top.menuId == kInlineMarkdownMenuId) {
    dialog.pageMarkdown = top.menuParam.value("markdown", std::string());
  } else {
    dialog.pageName = top.menuId.substr(kMarkdownMenuPrefix.size());
    std::optional<std::string> page;
    // With no reader, or no page of that name, the page text names the missing page.
    if (context.host.readManualPage) page = context.host.readManualPage(*dialog.pageName);
    dialog.pageMarkdown = page.value_or("There is no page \"" + *dialog.pageName + "\" in the manual.");
  }
  if (onlyMenu) {
    // Standing alone, the page holds only a hidden Back item.
    dialog.groups.push_back({{hiddenBackItem()}});
  } else {
    dialog.titleBar = TitleBar{};
    if (stack[1].menuId == "readTheManual") dialog.titleBar->path = {"Manual"};
  }
  return dialog;
}

}  // namespace twinnel::app::menus
