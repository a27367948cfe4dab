#pragma once

#include <array>
#include <cstdint>

#include "art/core/art_book.h"
#include "art/core/inks.h"

// The materials the rooms' architecture is drawn in, each a ramp of palette colours from lit to
// deep. A surface picks its step by how the light meets it, so one design serves every face.

namespace twinnel::art {

using Ramp = std::array<Rgba, 5>;

// Steps of a ramp: the catch-light, the surface itself, its shading, and cracks or holes.
enum class Tone : int { hi = 0, base = 1, lo = 2, deep = 3 };

namespace ramp {

// The room's own colour: recoloured with the room's hue.
inline constexpr Ramp room{ink::replaceLight, ink::replaceLight, ink::replaceDark, ink::shadow, ink::pureBlack};
inline constexpr Ramp steel{ink::white, ink::lightGrey, ink::midGrey, ink::shadow, ink::pureBlack};
inline constexpr Ramp gold{ink::white, ink::highlightBeige, ink::moss, ink::redShadow, ink::pureBlack};
inline constexpr Ramp gilt{ink::highlightBeige, ink::moss, ink::redShadow, ink::shadow, ink::pureBlack};
inline constexpr Ramp scarlet{ink::lightBeige, ink::midRed, ink::redShadow, ink::shadow, ink::pureBlack};
inline constexpr Ramp azure{ink::white, ink::pastelBlue, ink::metallicBlue, ink::shadow, ink::pureBlack};
inline constexpr Ramp timber{ink::highlightBeige, ink::lightBeige, ink::redShadow, ink::shadow, ink::pureBlack};
inline constexpr Ramp bone{ink::white, ink::white, ink::lightGrey, ink::midGrey, ink::shadow};
inline constexpr Ramp leaf{ink::highlightBeige, ink::moss, ink::shadow, ink::pureBlack, ink::pureBlack};
inline constexpr Ramp rose{ink::white, ink::pink, ink::midRed, ink::redShadow, ink::pureBlack};
inline constexpr Ramp citrus{ink::highlightBeige, ink::lightBeige, ink::midRed, ink::redShadow, ink::pureBlack};
// Lines that keep their colour whatever the light: outlines and the night sky.
inline constexpr Ramp outline{ink::pureBlack, ink::pureBlack, ink::pureBlack, ink::pureBlack, ink::pureBlack};

}  // namespace ramp

// A material and its step: what one pixel of a design shows.
struct FacePaint {
  const Ramp* colours;
  Tone tone;
};

// The colour of a step after `darker` more steps of shade, held at the ramp's darkest.
constexpr Rgba shade(const Ramp& colours, Tone tone, int darker) {
  const int step = static_cast<int>(tone) + darker;
  return colours[static_cast<std::size_t>(step < 4 ? step : 4)];
}

// A fixed scatter for textures: the same answer for the same cell every build.
constexpr bool scattered(int a, int b, int salt, int oneIn) {
  std::uint32_t hash = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u ^
                       static_cast<std::uint32_t>(salt) * 2654435761u;
  hash ^= hash >> 13;
  hash *= 0x5bd1e995u;
  hash ^= hash >> 15;
  return hash % static_cast<std::uint32_t>(oneIn) == 0;
}

}  // namespace twinnel::art
