#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/store/store_state.h"
#include "input/input_assignment.h"
#include "render/sprites/sprite_option.h"

// What the rest of the application reads from the store.

namespace twinnel::app {

// A setting as it applies now: a run's override, else the stored value, else the default.
nlohmann::json userSetting(const StoreState& state, std::string_view path);
bool booleanSetting(const StoreState& state, std::string_view path);
render::SpriteOption spritesOption(const StoreState& state);
// The stored assignment, or the Default preset's.
input::InputAssignment inputAssignment(const StoreState& state);

// The game is paused while a menu other than the death notice is on top.
bool isPaused(const StoreState& state);
// Some open menu is the error report.
bool errorShown(const StoreState& state);
int liberatedPlanetCount(const StoreState& state);
// None when the campaign has no save.
std::shared_ptr<const world::SavedGame> saveForCampaign(const StoreState& state,
                                                        const world::CampaignLocator& campaignLocator);
// The name of the preset the assignment equals; none for one of the player's own.
std::optional<std::string_view> currentInputPresetName(const StoreState& state);

}  // namespace twinnel::app
