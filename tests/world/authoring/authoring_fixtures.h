#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "world/authoring/room_compile.h"

namespace twinnel::world::authoring_fixtures {

inline std::string sourceTreePath(const std::string& fixture) {
  return std::string(TWINNEL_TEST_DATA) + "/campaign_sources/" + fixture;
}

// The description a room source compiles to; fails the test when it does not compile.
inline nlohmann::json compiledDescription(const std::string& text) {
  RoomCompilation compiled = compileRoomSource(text, "test.room");
  EXPECT_EQ(compiled.problems, std::vector<std::string>{});
  return compiled.room ? compiled.room->description : nlohmann::json();
}

}  // namespace twinnel::world::authoring_fixtures
