#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "input/reassignment.h"
#include "world/campaign/campaign_locator.h"
#include "world/game/game_in_play.h"
#include "world/game/saved_game.h"

// The store's slices: all application state outside the running simulation.

namespace twinnel::app {

struct UserSettingsState {
  nlohmann::json userSettings;  // persisted: only what the player changed
  std::optional<input::AssigningInput> assigningInput;
  // Settings given for this run only (`--setting`): read over the record, never persisted. A
  // change the player makes at the same path ends the override.
  nlohmann::json runOverrides = nlohmann::json::object();
  friend bool operator==(const UserSettingsState&, const UserSettingsState&) = default;
};

// Saves never change once made, so they are shared rather than copied.
using SaveMap = std::map<std::string, std::shared_ptr<const world::SavedGame>, std::less<>>;

struct SavedGamesState {
  SaveMap saves;  // by campaign key
  std::optional<world::CampaignLocator> lastSavedCampaignLocator;
  friend bool operator==(const SavedGamesState&, const SavedGamesState&) = default;
};

struct MenuEntry {
  std::string menuId;
  bool scrollableSelection = false;
  nlohmann::json menuParam = nlohmann::json::object();
  std::optional<std::string> focussedItemId;
  friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

// Top first.
using MenuStack = std::vector<MenuEntry>;

struct StoreState {
  UserSettingsState userSettings;
  nlohmann::json upscale = nlohmann::json::object();
  std::map<std::string, std::string, std::less<>> spritesheetOverrides;  // sprite option name -> data URL
  SavedGamesState savedGames;
  world::GameInPlay gameInPlay;
  MenuStack openMenus;
  int assetsLoading = 0;
  bool cheatsOn = false;
  // What the online services answered, by request; emptied with all data.
  std::map<std::string, nlohmann::json, std::less<>> campaignsApi;
  std::map<std::string, nlohmann::json, std::less<>> githubApi;
};

// The state a first start begins with; `cheatsOn` is the launch's choice.
StoreState initialStoreState(bool cheatsOn);

// The main menu that only starting a game can leave.
MenuEntry unclosableMainMenu();

}  // namespace twinnel::app
