/*
 * Looks up a hue's 8-bit colour in the 8-bit palette under the hue's name with "Basic" or "Dimmed"
 * appended; an unknown name throws.
 */
#include "render/colour/eight_bit_colours.h"

#include <string>

#include "world/catalogue/named_enum.h"

namespace twinnel::render {

Rgba eightBitColour(world::Hue hue, world::Shade shade) {
  const std::string name =
      std::string(world::nameOf(hue)) + (shade == world::Shade::basic ? "Basic" : "Dimmed");
  return paletteColour(kEightBitPalette, name);
}

}  // namespace twinnel::render
