#pragma once

#include <optional>
#include <string>
#include <string_view>

// Milliseconds in input scripts are written so that reading them back gives the very same double:
// a recording replays bit for bit only if its times and frame lengths survive the text.

namespace twinnel::host {

// The shortest plain decimal that reads back as exactly `ms`.
std::string formatMs(double ms);

// A finite decimal number taking the whole of `text`; none for anything else.
std::optional<double> parseMs(std::string_view text);

}  // namespace twinnel::host
