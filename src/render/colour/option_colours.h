#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "render/colour/palettes.h"
#include "render/sprites/sprite_option.h"

// Each sprite option's colour tables: the palette its effects are named in, the colour maps of
// its variant textures, and the colours of effects, fading texts and on-screen buttons.

namespace twinnel::render {

// One entry of a colour map: the palette name `from` becomes the colour named `to`.
struct NamedSwop {
  std::string_view from;
  std::string_view to;
  friend bool operator==(const NamedSwop&, const NamedSwop&) = default;
};

using NamedSwops = std::vector<NamedSwop>;

// Switched-off things lose their colours, but the characters keep their own so they stay
// recognisable.
struct DeactivatedSwops {
  NamedSwops colours;
  std::vector<std::string_view> zozoKeeps;
  std::vector<std::string_view> virozKeeps;
};

struct VariantSwops {
  std::optional<DeactivatedSwops> deactivated;
  std::optional<NamedSwops> doughnutted;
  std::optional<NamedSwops> mirrorReflection;
  std::optional<NamedSwops> sceneryPlayer;
};

struct EffectColourNames {
  std::string_view zozo;
  std::string_view viroz;
  std::string_view left;
  std::string_view right;
  std::string_view invulnerable;
  std::string_view dimText;
  std::string_view carry;
  std::string_view outline;
};

struct ButtonColourNames {
  std::string_view jump;
  std::string_view fire;
  std::string_view carry;
  std::string_view carryAndJump;
};

struct OptionColours {
  // What the art is drawn in: the names colour maps start from.
  std::span<const PaletteColour> artPalette;
  // What effect, text and button colours are named in; its dimmed colours serve dimmed rooms
  // when `hasDimPalette`.
  std::span<const PaletteColour> palette;
  bool hasDimPalette = false;
  // Debug art is shown exactly as drawn, in every room.
  bool recolours = true;
  VariantSwops swops;
  EffectColourNames effectColours;
  std::vector<std::string_view> floatingTextGradient;  // dark to light
  ButtonColourNames buttonColours;
  bool supportsUncolourised = false;
  bool showFloorOverDraw = false;
  double teleporterEffectBlackPoint = 0;
  // Palette name to 8-bit colour name, for the teleport and death effects; empty where the
  // option shows none.
  NamedSwops mapToZxSpectrumPalette;
  NamedSwops mapToZxSpectrumForDeathEffectPalette;
};

// The colour tables of an option; the uncolourised form of Korvel has its own.
const OptionColours& optionColoursFor(const SpriteOption& option);

// A colour of the palette by name, its dimmed form in dimmed rooms where the palette has one.
// Fails for a name the palette lacks.
Rgba colourOf(const OptionColours& colours, std::string_view name, bool dimmed);
Rgba paletteColour(std::span<const PaletteColour> palette, std::string_view name, bool dimmed);

}  // namespace twinnel::render
