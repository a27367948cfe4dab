#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "loop_fixtures.h"
#include "sim/devices/user_settings.h"
#include "world/game_fixtures.h"

namespace twinnel::sim::testing {

// A game in one room that holds zozo in its near corner and the given items.
inline TestGame deviceGameWith(nlohmann::json items) {
  items["zozo"] = world::testing::player("zozo", 0, 0);
  return TestGame(world::testing::campaignOf({world::testing::gameRoom("start", std::move(items))}));
}

// The user settings in-store devices act on, recording what they were asked.
class RecordedSettings : public UserSettings {
 public:
  void toggleUserSetting(std::string_view path) override { toggled.emplace_back(path); }
  void nextSpritesOption() override { ++spriteOptionChanges; }
  std::vector<std::string> toggled;
  int spriteOptionChanges = 0;
};

template <typename Payload>
Payload& payloadOf(TestGame& game, const std::string& id) {
  return std::get<Payload>(game.item(id).payload);
}

}  // namespace twinnel::sim::testing
