#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace twinnel::world {

// Far beyond any campaign (the built-in one is a few megabytes written out in full); a limit so
// that a small compressed text cannot make the program inflate gigabytes.
inline constexpr std::size_t kMaxDecompressedBytes = 64 * 1024 * 1024;

// The compressed transport form: JSON text, gzip, then base64url without padding.
std::string compressObject(const nlohmann::json& value);

// The inverse. Every failure is "error decompressing object" with the reason as its cause.
nlohmann::json decompressObject(std::string_view text);

}  // namespace twinnel::world
