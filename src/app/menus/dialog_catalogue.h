#pragma once

#include <string>
#include <string_view>

#include "app/menus/dialog.h"
#include "app/menus/menu_context.h"
#include "app/store/store_state.h"

// Which dialog each menu id shows, built afresh from the stack and the context whenever either
// changes.

namespace twinnel::app::menus {

// The dialog of the stack's top entry. Ids beginning "markdown/" give a manual page or an
// inline text; ids nobody draws yet give the unknown dialog. Fails for an empty stack.
Dialog dialogFor(const MenuStack& stack, const MenuContext& context);

// The text the error dialog shows and copies for its stack entry.
std::string errorReportFor(const MenuEntry& entry, const HostFacts& host);

// The menu ids that have a dialog of their own.
bool isKnownMenuId(std::string_view menuId);

inline constexpr std::string_view kMarkdownMenuPrefix = "markdown/";
inline constexpr std::string_view kInlineMarkdownMenuId = "markdown/inline";

}  // namespace twinnel::app::menus
