#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace twinnel::world {

// Far deeper than any room description needs, and shallow enough that the recursive parts of
// the JSON library (dump, copy, comparison) stay well inside the stack.
inline constexpr std::size_t kMaxJsonDepth = 256;

// Parses UTF-8 JSON text that may come from outside the program. Text nested deeper than
// kMaxJsonDepth, invalid UTF-8 and malformed JSON fail with a twinnel::Error.
nlohmann::json parseUntrustedJson(std::string_view text);

}  // namespace twinnel::world
