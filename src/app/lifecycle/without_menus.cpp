#include "app/lifecycle/without_menus.h"

#include <algorithm>
#include <array>

namespace twinnel::app {

namespace {

bool isNoticeTheGameOpens(const MenuEntry& menu) {
  constexpr std::array<std::string_view, 6> kNotices{"death",  "crowns",          "proclaimEmperor",
                                                     "score", "reincarnatedRestart", "quitGameConfirm"};
  return std::ranges::find(kNotices, menu.menuId) != kNotices.end() || menu.menuId.starts_with("markdown/");
}

void playOn(Store& store, const StoreState& state) {
  const MenuStack& menus = state.openMenus;
  if (menus.empty()) return;
  if (menus.front().menuId == "offerReincarnation") {
    store.dispatch(actions::GameOver{true});
  } else if (isNoticeTheGameOpens(menus.front())) {
    store.dispatch(actions::BackToParentMenu{});
  } else if (!state.gameInPlay.gameRunning && menus.size() == 1 && menus.front().menuId == "mainMenu") {
    store.dispatch(actions::GameStarted{world::originalCampaignLocator(), true});
  }
}

}  // namespace

Store::Subscription playOnWithoutMenus(Store& store) {
  playOn(store, store.state());
  return store.subscribe([&store](const Action&, const StoreState& state) { playOn(store, state); });
}

}  // namespace twinnel::app
