#pragma once

#include <string_view>

namespace twinnel::host {

// The game opens only web links: an http or https URL with a host and no spaces or control
// characters. Anything else (file:, javascript:, mailto:, a command line) throws Error.
void requireWebUrl(std::string_view url);

}  // namespace twinnel::host
