/*
 * Keeps the stack of open menus, top first, in step with actions. Each handler either pushes or
 * pops at the front, or replaces the whole stack when a game event decides what must be shown.
 * Every entry carries a menu id and a JSON parameter object for the menu to read, and a focussed
 * item is recorded on the top entry only. Actions the menus do not care about fall through to the
 * last, empty handler.
 */
#include "app/store/overloaded.h"
#include "app/store/reducers.h"

namespace twinnel::app {

namespace {

using nlohmann::json;

// A fresh entry starts with scrollable selection off and nothing focussed.
MenuEntry menu(std::string menuId, json menuParam = json::object()) {
  return {std::move(menuId), false, std::move(menuParam), std::nullopt};
}

bool topIs(const MenuStack& stack, std::string_view menuId) {
  // The front is the top, so this asks what the player sees now; an empty stack gives false.
  return !stack.empty() && stack.front().menuId == menuId;
}

json errorsJson(const std::vector<actions::CaughtError>& errors) {
  json list = json::array();
  // Each caught error becomes an object with "message" and "stack" in the error menu's parameter
  // list.
  for (const actions::CaughtError& error : errors) list.push_back({{"message", error.message}, {"stack", error.stack}});
  return list;
}

// A scroll's own text: one text, or paragraphs joined with blank lines.
MenuEntry scrollMenu(const actions::ScrollRead& scroll) {
  // Manual pages open by page name: page "intro" opens "markdown/intro". Any other scroll shows
  // its markdown inline, or an empty text when it has none.
  if (scroll.source == "manual" && scroll.page) return menu("markdown/" + *scroll.page);
  return menu("markdown/inline", {{"markdown", scroll.markdown.value_or("")}});
}

MenuEntry crownsMenu(bool playMusic) { return menu("crowns", {{"playMusic", playMusic}}); }

}  // namespace

MenuEntry unclosableMainMenu() { return menu("mainMenu", {{"isClosable", false}}); }

void reduceGameMenus(MenuStack& stack, const Action& action) {
  std::visit(
      overloaded{
          [&](const actions::MenuOpenOrExitPressed& a) {
            if (!stack.empty()) {
              // An absent isClosable counts as closable, so only a lone main menu marked
              // isClosable false stays open; in every other case the top entry is popped.
              const bool onlyUnclosableMain = stack.size() == 1 && stack.front().menuId == "mainMenu" &&
                                              !stack.front().menuParam.value("isClosable", true);
              if (!onlyUnclosableMain) stack.erase(stack.begin());
            } else if (a.openMainIfEmpty) {
              stack = {menu("mainMenu", {{"isClosable", true}})};
            }
          },
          [&](const actions::GoToSubmenu& a) { stack.insert(stack.begin(), menu(a.menuId, a.menuParam)); },
          [&](const actions::BackToParentMenu&) {
            if (!stack.empty()) stack.erase(stack.begin());
          },
          [&](const actions::CloseAllMenus&) { stack.clear(); },
          [&](const actions::SetFocussedMenuItemId& a) {
            if (stack.empty()) return;
            stack.front().focussedItemId = a.focussedItemId;
            stack.front().scrollableSelection = a.scrollableSelection;
          },
          [&](const actions::HoldPressed& a) {
            if (stack.empty()) {
              // With nothing open, any request but unhold opens the hold menu. With hold on top,
              // any request but hold closes everything. With another menu on top the key does
              // nothing.
              if (a.request != actions::HoldRequest::unhold) stack = {menu("hold")};
            } else if (topIs(stack, "hold") && a.request != actions::HoldRequest::hold) {
              stack.clear();
            }
          },
          [&](const actions::MapPressed&) {
            if (stack.empty()) {
              // The map key toggles the map. Over the hold menu it stacks the map on top, so
              // closing the map returns to hold; over any other menu it is ignored.
              stack = {menu("map")};
            } else if (topIs(stack, "map")) {
              stack.erase(stack.begin());
            } else if (topIs(stack, "hold")) {
              stack.insert(stack.begin(), menu("map"));
            }
          },
          [&](const actions::ErrorCaught& a) { stack = {menu("errorCaught", errorsJson(a.errors))}; },
          [&](const actions::ErrorDismissed&) { stack.clear(); },
          [&](const actions::DeathDialogShown& a) {
            // A second death notice arriving while one is showing goes beneath it: [death A]
            // becomes [death A, death B], so A stays on top and B shows once A is closed. Any
            // other stack is replaced by the notice alone.
            if (stack.size() == 1 && stack.front().menuId == "death") {
              stack.insert(std::next(stack.begin()), menu("death", a.deathMenuParam));
            } else {
              stack = {menu("death", a.deathMenuParam)};
            }
          },
          [&](const actions::CrownsMenuShown& a) {
            if (a.allCrowns) {
              // The emperor proclamation shows first, with the crowns menu waiting beneath it.
              stack = {menu("proclaimEmperor"), crownsMenu(a.playMusic)};
            } else {
              stack = {crownsMenu(a.playMusic)};
            }
          },
          [&](const actions::GameStartedMenusOpened& a) {
            // A started game runs with no menu open, or with the crowns menu playing music.
            stack = a.showCrowns ? MenuStack{crownsMenu(true)} : MenuStack{};
          },
          [&](const actions::GameEndedMenusOpened& a) {
            MenuEntry main = unclosableMainMenu();
            // The main menu reached after a game opens in scrollable selection and cannot be
            // closed.
            main.scrollableSelection = true;
            if (a.offerReincarnation) {
              // Unless it was already seen, the score shows first; the reincarnation offer, when
              // there is one, takes the main menu's place beneath it.
              stack = {menu("score"), menu("offerReincarnation")};
            } else if (a.scoreAlreadyShown) {
              stack = {main};
            } else {
              stack = {menu("score"), main};
            }
          },
          [&](const actions::ScrollContentMenuShown& a) { stack = {scrollMenu(a.scroll)}; },
          [&](const actions::ReincarnationRestartMenuShown&) { stack = {menu("reincarnatedRestart")}; },
          [&](const actions::ClearAllData&) { stack = {unclosableMainMenu()}; },
          [&](const actions::SavedGameLoadedOnAppLoad&) { stack = {menu("hold")}; },
          [](const auto&) {},
      },
      action);
}

}  // namespace twinnel::app
