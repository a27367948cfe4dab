#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "world/error.h"

namespace twinnel::world::testing {

inline std::string readCampaignFixture(const std::string& name) {
  std::ifstream file(std::string(TWINNEL_TEST_DATA) + "/campaign/" + name, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

inline nlohmann::json campaignFixture(const std::string& name) { return nlohmann::json::parse(readCampaignFixture(name)); }

// The messages of the error `call` throws, outermost first; fails the test if it throws nothing.
template <class Call>
std::vector<std::string> thrownChain(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    return errorChain(error);
  }
  ADD_FAILURE() << "expected an error";
  return {};
}

}  // namespace twinnel::world::testing
