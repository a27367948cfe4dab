#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "render/image/rgba_image.h"

namespace twinnel::render {

// Any PNG colour type and bit depth as 8-bit RGBA. Fails with a twinnel::Error.
RgbaImage decodePng(std::span<const std::uint8_t> bytes);

// A WebP file, lossy or lossless, as RGBA. Fails with a twinnel::Error.
RgbaImage decodeWebp(std::span<const std::uint8_t> bytes);

// The picture as a lossless WebP file, so sprite sheets keep every authored colour exactly.
// Only fully transparent pixels may come back with other colours, which they never show.
std::vector<std::uint8_t> encodeLosslessWebp(const RgbaImage& image);

}  // namespace twinnel::render
