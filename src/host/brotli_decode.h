#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace twinnel::host {

// Decompresses a brotli stream that must hold exactly originalSize bytes; throws Error otherwise.
std::string decompressBrotli(std::span<const unsigned char> compressed, std::size_t originalSize);

}  // namespace twinnel::host
