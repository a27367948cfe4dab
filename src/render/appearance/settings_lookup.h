#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace twinnel::render {

// The user's settings as switches of type `in-store` read them.
class SettingsLookup {
 public:
  virtual ~SettingsLookup() = default;
  // None when the path names no boolean setting.
  virtual std::optional<bool> boolSetting(std::string_view path) const = 0;
  // All the settings, for the message when a path cannot be read.
  virtual std::string settingsJson() const = 0;
};

}  // namespace twinnel::render
