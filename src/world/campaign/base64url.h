#pragma once

#include <string>
#include <string_view>

namespace twinnel::world {

// The URL-safe base64 alphabet ("-" and "_"), written without padding.
std::string encodeBase64Url(std::string_view bytes);

// Accepts the text with or without its "=" padding; anything else outside the alphabet, or a
// length no encoding produces, fails with a twinnel::Error.
std::string decodeBase64Url(std::string_view text);

}  // namespace twinnel::world
