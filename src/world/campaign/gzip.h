#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace twinnel::world {

std::string gzipCompress(std::string_view bytes);

// Fails with a twinnel::Error on a damaged or truncated stream, on data after its end, and
// once the output would exceed `maxOutputBytes`, so a small input cannot claim a huge output.
std::string gzipDecompress(std::string_view gzipped, std::size_t maxOutputBytes);

}  // namespace twinnel::world
