#pragma once

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "world/catalogue/json_path.h"

namespace twinnel::world {

// A set of ids or names. Its JSON form is an object mapping each member to true.
using IdSet = std::set<std::string, std::less<>>;

nlohmann::json toJson(const IdSet& ids);
// Members are the keys whose value is true.
IdSet idSetFromJson(const nlohmann::json& json, const JsonPath& path);

}  // namespace twinnel::world
