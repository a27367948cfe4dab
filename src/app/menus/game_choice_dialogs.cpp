#include "app/menus/catalogue_entries.h"

namespace twinnel::app::menus {

namespace {

// The sequel campaign, by a fixed author of our own.
world::CampaignLocator sequelCampaignLocator() { return {"@@sequel", "sequel_26", world::kLatestCampaignVersion}; }

MenuItem startCampaignItem(std::string id, std::string label, world::CampaignLocator locator) {
  return {.id = std::move(id),
          .label = std::move(label),
          .target = DispatchActions{{actions::GameStarted{std::move(locator)}}}};
}

}  // namespace

Dialog whichGameDialog() {
  Dialog dialog;
  dialog.frame = {FrameKind::fullScreen};
  dialog.titleBar = TitleBar{.path = {"Select which game"}};
  MenuItem original = startCampaignItem("originalGame", "Dizerera Derorovudi", world::originalCampaignLocator());
  original.leaderSprite = "texture-animated-zozo_idle_d6";
  original.focussedLeaderSprite = "texture-animated-zozo_walking_d6";
  original.hint = "The *full campaign*: **276** rooms across eight planets";
  MenuItem sequel = startCampaignItem("sequelGame", "38 Divid Uziro", sequelCampaignLocator());
  sequel.leaderSprite = "texture-animated-viroz_idle_d6";
  sequel.focussedLeaderSprite = "texture-animated-viroz_walking_d6";
  sequel.hint = "*Sequel* - The empire is back! All-new levels. **Work in progress!**";
  // The sequel is published on the community service, which the game cannot reach yet: starting
  // it could only fail, so it is shown but cannot be chosen.
  sequel.disabled = true;
  MenuItem community{.id = "community",
                     .label = "Community contributed",
                     .leaderSprite = "texture-charles_d6",
                     .hint = "Check out what people have made in the editor",
                     .target = OpenMenu{"communityGames"}};
  dialog.groups.push_back({{std::move(original), std::move(sequel), std::move(community)}});
  return dialog;
}

// The links to the community and the code have no address of ours yet, so only the manual is
// offered.
Dialog aboutDialog() {
  Dialog dialog;
  dialog.look = DialogLook::about;
  dialog.heading.push_back(plainLine("About & Links", ColourRole::text, true));
  dialog.groups.push_back({{MenuItem{.id = "manual",
                                     .label = "Read the manual",
                                     .hint = "The game manual, readable in the game",
                                     .target = OpenMenu{"readTheManual"}}}});
  return dialog;
}

// The editor is a program of its own, so its one item leads nowhere.
Dialog sureWantEditorDialog() {
  Dialog dialog;
  dialog.look = DialogLook::levelEditor;
  dialog.heading.push_back(plainLine("Build your own rooms", ColourRole::focussed, true));
  dialog.heading.push_back(plainLine("The level editor is a program of its own."));
  dialog.heading.push_back(plainLine("Make rooms, play them, share them."));
  dialog.groups.push_back({{MenuItem{.id = "yes", .label = "Take me to the editor"}}});
  return dialog;
}

}  // namespace twinnel::app::menus
