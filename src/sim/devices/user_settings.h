#pragma once

#include <string_view>

namespace twinnel::sim {

// The application's user settings as in-store switches see them; the store provides them.
class UserSettings {
 public:
  virtual ~UserSettings() = default;
  // Flips the boolean setting at a dotted path such as "displaySettings.crtFilter".
  virtual void toggleUserSetting(std::string_view path) = 0;
  // Moves on to the next style of sprites.
  virtual void nextSpritesOption() = 0;
};

}  // namespace twinnel::sim
