/*
 * Each adapter method turns an interface call into one store dispatch, or reads the current store
 * state through a selector.
 */
#include "app/lifecycle/store_adapters.h"

#include "app/store/selectors.h"

namespace twinnel::app {

void StoreSavedGames::saveGameRecorded(std::shared_ptr<const world::SavedGame> save,
                                       const world::CampaignLocator& campaignLocator) {
  store_.dispatch(actions::SaveGameRecorded{std::move(save), campaignLocator});
}

void StoreSavedGames::savedGameRemoved(const world::CampaignLocator& campaignLocator) {
  store_.dispatch(actions::SavedGameRemoved{campaignLocator});
}

std::shared_ptr<const world::SavedGame> StoreSavedGames::selectSaveForCampaign(
    const world::CampaignLocator& campaignLocator) const {
  return saveForCampaign(store_.state(), campaignLocator);
}

void StoreUserSettings::toggleUserSetting(std::string_view path) {
  store_.dispatch(actions::ToggleUserSetting{std::string(path), std::nullopt});
}

// The current cheatsOn flag travels with the action, read at the moment of the call.
void StoreUserSettings::nextSpritesOption() { store_.dispatch(actions::NextSpritesOption{store_.state().cheatsOn}); }

std::optional<bool> StoreSettingsLookup::boolSetting(std::string_view path) const {
  // A path that userSetting throws on and a setting that exists but is not boolean both give none.
  try {
    const nlohmann::json value = userSetting(store_.state(), path);
    if (value.is_boolean()) return value.get<bool>();
  } catch (const std::exception&) {
    // A path that names no setting reads as none; the caller reports it.
  }
  return std::nullopt;
}

// The whole userSettings JSON, serialised compactly by dump().
std::string StoreSettingsLookup::settingsJson() const { return store_.state().userSettings.userSettings.dump(); }

}  // namespace twinnel::app
