#pragma once

#include <cstddef>
#include <string_view>

namespace twinnel::render {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes the code point that starts at `position` and moves `position` past it. A malformed,
// overlong or truncated sequence yields kReplacementCharacter and skips one byte, so any byte
// string decodes without failing. `position` must be before the end of `utf8`.
char32_t nextCodePoint(std::string_view utf8, std::size_t& position);

// Calls `visit` with every code point of `utf8` in order.
template <typename Visit>
void forEachCodePoint(std::string_view utf8, Visit&& visit) {
  for (std::size_t position = 0; position < utf8.size();) visit(nextCodePoint(utf8, position));
}

}  // namespace twinnel::render
