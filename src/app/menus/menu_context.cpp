/*
 * Builds a menu context from the store state and the host's facts. The handheld resolution holds
 * only when the setting reads exactly "handheld".
 */
#include "app/menus/menu_context.h"

#include "app/store/selectors.h"

namespace twinnel::app::menus {

MenuContext menuContextFrom(const StoreState& state, HostFacts host) {
  return {.gameRunning = state.gameInPlay.gameRunning,
          .reincarnationPointExists = state.gameInPlay.reincarnationPoint != nullptr,
          .handheldResolution = userSetting(state, "displaySettings.emulatedResolution") == "handheld",
          .host = std::move(host)};
}

}  // namespace twinnel::app::menus
