#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/lifecycle/game_events.h"
#include "app/lifecycle/launch_parameters.h"
#include "app/lifecycle/store_adapters.h"
#include "app/menus/menu_layer.h"
#include "app/persistence/persistence.h"
#include "app/store/store.h"
#include "input/input_devices.h"
#include "input/input_settings.h"
#include "input/input_state_tracker.h"
#include "input/tracker_controls.h"
#include "render/sprites/sprite_option.h"
#include "sim/loop/game_api.h"
#include "world/campaign/campaign_sources.h"
#include "world/game/save_clock.h"

namespace twinnel::app {

// The settings the frame reads, taken from the store when the settings change rather than
// looked up every frame.
struct AppliedSettings {
  input::InputAssignment assignment;
  input::InputSettings input;  // borrows the assignment above
  double gameSpeed = 1.2;
  render::SpriteOption sprites;
};

// What the menus are laid out, heard and described with.
struct MenuResources {
  const render::BitmapFont& font;
  markdown::SpriteSizeLookup spriteSizes;
  menus::MenuSoundCues& sounds;
  // What the host knows; the key labels are filled in from the settings.
  menus::HostFacts host;
};

// Everything around a game: the store and its persistence, deciding which game runs, creating
// and tearing down the running game as the store says, the global keys, saving when the window
// goes away, and catching every error into the error report. Headless and windowed runs drive
// it alike, one frame at a time, on one thread.
class Application {
 public:
  struct Services {
    world::CampaignSources campaigns;
    const world::SaveClock& saveClock;  // saves are stamped with it
    std::ostream& log;                  // the developer log
    std::string userAgent;              // error reports say what ran
    // None where menus are not shown. Without them a game never waits under one it would open
    // (see playOnWithoutMenus), and a first start with nothing to resume plays the built-in
    // campaign.
    const MenuResources* menus = nullptr;
  };

  // Restores what storage holds and decides the first game.
  Application(const LaunchParameters& launch, const StorageOptions& storage, const Services& services);
  // Saves nothing of its own accord; what is pending in storage is written.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // One display frame: the devices as they stand at its start, the real milliseconds since the
  // previous frame and the time now. Returns what the menus ask of the host; an exit they ask
  // for shows as closeWanted.
  menus::MenuRequests frame(const input::InputDevices& devices, double elapsedMs, double nowMs);

  // The window was hidden or lost focus: pause, save, and make sure it reached storage.
  void windowHidden();
  // The player closes the window: save (unless play-testing) and wait for storage.
  void closeRequested();
  // Play-testing, the menu key asks for the window to close; otherwise the menus' Exit does.
  bool closeWanted() const { return closeWanted_; }

  // Saves the running game as its campaign's save, if one runs and may be saved.
  void saveGame();

  Store& store() { return store_; }
  const Store& store() const { return store_; }
  // None while no game runs.
  const sim::GameApi* game() const { return game_.get(); }
  const Persistence& persistence() const { return persistence_; }
  input::InputStateTracker& tracker() { return tracker_; }
  // None where menus are not shown.
  const menus::MenuLayer* menus() const { return menus_ ? &*menus_ : nullptr; }
  void setMenuScreen(const menus::MenuScreen& screen);
  const AppliedSettings& settings() const { return settings_; }

  // The game state, the progress record, the milestones and the store, for scripts.
  nlohmann::json stateDump() const;

  // The first error caught into the error report, if any: automation fails on it.
  const std::optional<Error>& firstError() const { return firstError_; }

 private:
  void decideFirstGame();
  void runGlobalActions();
  void startOrStopGame();
  void startGame(const world::CampaignLocator& locator);
  void stopGame();
  void reportError(const std::exception& error);
  void refreshSettings();
  menus::MenuRequests runMenus(const input::PointerState& pointer, double nowMs);
  void refreshMenuFacts();

  const LaunchParameters launch_;
  Services services_;
  Persistence persistence_;
  Store store_;
  Store::Subscription persisting_;
  Store::Subscription settingsWatch_;
  Store::Subscription withoutMenus_;
  std::optional<menus::MenuLayer> menus_;

  input::InputStateTracker tracker_;
  input::TrackerControls controls_{tracker_};
  AppliedSettings settings_;
  StoreSavedGames savedGames_{store_};
  StoreUserSettings userSettings_{store_};
  GameEvents events_;

  std::unique_ptr<sim::GameApi> game_;
  std::optional<world::CampaignLocator> gameCampaign_;  // the campaign of the game that runs or failed
  bool startFailed_ = false;     // not tried again until the store asks for another game
  bool failureReported_ = false;  // the running game's failure went to the error report once
  bool newGameAsked_ = false;     // the first game starts afresh even if a save exists
  bool closeWanted_ = false;
  std::optional<Error> firstError_;
};

}  // namespace twinnel::app
