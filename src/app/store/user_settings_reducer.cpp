/*
 * Applies userSettings/ actions and ClearAllData to the settings slice. applyToRecord changes a
 * copy of the slice: its record, the assignment in progress and the run overrides.
 * dropOverriddenChanges then ends every run override whose stored value the action changed, and
 * only after that does the copy replace the slice. Stepping actions read the current value, move
 * to the next one in its cycle and store it.
 */
#include <algorithm>

#include "app/store/reducers.h"
#include "app/store/settings_record.h"
#include "input/input_assignment_json.h"
#include "input/input_settings.h"
#include "app/store/overloaded.h"
#include "render/screen/emulated_resolution.h"

namespace twinnel::app {

namespace {

using nlohmann::json;

constexpr std::string_view kSprites = "displaySettings.sprites";
constexpr std::string_view kBoundingBoxTypes = "displaySettings.showBoundingBoxTypes";

void cycleNamed(json& record, std::string_view path, const auto& names) {
  // Steps from the record's value, not from a run override.
  const std::vector<json> cycle(names.begin(), names.end());
  storeSetting(record, path, nextInCycle(cycle, effectiveSetting(record, path)));
}

render::SpriteOption spritesOptionOf(const json& value) {
  return {value.at("name").get<std::string>(), value.value("uncolourised", false)};
}

json spritesOptionJson(const render::SpriteOption& option) {
  return {{"name", option.name}, {"uncolourised", option.uncolourised}};
}

// What the player sees now: a run's override, else the record. A key pressed during a run with
// `--setting` steps on from the value shown, and the player's choice then replaces the override.
json shownSetting(const UserSettingsState& slice, std::string_view path) {
  if (const auto found = slice.runOverrides.find(path); found != slice.runOverrides.end()) return *found;
  return effectiveSetting(slice.userSettings, path);
}

std::optional<input::InputAssignment> storedAssignment(const json& record) {
  const json* stored = storedSetting(record, "inputAssignment");
  if (stored == nullptr) return std::nullopt;
  return stored->get<input::InputAssignment>();
}

void applyToRecord(UserSettingsState& slice, const Action& action) {
  json& record = slice.userSettings;
  std::visit(
      overloaded{
          [&](const actions::SetEmulatedResolution& a) {
            const std::string_view path = "displaySettings.emulatedResolution";
            if (!a.name) {
              const std::string shown = shownSetting(slice, path).get<std::string>();
              // With no name, stepping starts from the value shown, override included.
              storeSetting(record, path, std::string(render::nextEmulatedResolution(shown)));
            } else if (a.name->empty()) {
              // An empty name removes the stored value, so the default applies again.
              storeSetting(record, path, std::nullopt);
            } else {
              storeSetting(record, path, *a.name);
            }
            // Erased here because the record may not change: with "X" stored and an override
            // showing "Y", stepping from "Y" can land on "X", which dropOverriddenChanges would
            // not count as a change.
            slice.runOverrides.erase(path);
          },
          [&](const actions::SetGameSpeed& a) {
            // A given speed is stored as it is; without one, the record's value steps on, so 1.2
            // becomes 1.5.
            storeSetting(record, "gameSpeed",
                         a.speed ? json(*a.speed) : nextInCycle(gameSpeedCycle(), effectiveSetting(record, "gameSpeed")));
          },
          [&](const actions::NextInputDirectionMode&) {
            cycleNamed(record, "inputDirectionMode", input::kInputDirectionModeNames);
          },
          [&](const actions::NextRoomEntryTunes&) {
            constexpr std::array<std::string_view, 3> kTunes{"always", "sparse", "never"};
            cycleNamed(record, "soundSettings.roomEntryTunes", kTunes);
          },
          [&](const actions::NextDirectionRelativeTo&) {
            cycleNamed(record, "directionsRelativeTo", input::kDirectionsRelativeToNames);
          },
          [&](const actions::SetShowBoundingBoxType& a) {
            if (!a.itemType) {
              // Without an item type, the list is set to all or none: ["all"] or [].
              storeSetting(record, kBoundingBoxTypes, a.value ? json::array({"all"}) : json::array());
              return;
            }
            json types = effectiveSetting(record, kBoundingBoxTypes);
            // Removing before adding keeps each type at most once: ["wall"] with "wall" set true
            // stays ["wall"], and with it set false becomes [].
            std::erase(types.get_ref<json::array_t&>(), json(*a.itemType));
            if (a.value) types.push_back(*a.itemType);
            storeSetting(record, kBoundingBoxTypes, std::move(types));
          },
          [&](const actions::SetShowShadowMasks& a) {
            storeSetting(record, "displaySettings.showShadowMasks", a.value);
          },
          [&](const actions::NextSpritesOption& a) {
            const render::SpriteOption current = spritesOptionOf(effectiveSetting(record, kSprites));
            storeSetting(record, kSprites, spritesOptionJson(render::nextSpritesOption(current, a.includeDebug)));
          },
          [&](const actions::SetSpritesOption& a) { storeSetting(record, kSprites, spritesOptionJson(a.option)); },
          [&](const actions::ToggleUserSetting& a) {
            const json current = shownSetting(slice, a.path);
            // Without a value, the shown value flips. get<bool> throws on a non-boolean, and since
            // this is a copy the slice stays as it was.
            storeSetting(record, a.path, a.value ? *a.value : !current.get<bool>());
            // Erased for the same reason as the resolution: with false stored and an override of
            // true, a flip stores false, leaving the record unchanged.
            slice.runOverrides.erase(a.path);
          },
          [&](const actions::AssignInputStart& a) { slice.assigningInput = input::assignInputStart(a.action); },
          [&](const actions::InputAddedDuringAssignment& a) {
            input::inputAddedDuringAssignment(slice.assigningInput, a.input);
          },
          [&](const actions::DoneAssigningInput&) {
            std::optional<input::InputAssignment> stored = storedAssignment(record);
            // The stored assignment, if any, is handed to the call, which may change it; whatever
            // it holds afterwards is written back, and nothing is written when it holds none.
            input::doneAssigningInput(slice.assigningInput, stored);
            if (stored) storeSetting(record, "inputAssignment", json(*stored));
          },
          [&](const actions::KeyAssignmentPresetApplied& a) {
            storeSetting(record, "inputAssignment", json(a.assignment));
          },
          [&](const actions::ClearAllData&) {
            // Resets to empty groups and abandons an assignment in progress. Overrides of settings
            // that had stored values are then dropped by dropOverriddenChanges, while overrides of
            // never-stored settings survive.
            record = initialSettingsRecord();
            slice.assigningInput.reset();
          },
          [](const auto&) {},
      },
      action);
}

// A change the player makes ends a run's override of the same setting.
void dropOverriddenChanges(UserSettingsState& slice, const json& before) {
  for (auto override = slice.runOverrides.begin(); override != slice.runOverrides.end();) {
    const json* was = storedSetting(before, override.key());
    const json* is = storedSetting(slice.userSettings, override.key());
    // A setting counts as changed when it appeared, disappeared or differs: absent before and true
    // after counts, and so does true to false.
    const bool changed = (was == nullptr) != (is == nullptr) || (was != nullptr && *was != *is);
    // erase hands back the next override, so the loop moves on without skipping one.
    override = changed ? slice.runOverrides.erase(override) : std::next(override);
  }
}

}  // namespace

void reduceUserSettings(UserSettingsState& slice, const Action& action) {
  const std::string_view type = actionType(action);
  // Other actions leave the slice alone and skip the copy.
  if (!type.starts_with("userSettings/") && !std::holds_alternative<actions::ClearAllData>(action)) return;
  // Work on a copy so that an action refused half way leaves the slice as it was.
  UserSettingsState next = slice;
  applyToRecord(next, action);
  // Compares against the slice's record, which stays unchanged until the move below.
  dropOverriddenChanges(next, slice.userSettings);
  slice = std::move(next);
}

}  // namespace twinnel::app
