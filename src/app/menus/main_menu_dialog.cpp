/*
 * Builds the main menu from the menu context in three groups: the play item, the middle group of
 * map, progress, options and about, and the last group of editor, end game and exit. Most items
 * stay in place when they do not apply and are only marked hidden, so the dialog keeps the same
 * items and ids; labels shorten at the handheld resolution.
 */
#include "app/menus/catalogue_entries.h"

namespace twinnel::app::menus {

namespace {

MenuItem subMenuItem(std::string id, std::string label, std::string menuId) {
  return {.id = std::move(id), .label = std::move(label), .target = OpenMenu{std::move(menuId)}};
}

MenuItem playItem(const MenuContext& context) {
  // Both branches keep the id "playGame": while a game runs it closes every menu, otherwise it
  // opens the choice of game.
  if (context.gameRunning) {
    return {.id = "playGame", .label = "Back to the game", .target = DispatchActions{{actions::CloseAllMenus{}}}};
  }
  return subMenuItem("playGame", "Play the game", "whichGame");
}

std::vector<MenuItem> middleGroup(const MenuContext& context) {
  const bool handheld = context.handheldResolution;
  MenuItem map = subMenuItem("map", "View Map", "map");
  // The map and progress items only apply while a game runs.
  map.hidden = !context.gameRunning;
  // The score shows first; backing out of it shows the crowns.
  MenuItem crowns{.id = "viewCrowns",
                  .label = handheld ? "Progress" : "Check Progress",
                  .hidden = !context.gameRunning,
                  .target = DispatchActions{{actions::GoToSubmenu{"crowns"}, actions::GoToSubmenu{"score"}}}};
  return {std::move(map), std::move(crowns), subMenuItem("options", "Options", "modernisationOptions"),
          subMenuItem("about", handheld ? "About" : "About & Links", "about")};
}

MenuItem exitItem(const MenuContext& context) {
  // The first selection asks the host for armExit. Once the host reports exitArmed, the item reads
  // "Again to exit" with a "!" leader, and selecting it again asks for exitProgram.
  const bool armed = context.host.exitArmed;
  return {.id = "exit",
          .label = armed ? "Again to exit" : "Exit",
          .leader = armed ? "!" : "X",
          .hidden = !context.host.canExit,
          .target = armed ? HostRequest::exitProgram : HostRequest::armExit};
}

std::vector<MenuItem> lastGroup(const MenuContext& context) {
  MenuItem editor = subMenuItem("levelEditor", "Level Editor", "sureWantEditor");
  // The editor is hidden on any touch device, tablet or phone, and also while a game runs.
  editor.hidden = context.gameRunning || context.touchDevice();
  MenuItem quit = subMenuItem("quitGame", context.reincarnationPointExists ? "End game / reincarnate" : "End game",
                              "quitGameConfirm");
  quit.hidden = !context.gameRunning;
  quit.labelColour = ColourRole::warning;
  return {std::move(editor), std::move(quit), exitItem(context)};
}

}  // namespace

Dialog mainMenuDialog(const MenuContext& context) {
  Dialog dialog;
  dialog.look = DialogLook::mainMenu;
  TextLine title = plainLine("TWINNEL", ColourRole::text, true);
  title.spriteBefore = "texture-animated-zozo_idle_d6";
  title.spriteAfter = "texture-animated-viroz_idle_d6";
  dialog.heading.push_back(std::move(title));
  // The tagline shows only while no game runs.
  if (!context.gameRunning) dialog.heading.push_back(plainLine("Two heroes, five crowns, one empire"));
  dialog.groups.push_back({{playItem(context)}});
  dialog.groups.push_back({middleGroup(context), context.gameRunning && context.handheldResolution});
  dialog.groups.push_back({lastGroup(context)});
  // At the handheld resolution the groups sit without gaps between them.
  dialog.groupGaps = !context.handheldResolution;
  if (!context.gameRunning && !context.handheldResolution) {
    dialog.footer.push_back(plainLine("Made by the Twinnel project", ColourRole::disabled));
  }
  // The main menu is left with the menu key or by playing, never by clicking its border.
  dialog.borderGoesBack = false;
  return dialog;
}

}  // namespace twinnel::app::menus
