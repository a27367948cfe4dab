#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "render/image/rgba_image.h"

namespace twinnel::render {

inline constexpr std::string_view kPngContentType = "image/png";
inline constexpr std::string_view kWebpContentType = "image/webp";

// A sprite-sheet image from its file's bytes, as PNG or WebP by `contentType`, with any colour
// profile stripped first. Any failure is reported as failing to load from `address`, with the
// reason as its cause.
RgbaImage loadSpriteImage(const std::string& address, std::span<const std::uint8_t> bytes,
                          std::string_view contentType);

}  // namespace twinnel::render
