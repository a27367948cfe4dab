#pragma once

#include <string_view>

namespace twinnel::host {

// The content type of an asset, chosen from the extension of its path.
std::string_view contentTypeFor(std::string_view path);

}  // namespace twinnel::host
