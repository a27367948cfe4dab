#pragma once

#include <nlohmann/json_fwd.hpp>

#include "input/input_assignment.h"

// The persisted form of an assignment, under the game's field names:
//   {"presses": {"jump": {"keys": [" ", "Z"], "gamepadButtons": [0, 3]}, ...},
//    "axes": {"x": [0], "y": [1], "xLook": [2], "yLook": [3]}, "radialAxes": {"xy": []}}
// Writing gives every field. Reading fills any absent field from the Default preset, skips
// actions it does not know (a newer version may have more) and throws on a key it does not
// recognise.

namespace twinnel::input {

void to_json(nlohmann::json& out, const Key& key);
void from_json(const nlohmann::json& in, Key& key);

void to_json(nlohmann::json& out, const InputAssignment& assignment);
void from_json(const nlohmann::json& in, InputAssignment& assignment);

}  // namespace twinnel::input
