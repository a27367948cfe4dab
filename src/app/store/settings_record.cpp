/*
 * Holds the rules of the settings record: which dotted paths exist, what values each accepts, and
 * their defaults. Paths become JSON pointers into the nested record, so storedSetting,
 * effectiveSetting and storeSetting address values the same way. sanitisedSettingsRecord checks
 * each stored field against settingRules and keeps only the ones that fit. The cycles give the
 * ordered values that stepping actions move through with nextInCycle.
 */
#include "app/store/settings_record.h"

#include <algorithm>
#include <array>
#include <functional>

#include "input/input_assignment_json.h"
#include "input/input_settings.h"
#include "input/presets.h"
#include "render/screen/emulated_resolution.h"
#include "render/sprites/sprite_option.h"
#include "world/error.h"

namespace twinnel::app {

namespace {

using nlohmann::json;

// What a setting accepts: the reason a value does not fit, or nothing.
using SettingCheck = std::function<std::optional<std::string>(const json&)>;

// A checked setting: its dotted path and the check its values must pass.
struct SettingRule {
  std::string_view path;
  SettingCheck check;
};

std::optional<std::string> mustBeBoolean(const json& value) {
  if (value.is_boolean()) return std::nullopt;
  return "is not true or false";
}

SettingCheck oneOf(std::vector<json> allowed) {
  // The allowed list is moved into the lambda, so the check owns it; "loud" for roomEntryTunes
  // gives the reason `is not one of ["always","sparse","never"]`.
  return [allowed = std::move(allowed)](const json& value) -> std::optional<std::string> {
    if (std::ranges::find(allowed, value) != allowed.end()) return std::nullopt;
    return "is not one of " + json(allowed).dump();
  };
}

std::optional<std::string> mustBeSpritesOption(const json& value) {
  if (!value.is_object() || !value.contains("name") || !value.at("name").is_string()) {
    return "is not a sprites option with a name";
  }
  const std::string& name = value.at("name").get_ref<const std::string&>();
  // Only the three known sprite option names pass, and the uncolourised flag may be absent.
  if (name != render::kKorvelOptionName && name != render::kMirelOptionName && name != render::kDebugOptionName) {
    return "names no sprites option";
  }
  if (value.contains("uncolourised") && !value.at("uncolourised").is_boolean()) {
    return "has an uncolourised flag that is not true or false";
  }
  return std::nullopt;
}

std::optional<std::string> mustBeTypeNames(const json& value) {
  // An empty list passes, and so does any list of strings.
  if (value.is_array() && std::ranges::all_of(value, [](const json& name) { return name.is_string(); })) {
    return std::nullopt;
  }
  return "is not a list of item type names";
}

std::optional<std::string> mustBeAssignment(const json& value) {
  // The value is converted only to see whether the conversion throws; its message follows the
  // reason.
  try {
    (void)value.get<input::InputAssignment>();
    return std::nullopt;
  } catch (const std::exception& error) {
    return std::string("is not an input assignment: ") + error.what();
  }
}

// Turns any range of names into a JSON array of strings for oneOf.
json namesOf(const auto& names) { return json(std::vector<std::string>(names.begin(), names.end())); }

const std::vector<SettingRule>& settingRules() {
  // Built once on first use. A path missing from this list is refused by settingProblem as naming
  // no setting, so it never survives sanitising.
  static const std::vector<SettingRule> rules{
      {"inputAssignment", mustBeAssignment},
      {"pokesEnabled.infiniteLives", mustBeBoolean},
      {"pokesEnabled.infiniteDoughnuts", mustBeBoolean},
      {"displaySettings.crtFilter", mustBeBoolean},
      {"displaySettings.emulatedResolution", oneOf(emulatedResolutionCycle())},
      {"displaySettings.sprites", mustBeSpritesOption},
      {"displaySettings.showBoundingBoxTypes", mustBeTypeNames},
      {"displaySettings.showRoomScrollBounds", mustBeBoolean},
      {"displaySettings.showShadowMasks", mustBeBoolean},
      {"displaySettings.showSubrooms", mustBeBoolean},
      {"gameSpeed", oneOf(gameSpeedCycle())},
      {"showFps", mustBeBoolean},
      {"onScreenControls", mustBeBoolean},
      {"inputDirectionMode", oneOf(namesOf(input::kInputDirectionModeNames))},
      {"directionsRelativeTo", oneOf(namesOf(input::kDirectionsRelativeToNames))},
      {"soundSettings.mute", mustBeBoolean},
      {"soundSettings.roomEntryTunes", oneOf({"always", "sparse", "never"})},
      {"soundSettings.noFootsteps", mustBeBoolean},
  };
  return rules;
}

const SettingRule* ruleFor(std::string_view path) {
  const auto& rules = settingRules();
  // A linear search by path; null when the path names no setting.
  const auto rule = std::ranges::find(rules, path, &SettingRule::path);
  return rule == rules.end() ? nullptr : &*rule;
}

// The record's groups: objects whose fields are settings of their own.
constexpr std::array<std::string_view, 3> kGroups{"displaySettings", "soundSettings", "pokesEnabled"};

// "soundSettings.mute" is "/soundSettings/mute". Setting names hold no "/" or "~".
json::json_pointer pointerTo(std::string_view path) {
  std::string pointer(path);
  std::ranges::replace(pointer, '.', '/');
  pointer.insert(pointer.begin(), '/');
  return json::json_pointer(pointer);
}

}  // namespace

json initialSettingsRecord() {
  // Groups are present but empty, so every path falls through to defaultSettings.
  return {{"displaySettings", json::object()}, {"soundSettings", json::object()}, {"pokesEnabled", json::object()}};
}

const json& defaultSettings() {
  // Built once on first use; the emulated resolution default is the desktop's.
  static const json defaults = {
      {"inputAssignment", input::defaultInputAssignment()},
      {"pokesEnabled", {{"infiniteLives", false}, {"infiniteDoughnuts", false}}},
      {"displaySettings",
       {{"crtFilter", false},
        {"emulatedResolution", render::defaultEmulatedResolution(render::DeviceType::desktop)},
        {"sprites", {{"name", render::kKorvelOptionName}, {"uncolourised", false}}},
        {"showBoundingBoxTypes", json::array()},
        {"showRoomScrollBounds", false},
        {"showShadowMasks", false},
        {"showSubrooms", false}}},
      {"gameSpeed", 1.2},
      {"showFps", false},
      {"onScreenControls", false},
      {"inputDirectionMode", input::inputDirectionModeName(input::kDefaultInputDirectionMode)},
      {"directionsRelativeTo", input::directionsRelativeToName(input::kDefaultDirectionsRelativeTo)},
      {"soundSettings", {{"mute", false}, {"roomEntryTunes", "sparse"}, {"noFootsteps", false}}},
  };
  return defaults;
}

const json* storedSetting(const json& record, std::string_view path) {
  const json::json_pointer pointer = pointerTo(path);
  // A missing group or field gives null rather than throwing.
  if (!record.contains(pointer)) return nullptr;
  return &record.at(pointer);
}

json effectiveSetting(const json& record, std::string_view path) {
  if (const json* stored = storedSetting(record, path)) return *stored;
  const json::json_pointer pointer = pointerTo(path);
  // A path absent from both the record and the defaults throws, with the whole record dumped into
  // the message.
  if (!defaultSettings().contains(pointer)) {
    throw Error("error getting user setting " + std::string(path) + " from " + record.dump());
  }
  return defaultSettings().at(pointer);
}

void storeSetting(json& record, std::string_view path, std::optional<json> value) {
  const json::json_pointer pointer = pointerTo(path);
  if (value) {
    // Assigning through a pointer creates any missing objects on the way: "/soundSettings/mute"
    // written into {} gives {"soundSettings":{"mute":...}}.
    record[pointer] = std::move(*value);
  } else if (record.contains(pointer)) {
    // Removal erases only the leaf from its parent, so the group object stays even when it is left
    // empty; removing an absent value changes nothing.
    record[pointer.parent_pointer()].erase(pointer.back());
  }
}

std::optional<std::string> settingProblem(std::string_view path, const json& value) {
  const SettingRule* rule = ruleFor(path);
  // Unknown paths are refused before any check runs.
  if (rule == nullptr) return "names no setting";
  return rule->check(value);
}

json sanitisedSettingsRecord(const json& stored, std::vector<std::string>& problems) {
  // Only a whole record that is not an object throws; bad fields are reported instead.
  if (!stored.is_object()) throw Error("the settings are not an object but " + std::string(stored.type_name()));
  // Starting from empty groups means a group the stored record lacks still exists afterwards.
  json record = initialSettingsRecord();
  const auto keep = [&](const std::string& path, const json& value) {
    if (const std::optional<std::string> problem = settingProblem(path, value)) {
      // Each problem names the path, the reason and the value, for example `showFps is not true or
      // false: "yes"`.
      problems.push_back(path + " " + *problem + ": " + value.dump());
    } else {
      storeSetting(record, path, value);
    }
  };
  for (const auto& [field, value] : stored.items()) {
    // Fields outside the groups are checked by their own name. Group fields are checked one by one
    // as "group.field", so one bad field does not lose the rest of its group.
    if (std::ranges::find(kGroups, field) == kGroups.end()) {
      keep(field, value);
    } else if (!value.is_object()) {
      // A group that is not an object is reported and dropped whole.
      problems.push_back(field + " is not an object: " + value.dump());
    } else {
      for (const auto& [inner, innerValue] : value.items()) keep(field + "." + inner, innerValue);
    }
  }
  return record;
}

const std::vector<json>& emulatedResolutionCycle() {
  static const std::vector<json> cycle = [] {
    std::vector<json> keys;
    // The cycle is each emulated resolution's key, in the table's order.
    for (const render::EmulatedResolution& resolution : render::kEmulatedResolutions) keys.emplace_back(resolution.key);
    return keys;
  }();
  return cycle;
}

const std::vector<json>& gameSpeedCycle() {
  static const std::vector<json> cycle{1, 1.2, 1.5, 2};
  return cycle;
}

json nextInCycle(const std::vector<json>& cycle, const json& current) {
  const auto found = std::ranges::find(cycle, current);
  // Unknown values and the last value both wrap to the first: in the speed cycle 1.2 gives 1.5, 2
  // gives 1 and 1.3 gives 1.
  if (found == cycle.end() || std::next(found) == cycle.end()) return cycle.front();
  return *std::next(found);
}

}  // namespace twinnel::app
