#pragma once

#include "app/store/actions.h"
#include "app/store/store_state.h"

// How each slice answers actions. A reducer that refuses an action throws before it changes
// anything, so a refused action leaves the whole state as it was.

namespace twinnel::app {

void reduceUserSettings(UserSettingsState& slice, const Action& action);
void reduceGameMenus(MenuStack& openMenus, const Action& action);
// savedGames, gameInPlay, assetsLoading, upscale, spritesheetOverride and the global reset.
void reduceProgressAndData(StoreState& state, const Action& action);

// Every slice in turn.
void reduce(StoreState& state, const Action& action);

}  // namespace twinnel::app
