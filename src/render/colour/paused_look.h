#pragma once

#include <cstdint>
#include <optional>

#include "render/sprites/sprite_option.h"

namespace twinnel::render {

// How the game view looks behind a menu: two-tone where the art has that form, else the chosen
// art tinted grey.
struct PausedLook {
  SpriteOption option;
  std::optional<std::uint32_t> tint;  // 0xRRGGBB over the whole view
};

PausedLook pausedLook(const SpriteOption& chosen);

}  // namespace twinnel::render
