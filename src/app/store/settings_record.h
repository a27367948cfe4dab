#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The player's settings record: a JSON object holding only what the player changed, read by
// dotted path ("soundSettings.mute") with every absent field reading as its default.

namespace twinnel::app {

// The record a first start stores: every setting at its default.
nlohmann::json initialSettingsRecord();

// Every setting at its default value, as one record of the same shape.
const nlohmann::json& defaultSettings();

// The stored value at the path, if the record holds one.
const nlohmann::json* storedSetting(const nlohmann::json& record, std::string_view path);

// The stored value at the path, else its default. Fails with "error getting user setting", the
// path and the stored settings as text when the path names no setting.
nlohmann::json effectiveSetting(const nlohmann::json& record, std::string_view path);

// Writes the value at the path, making the objects on the way; none removes the stored value.
void storeSetting(nlohmann::json& record, std::string_view path, std::optional<nlohmann::json> value);

// What is wrong with the value for the path, or nothing when the setting takes it.
std::optional<std::string> settingProblem(std::string_view path, const nlohmann::json& value);

// A stored record as far as the game can use it: fields it does not know or whose values do
// not fit are left out, each named in the problems. Fails when the record is not an object.
nlohmann::json sanitisedSettingsRecord(const nlohmann::json& stored, std::vector<std::string>& problems);

// The cycles the settings actions step through. A value outside its cycle moves to the first.
const std::vector<nlohmann::json>& emulatedResolutionCycle();
const std::vector<nlohmann::json>& gameSpeedCycle();
nlohmann::json nextInCycle(const std::vector<nlohmann::json>& cycle, const nlohmann::json& current);

}  // namespace twinnel::app
