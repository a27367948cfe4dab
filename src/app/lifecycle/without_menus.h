#pragma once

#include <string_view>

#include "app/store/store.h"

namespace twinnel::app {

// Where no menus are drawn, nobody could read or close the dialogs the game opens by itself,
// and play would stand still under them. This keeps it going as the menus will let a player:
// notices the game opens (death, crowns, scroll pages, the reincarnated notice) close at once,
// reincarnation is declined, and once a game has ended the built-in campaign starts afresh.
// What the player opens (the pause, the main menu, the map) and error reports stay.
[[nodiscard]] Store::Subscription playOnWithoutMenus(Store& store);

// Where menus are drawn but not yet every dialog the game opens by itself, those it cannot draw
// close at once in the same way, and reincarnation is declined if it cannot be offered.
using MenuDrawn = bool (*)(std::string_view menuId);
[[nodiscard]] Store::Subscription playOnPastUndrawnNotices(Store& store, MenuDrawn drawn);

}  // namespace twinnel::app
