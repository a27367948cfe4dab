/*
 * Declares the builders that dialogFor draws on, one per dialog. Each returns a Dialog by value;
 * those needing menu state take it by const reference, and unknownDialog receives only the
 * requested menu id.
 */
#pragma once

#include <string_view>

#include "app/menus/dialog.h"
#include "app/menus/menu_context.h"
#include "app/store/store_state.h"

// The builders behind dialogFor, one per dialog of the catalogue.

namespace twinnel::app::menus {

Dialog mainMenuDialog(const MenuContext& context);
Dialog whichGameDialog();
Dialog aboutDialog();
Dialog sureWantEditorDialog();
Dialog holdDialog(const MenuContext& context);
Dialog errorCaughtDialog(const MenuEntry& entry, const MenuContext& context);
Dialog manualIndexDialog(const MenuContext& context);
Dialog markdownDialog(const MenuStack& stack, const MenuContext& context);
Dialog unknownDialog(std::string_view menuId);

}  // namespace twinnel::app::menus
