/*
 * One playOn rule serves both entry points: it runs once on the current state and then after every
 * store change, and looks only at the topmost open menu. Passing nothingDrawn, compared by
 * address, marks the no-menus case, the only one that starts the built-in campaign from the main
 * menu.
 */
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

bool nothingDrawn(std::string_view) { return false; }

// With nothingDrawn there are no menus at all, and only playing can leave the main menu.
void playOn(Store& store, const StoreState& state, MenuDrawn drawn) {
  const MenuStack& menus = state.openMenus;
  if (menus.empty()) return;
  const std::string& top = menus.front().menuId;
  // A menu the host can draw is left for the player.
  if (drawn != nullptr && drawn(top)) return;
  if (top == "offerReincarnation") {
    store.dispatch(actions::GameOver{true});
  } else if (isNoticeTheGameOpens(menus.front())) {
    store.dispatch(actions::BackToParentMenu{});
  } else if (drawn == nothingDrawn && !state.gameInPlay.gameRunning && menus.size() == 1 && top == "mainMenu") {
    store.dispatch(actions::GameStarted{world::originalCampaignLocator(), true});
  }
}

Store::Subscription playOnUnless(Store& store, MenuDrawn drawn) {
  playOn(store, store.state(), drawn);
  // The store is captured by reference, so it must outlive the returned subscription.
  return store.subscribe([&store, drawn](const Action&, const StoreState& state) { playOn(store, state, drawn); });
}

}  // namespace

Store::Subscription playOnWithoutMenus(Store& store) { return playOnUnless(store, nothingDrawn); }

Store::Subscription playOnPastUndrawnNotices(Store& store, MenuDrawn drawn) { return playOnUnless(store, drawn); }

}  // namespace twinnel::app
