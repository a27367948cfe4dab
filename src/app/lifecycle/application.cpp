/*
 * Runs the application around a store: persistence restores into and then watches the store,
 * settings and menu facts are refreshed from it, and the game starts or stops to follow the
 * store's `gameInPlay`. Each `frame` snapshots input, runs global key actions, then menus, then
 * reconciles the running game, and only then advances it. Saves happen through the events
 * callback, when the window is hidden and on close. Errors are logged, dispatched as
 * `ErrorCaught`, and the first one is kept in `firstError_`.
 */
#include "app/lifecycle/application.h"

#include "app/lifecycle/error_report.h"
#include "app/lifecycle/without_menus.h"
#include "app/menus/dialog_catalogue.h"
#include "app/store/selectors.h"
#include "input/input_assignment.h"
#include "input/input_settings.h"
#include "input/key.h"
#include "world/game/campaign_key.h"
#include "world/game/game_state_json.h"
#include "world/game/save_game.h"

namespace twinnel::app {

namespace {

// Persisted values overwrite the initial state, then this launch's setting overrides replace
// `runOverrides` whatever was restored.
StoreState startingState(const LaunchParameters& launch, const Persistence& persistence) {
  StoreState state = initialStoreState(launch.cheats);
  persistence.restoreInto(state);
  state.userSettings.runOverrides = launch.settingOverrides;
  return state;
}

// Two absent locators match and one absent never does; otherwise locators match when their
// campaign keys are equal.
bool sameCampaign(const std::optional<world::CampaignLocator>& a, const std::optional<world::CampaignLocator>& b) {
  if (!a || !b) return !a && !b;
  return world::campaignKey(*a) == world::campaignKey(*b);
}

bool changesSettings(const Action& action) {
  // Settings actions are recognised by their type prefix; `ClearAllData` also counts.
  return actionType(action).starts_with("userSettings/") || std::holds_alternative<actions::ClearAllData>(action);
}

// The progress a save brings back, naming its campaign even when an older save did not.
world::GameInPlay progressOf(const world::SavedGame& save, const world::CampaignLocator& campaign) {
  world::GameInPlay progress = save.gameInPlay;
  // An older save without a campaign locator is given the campaign it was looked up under.
  if (!progress.campaignLocator) progress.campaignLocator = campaign;
  return progress;
}

std::vector<std::string> keyLabels(const input::InputAssignment& assignment, input::Action action) {
  std::vector<std::string> labels;
  // One label per key assigned to the action, in the order `pressesOf` lists them.
  for (const input::Key key : input::pressesOf(assignment, action).keys) labels.emplace_back(input::keyName(key));
  return labels;
}

sim::TopMenu topMenuOf(const MenuStack& menus) {
  if (menus.empty()) return sim::TopMenu::none;
  // Only the front entry of the stack is looked at: a "death" menu there is told apart from any
  // other menu.
  return menus.front().menuId == "death" ? sim::TopMenu::death : sim::TopMenu::other;
}

nlohmann::json menusJson(const MenuStack& menus) {
  nlohmann::json list = nlohmann::json::array();
  for (const MenuEntry& menu : menus) {
    nlohmann::json entry{{"menuId", menu.menuId},
                         {"scrollableSelection", menu.scrollableSelection},
                         {"menuParam", menu.menuParam}};
    // The key is left out entirely when no item has focus.
    if (menu.focussedItemId) entry["focussedItemId"] = *menu.focussedItemId;
    list.push_back(std::move(entry));
  }
  return list;
}

nlohmann::json savedGamesJson(const SavedGamesState& savedGames) {
  nlohmann::json saves = nlohmann::json::object();
  for (const auto& [campaign, save] : savedGames.saves) saves[campaign] = world::toJson(*save);
  nlohmann::json slice{{"saves", std::move(saves)}};
  // Written only when a campaign was last saved, so the slice may hold only "saves".
  if (savedGames.lastSavedCampaignLocator) slice["lastSavedCampaignLocator"] = *savedGames.lastSavedCampaignLocator;
  return slice;
}

}  // namespace

// `store_` is built from what `persistence_` restored, and `events_` calls back into `saveGame`,
// which needs `game_` and the store.
Application::Application(const LaunchParameters& launch, const StorageOptions& storage, const Services& services)
    : launch_(launch),
      services_(services),
      persistence_(storage, services.log),
      store_(startingState(launch, persistence_)),
      events_(store_, services.saveClock, [this] { saveGame(); }) {
  persisting_ = persistence_.watch(store_);
  // Any settings action refreshes the cached settings and the menu facts built from them.
  settingsWatch_ = store_.subscribe([this](const Action& action, const StoreState&) {
    if (changesSettings(action)) refreshSettings();
  });
  if (services.menus != nullptr) {
    menus_.emplace(store_, services.menus->font, services.menus->spriteSizes, services.menus->sounds, services.log);
  }
  // After the menus exist, since `refreshMenuFacts` does nothing without them.
  refreshSettings();
  // Only dispatches actions; the game itself starts on the first `frame`, in `startOrStopGame`.
  decideFirstGame();
  withoutMenus_ = menus_ ? playOnPastUndrawnNotices(store_, &menus::isKnownMenuId) : playOnWithoutMenus(store_);
}

Application::~Application() {
  stopGame();
  persistence_.flush();
}

void Application::refreshSettings() {
  const StoreState& state = store_.state();
  settings_.assignment = inputAssignment(state);
  settings_.input.assignment = &settings_.assignment;
  // A name that does not parse falls back to the default; `get` throws if the stored setting is
  // not a string.
  settings_.input.directionMode =
      input::inputDirectionModeFromName(userSetting(state, "inputDirectionMode").get<std::string>())
          .value_or(input::kDefaultInputDirectionMode);
  settings_.input.directionsRelativeTo =
      input::directionsRelativeToFromName(userSetting(state, "directionsRelativeTo").get<std::string>())
          .value_or(input::kDefaultDirectionsRelativeTo);
  settings_.gameSpeed = userSetting(state, "gameSpeed").get<double>();
  settings_.sprites = spritesOption(state);
  refreshMenuFacts();
}

void Application::refreshMenuFacts() {
  if (!menus_) return;
  // Starts from the host facts given in the services; the loaded campaign is named only while a
  // game runs.
  menus::HostFacts facts = services_.menus->host;
  facts.userAgent = services_.userAgent;
  facts.deployment = launch_.deployment;
  facts.loadedCampaign = game_ ? gameCampaign_ : std::nullopt;
  facts.holdKeyLabels = keyLabels(settings_.assignment, input::Action::hold);
  facts.mapKeyLabels = keyLabels(settings_.assignment, input::Action::map);
  menus_->setHostFacts(std::move(facts));
}

void Application::setMenuScreen(const menus::MenuScreen& screen) {
  if (menus_) menus_->setScreen(screen);
}

// Precedence: a play test starts fresh; `newGame`, or cheats with a room, starts fresh and makes
// `startGame` skip any save; a named campaign resumes its save or starts; otherwise the last saved
// campaign is resumed if its save exists.
void Application::decideFirstGame() {
  const world::CampaignLocator chosen = launchCampaign(launch_);
  if (isPlayTest(launch_)) {
    store_.dispatch(actions::GameStarted{chosen, true});
    return;
  }
  if (launch_.newGame || (launch_.cheats && launch_.room)) {
    newGameAsked_ = true;
    store_.dispatch(actions::GameStarted{chosen, true});
    return;
  }
  const StoreState& state = store_.state();
  if (launch_.campaignName) {
    if (const auto save = saveForCampaign(state, chosen)) {
      store_.dispatch(actions::SavedGameLoadedOnAppLoad{progressOf(*save, chosen)});
    } else {
      store_.dispatch(actions::GameStarted{chosen, false});
    }
    return;
  }
  if (const auto& last = state.savedGames.lastSavedCampaignLocator) {
    if (const auto save = saveForCampaign(state, *last)) {
      store_.dispatch(actions::SavedGameLoadedOnAppLoad{progressOf(*save, *last)});
      return;
    }
  }
  // With nothing to resume the main menu waits for the player, where there are menus.
}

menus::MenuRequests Application::frame(const input::InputDevices& devices, double elapsedMs, double nowMs) {
  tracker_.snapshot(devices, settings_.input, nowMs);
  runGlobalActions();
  // Before the game, so that a tap the menus act on never reaches it.
  menus::MenuRequests requests = runMenus(devices.pointer, nowMs);
  // After the menus, so a menu action that starts or stops the game takes effect in this same
  // frame.
  startOrStopGame();
  if (!game_) return requests;
  game_->frame(elapsedMs, {settings_.gameSpeed, topMenuOf(store_.state().openMenus)});
  // `failureReported_` limits each started game to one report of its failure; `startGame` clears
  // it.
  if (game_->failure() && !failureReported_) {
    failureReported_ = true;
    reportError(*game_->failure());
  }
  return requests;
}

menus::MenuRequests Application::runMenus(const input::PointerState& pointer, double nowMs) {
  if (!menus_) return {};
  try {
    menus::MenuRequests requests = menus_->frame(tracker_, pointer, nowMs);
    if (requests.exitProgram) closeWanted_ = true;
    return requests;
  } catch (const std::exception& error) {
    // The error dialog failing to show is told on the log only: reporting it would open the
    // error dialog again, every frame.
    const MenuStack& stack = store_.state().openMenus;
    // The check is on the front menu only.
    if (!stack.empty() && stack.front().menuId == "errorCaught") {
      services_.log << "the error dialog failed: " << errorChainLine(error) << '\n';
    } else {
      reportError(error);
    }
    return {};
  }
}

void Application::runGlobalActions() {
  using input::Action;
  // Whether an action applies is judged as the frame starts, so one key serving two actions
  // does not open a menu and close it again.
  const bool assigning = store_.state().userSettings.assigningInput.has_value();
  const bool menuOpen = !store_.state().openMenus.empty();
  // An action marked inactive counts as not tapped even if its key was.
  const auto tapped = [&](Action action, bool inactive) { return !inactive && tracker_.tapped(action); };
  if (tapped(Action::menu_openOrExit, assigning)) {
    // A play test has no main menu to open, so this key closes the program instead.
    if (isPlayTest(launch_)) {
      closeWanted_ = true;
    } else {
      store_.dispatch(actions::MenuOpenOrExitPressed{true});
    }
  }
  if (tapped(Action::menu_exit, !menuOpen)) store_.dispatch(actions::MenuOpenOrExitPressed{false});
  if (tapped(Action::toggleShowFps, menuOpen)) store_.dispatch(actions::ToggleUserSetting{"showFps", std::nullopt});
  if (tapped(Action::hold, assigning)) store_.dispatch(actions::HoldPressed{actions::HoldRequest::toggle});
  if (tapped(Action::map, assigning)) store_.dispatch(actions::MapPressed{});
  if (tapped(Action::cycleSprites, assigning)) store_.dispatch(actions::NextSpritesOption{store_.state().cheatsOn});
  if (tapped(Action::toggleCrtFilter, assigning)) {
    store_.dispatch(actions::ToggleUserSetting{"displaySettings.crtFilter", std::nullopt});
  }
  if (tapped(Action::cycleResolution, assigning)) store_.dispatch(actions::SetEmulatedResolution{});
}

void Application::startOrStopGame() {
  const world::GameInPlay& progress = store_.state().gameInPlay;
  // A game for a different campaign is torn down first, and the new one starts below in the same
  // call.
  if (game_ && (!progress.gameRunning || !sameCampaign(progress.campaignLocator, gameCampaign_))) stopGame();
  if (!progress.gameRunning) {
    // Clearing the flag here lets a later start try again.
    startFailed_ = false;
    return;
  }
  // After a failed start the same campaign is not retried every frame, only once the running flag
  // drops or the campaign changes.
  if (game_ || (startFailed_ && sameCampaign(progress.campaignLocator, gameCampaign_))) return;
  // Recorded before starting, so a failed start is remembered against this campaign.
  gameCampaign_ = progress.campaignLocator;
  if (!progress.campaignLocator) {
    startFailed_ = true;
    reportError(Error(
        "game is marked as running, but we have no campaign locator, no way to know which campaign to load"));
    return;
  }
  startGame(*progress.campaignLocator);
}

void Application::startGame(const world::CampaignLocator& locator) {
  failureReported_ = false;
  store_.dispatch(actions::AssetsLoadingStarted{});
  try {
    // `newGameAsked_` skips the save for one start only, and is cleared straight after.
    const std::shared_ptr<const world::SavedGame> save =
        newGameAsked_ ? nullptr : saveForCampaign(store_.state(), locator);
    newGameAsked_ = false;
    game_ = sim::gameMain({locator, gameOptionsFor(launch_), save}, services_.campaigns, store_.state().gameInPlay,
                          controls_, nullptr, &events_);
    game_->simulation().settings = &userSettings_;
    // The events watcher follows this game's state; every path that drops `game_` detaches it
    // first.
    events_.watch(&game_->gameState());
    if (save) {
      store_.dispatch(actions::GameRestoreFromSave{progressOf(*save, locator)});
    } else {
      // A fresh game marks every character's starting room explored; a restored one brings its
      // progress from the save.
      for (const auto& [character, room] : game_->gameState().characterRooms) {
        store_.dispatch(actions::RoomExplored{room->id});
      }
    }
  } catch (const std::exception& error) {
    game_.reset();
    events_.watch(nullptr);
    startFailed_ = true;
    reportError(Error("error in loading game assets or state", error));
  }
  // Runs on success and failure alike, so `AssetsLoadingFinished` always pairs with
  // `AssetsLoadingStarted`.
  refreshMenuFacts();
  store_.dispatch(actions::AssetsLoadingFinished{});
}

void Application::stopGame() {
  if (!game_) return;
  services_.log << "tearing down game\n";
  events_.watch(nullptr);
  game_.reset();
  refreshMenuFacts();
}

void Application::saveGame() {
  // Nothing is saved without a game, or once the game has failed.
  if (!game_ || game_->failure()) return;
  try {
    // Saved under an empty campaign name when the launch named none.
    world::saveGame(game_->gameState(), store_.state().gameInPlay, launch_.campaignName.value_or(""),
                    services_.saveClock, savedGames_);
  } catch (const std::exception& error) {
    reportError(error);
  }
}

void Application::windowHidden() {
  if (game_) {
    // The game is put on hold before saving.
    store_.dispatch(actions::HoldPressed{actions::HoldRequest::hold});
    saveGame();
  }
  persistence_.flush();
}

void Application::closeRequested() {
  // Play tests are never saved, but persistence is still flushed.
  if (!isPlayTest(launch_)) saveGame();
  persistence_.flush();
}

void Application::reportError(const std::exception& error) {
  if (!firstError_) {
    // Only the first error is kept; an exception that is not a `twinnel::Error` is kept by its
    // message.
    const auto* ours = dynamic_cast<const Error*>(&error);
    firstError_ = ours != nullptr ? *ours : Error(error.what());
  }
  const std::vector<actions::CaughtError> errors = caughtErrors(error);
  services_.log << "ErrorDialogReport: Showing Report:\n"
                << errorReportText(errors, launch_.deployment, services_.userAgent,
                                   game_ ? gameCampaign_ : std::nullopt);
  store_.dispatch(actions::ErrorCaught{errors});
}

nlohmann::json Application::stateDump() const {
  const StoreState& state = store_.state();
  // "gameState" is null when no game runs; `gameInPlay` appears both at the top and inside
  // "store".
  nlohmann::json dump{{"gameState", game_ ? world::gameStateJson(game_->gameState()) : nlohmann::json()},
                      {"gameInPlay", world::toJson(state.gameInPlay)},
                      {"events", events_.log()}};
  dump["store"] = {{"userSettings", {{"userSettings", state.userSettings.userSettings}}},
                   {"savedGames", savedGamesJson(state.savedGames)},
                   {"spritesheetOverride", {{"overrides", state.spritesheetOverrides}}},
                   {"gameMenus", {{"openMenus", menusJson(state.openMenus)}}},
                   {"gameInPlay", {{"gameInPlay", world::toJson(state.gameInPlay)}, {"gameRunning", state.gameInPlay.gameRunning}}},
                   {"storage", persistence_.status()}};
  return dump;
}

}  // namespace twinnel::app
