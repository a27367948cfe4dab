/*
 * Three adapters let the world, simulation and render layers use the store through their own
 * interfaces: saves and setting switches go in as dispatched actions, while saves and settings are
 * read back from the current state. Each holds only a reference, so the store must outlive it.
 */
#pragma once

#include "app/store/store.h"
#include "render/appearance/settings_lookup.h"
#include "sim/devices/user_settings.h"
#include "world/game/saved_games.h"

// The store as the lower layers see it, through their own small interfaces.

namespace twinnel::app {

// Saved games live in the store; recording or removing one dispatches, and lookups go through
// saveForCampaign.
class StoreSavedGames final : public world::SavedGames {
 public:
  explicit StoreSavedGames(Store& store) : store_(store) {}
  void saveGameRecorded(std::shared_ptr<const world::SavedGame> save,
                        const world::CampaignLocator& campaignLocator) override;
  void savedGameRemoved(const world::CampaignLocator& campaignLocator) override;
  std::shared_ptr<const world::SavedGame> selectSaveForCampaign(
      const world::CampaignLocator& campaignLocator) const override;

 private:
  Store& store_;
};

// What in-store switches change.
class StoreUserSettings final : public sim::UserSettings {
 public:
  explicit StoreUserSettings(Store& store) : store_(store) {}
  void toggleUserSetting(std::string_view path) override;
  void nextSpritesOption() override;

 private:
  Store& store_;
};

// What in-store switches show.
class StoreSettingsLookup final : public render::SettingsLookup {
 public:
  explicit StoreSettingsLookup(const Store& store) : store_(store) {}
  std::optional<bool> boolSetting(std::string_view path) const override;
  std::string settingsJson() const override;

 private:
  const Store& store_;
};

}  // namespace twinnel::app
