#pragma once

#include <cstdint>

namespace twinnel::render {

// The colours (0xRRGGBB) of a sprite option's effects: the characters' own colours, the flashes
// of switched items, outlines and texts.
struct EffectColours {
  std::uint32_t zozo = 0;
  std::uint32_t viroz = 0;
  std::uint32_t left = 0;
  std::uint32_t right = 0;
  std::uint32_t invulnerable = 0;
  std::uint32_t dimText = 0;
  std::uint32_t carry = 0;
  std::uint32_t outline = 0;
};

// The Debug option paints every effect in its two colours.
inline constexpr EffectColours kDebugEffectColours{.zozo = 0x00ffff,
                                                   .viroz = 0xff0000,
                                                   .left = 0x00ffff,
                                                   .right = 0xff0000,
                                                   .invulnerable = 0x00ffff,
                                                   .dimText = 0xff0000,
                                                   .carry = 0x00ffff,
                                                   .outline = 0xff0000};

}  // namespace twinnel::render
