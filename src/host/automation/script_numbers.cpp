#include "host/automation/script_numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace twinnel::host {

std::string formatMs(double ms) {
  // Plain notation of any double fits: at most 309 integer digits or 324 fraction digits.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), ms, std::chars_format::fixed);
  return {buffer.data(), result.ptr};
}

std::optional<double> parseMs(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace twinnel::host
