#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace twinnel::render {

// Embedded colour profiles would make the decoder shift the authored colours, which palette
// swapping matches exactly, so they are cut out of the file before decoding. Everything else is
// kept byte for byte; malformed files fail with a twinnel::Error.

// `bytes` without its iCCP chunks.
std::vector<std::uint8_t> stripPngColourProfiles(std::span<const std::uint8_t> bytes);

// `bytes` without its ICCP chunks, with the RIFF length rewritten to the new size.
std::vector<std::uint8_t> stripWebpColourProfiles(std::span<const std::uint8_t> bytes);

}  // namespace twinnel::render
