/*
 * Works out the effect, floating-text and item-tint colours as a given room shows them. Each named
 * colour is resolved in the option's palette. It is then passed through the same ambient look-up
 * tables that recolour the room's art, and is packed as 0xRRGGBB.
 */
#include "render/colour/room_effect_colours.h"

#include "render/colour/eight_bit_colours.h"
#include "render/colour/option_colours.h"

namespace twinnel::render {

// Starts from the basic colour, because the ambient maps do any dimming. The maps are not chained:
// a colour matched in the first map returns at once and is never seen by a later one.
Rgba colourAfterAmbient(const OptionColours& colours, std::string_view name, const std::vector<LutSpec>& ambient) {
  const Rgba colour = colourOf(colours, name, false);
  for (const LutSpec& lut : ambient) {
    for (const ColourSwop& swop : lut.swops.swops()) {
      if (swop.from == colour) return swop.to;
    }
  }
  return colour;
}

EffectColours effectColoursFor(const RoomLook& look) {
  const OptionColours& colours = optionColoursFor(look.option);
  // Built once and shared by all eight lookups, rather than once per colour.
  const std::vector<LutSpec> ambient = ambientLuts(look);
  const auto seen = [&](std::string_view name) { return hexOf(colourAfterAmbient(colours, name, ambient)); };
  const EffectColourNames& names = colours.effectColours;
  return {.zozo = seen(names.zozo),
          .viroz = seen(names.viroz),
          .left = seen(names.left),
          .right = seen(names.right),
          .invulnerable = seen(names.invulnerable),
          .dimText = seen(names.dimText),
          .carry = seen(names.carry),
          .outline = seen(names.outline)};
}

std::vector<std::uint32_t> floatingTextGradientFor(const RoomLook& look) {
  const OptionColours& colours = optionColoursFor(look.option);
  const std::vector<LutSpec> ambient = ambientLuts(look);
  std::vector<std::uint32_t> gradient;
  for (const std::string_view name : colours.floatingTextGradient) {
    gradient.push_back(hexOf(colourAfterAmbient(colours, name, ambient)));
  }
  return gradient;
}

std::uint32_t roomTintFor(const RoomLook& look) {
  // Coloured art gets 0xffffff, which is full white in every channel.
  if (!look.option.uncolourised) return 0xffffff;
  return hexOf(eightBitColour(look.colour.hue, look.colour.shade));
}

}  // namespace twinnel::render
