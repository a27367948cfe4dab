#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "loop_fixtures.h"
#include "world/game_fixtures.h"

namespace twinnel::sim::testing {

// A game in one room that holds zozo in its near corner and the given items.
inline TestGame deviceGameWith(nlohmann::json items) {
  items["zozo"] = world::testing::player("zozo", 0, 0);
  return TestGame(world::testing::campaignOf({world::testing::gameRoom("start", std::move(items))}));
}

template <typename Payload>
Payload& payloadOf(TestGame& game, const std::string& id) {
  return std::get<Payload>(game.item(id).payload);
}

}  // namespace twinnel::sim::testing
