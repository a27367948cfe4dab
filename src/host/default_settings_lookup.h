#pragma once

#include "render/appearance/settings_lookup.h"

namespace twinnel::host {

// The user's settings as switches read them until the settings store exists: every switchable
// setting at its default, which is off.
class DefaultSettingsLookup final : public render::SettingsLookup {
 public:
  std::optional<bool> boolSetting(std::string_view) const override { return false; }
  std::string settingsJson() const override { return "{}"; }
};

}  // namespace twinnel::host
