#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace twinnel::world {

// Fails with a twinnel::Error, `what` followed by "has a field other than a, b and c: " and the
// field, when the object has a field not in `known`. Readers refuse such fields rather than drop
// them, so that writing out what they read gives back what they were given.
void requireKnownFields(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                        const std::string& what);

}  // namespace twinnel::world
