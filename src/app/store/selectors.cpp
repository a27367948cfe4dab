/*
 * Reads what the rest of the application needs from StoreState without changing it. Settings come
 * through userSetting, which prefers a run override, then the record's stored value, then the
 * default. The menu stack decides pausing and error display, and saves are looked up by campaign
 * key.
 */
#include "app/store/selectors.h"

#include <algorithm>

#include "app/store/settings_record.h"
#include "input/input_assignment_json.h"
#include "input/presets.h"
#include "world/game/campaign_key.h"

namespace twinnel::app {

nlohmann::json userSetting(const StoreState& state, std::string_view path) {
  const nlohmann::json& overrides = state.userSettings.runOverrides;
  // Overrides are one flat object keyed by the whole dotted path, such as the key
  // "soundSettings.mute", not nested in groups like the record.
  if (const auto found = overrides.find(path); found != overrides.end()) return *found;
  return effectiveSetting(state.userSettings.userSettings, path);
}

bool booleanSetting(const StoreState& state, std::string_view path) { return userSetting(state, path).get<bool>(); }

render::SpriteOption spritesOption(const StoreState& state) {
  const nlohmann::json option = userSetting(state, "displaySettings.sprites");
  // An absent uncolourised flag reads as false.
  return {option.at("name").get<std::string>(), option.value("uncolourised", false)};
}

input::InputAssignment inputAssignment(const StoreState& state) {
  return userSetting(state, "inputAssignment").get<input::InputAssignment>();
}

bool isPaused(const StoreState& state) {
  // An empty stack, or a death notice on top, leaves the game running.
  return !state.openMenus.empty() && state.openMenus.front().menuId != "death";
}

bool errorShown(const StoreState& state) {
  // Every entry is checked, so an error report beneath other menus still counts.
  return std::ranges::any_of(state.openMenus, [](const MenuEntry& menu) { return menu.menuId == "errorCaught"; });
}

int liberatedPlanetCount(const StoreState& state) {
  // Counts the planets whose entry holds true as its value.
  return static_cast<int>(std::ranges::count_if(state.gameInPlay.planetsLiberated,
                                                [](const auto& planet) { return planet.second; }));
}

std::shared_ptr<const world::SavedGame> saveForCampaign(const StoreState& state,
                                                        const world::CampaignLocator& campaignLocator) {
  const auto found = state.savedGames.saves.find(world::campaignKey(campaignLocator));
  // The pointer shares the save with the store; a campaign without a save gives null.
  return found == state.savedGames.saves.end() ? nullptr : found->second;
}

std::optional<std::string_view> currentInputPresetName(const StoreState& state) {
  // Reads the stored record only, so a run override of inputAssignment does not change the name;
  // with nothing stored, the preset lookup is given none.
  const nlohmann::json* stored = storedSetting(state.userSettings.userSettings, "inputAssignment");
  if (stored == nullptr) return input::assignmentName(std::nullopt);
  return input::assignmentName(stored->get<input::InputAssignment>());
}

}  // namespace twinnel::app
