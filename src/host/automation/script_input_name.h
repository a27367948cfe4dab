#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "input/action.h"
#include "input/key.h"

// How a script names what it presses: an action name stands for the first key the assignment in
// use gives that action; `key:<name>` names a key itself. The space bar, whose key name is " ",
// is written `key:Space` so that a line still splits at its blanks.

namespace twinnel::host {

using ScriptInput = std::variant<input::Key, input::Action>;

// The name of a key as a script writes it, with its `key:` prefix.
std::string scriptKeyName(input::Key key);

// Either the input, or what is wrong with the name, ready for an error message.
struct ScriptInputParse {
  std::optional<ScriptInput> input;
  std::string problem;
};

ScriptInputParse parseScriptInput(std::string_view name);

}  // namespace twinnel::host
