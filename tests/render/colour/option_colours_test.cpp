/*
 * Checks the per-option colour data that optionColoursFor returns. Every colour name used by its
 * swop maps, effect colours, gradient and button colours must exist in the palette it is looked up
 * in. Sources are looked up in the art palette, and targets in the option's palette or the
 * eight-bit palette. The file also checks the error for an unknown option, two eight-bit colour
 * values, and pausedLook's choice of art and tint.
 */
#include "render/colour/option_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/colour/eight_bit_colours.h"
#include "render/colour/paused_look.h"
#include "world/error.h"

namespace twinnel::render {
namespace {

// True if any palette entry has exactly this name.
bool namesColour(std::span<const PaletteColour> palette, std::string_view name) {
  return std::any_of(palette.begin(), palette.end(), [&](const PaletteColour& colour) { return colour.name == name; });
}

// Checks both sides of each swop, sources in the from palette and targets in the to palette. The
// map argument only labels failures.
void expectMapNamed(const NamedSwops& swops, std::span<const PaletteColour> from, std::span<const PaletteColour> to,
                    std::string_view map) {
  for (const NamedSwop& swop : swops) {
    EXPECT_TRUE(namesColour(from, swop.from)) << map << ": " << swop.from;
    EXPECT_TRUE(namesColour(to, swop.to)) << map << ": " << swop.to;
  }
}

class OptionColourNames : public ::testing::TestWithParam<SpriteOption> {};

// A misspelt name would only show as a colour left alone in some room.
TEST_P(OptionColourNames, EveryNameIsInThePaletteItIsReadFrom) {
  const OptionColours& colours = optionColoursFor(GetParam());
  const VariantSwops& swops = colours.swops;
  // The deactivated map may be absent. When present, its swops are checked both ways, and the
  // names in its two keep-lists are checked against the art palette only.
  if (swops.deactivated) {
    expectMapNamed(swops.deactivated->colours, colours.artPalette, colours.palette, "deactivated");
    for (const std::string_view kept : swops.deactivated->zozoKeeps) EXPECT_TRUE(namesColour(colours.artPalette, kept));
    for (const std::string_view kept : swops.deactivated->virozKeeps) EXPECT_TRUE(namesColour(colours.artPalette, kept));
  }
  // The three optional variant maps are taken by pointer so that one loop can test whichever of
  // them are set.
  for (const auto* map : {&swops.doughnutted, &swops.mirrorReflection, &swops.sceneryPlayer}) {
    if (*map) expectMapNamed(**map, colours.artPalette, colours.palette, "variant");
  }
  const EffectColourNames& effects = colours.effectColours;
  for (const std::string_view name : {effects.zozo, effects.viroz, effects.left, effects.right, effects.invulnerable,
                                      effects.dimText, effects.carry, effects.outline}) {
    EXPECT_TRUE(namesColour(colours.palette, name)) << name;
  }
  for (const std::string_view name : colours.floatingTextGradient) EXPECT_TRUE(namesColour(colours.palette, name)) << name;
  const ButtonColourNames& buttons = colours.buttonColours;
  for (const std::string_view name : {buttons.jump, buttons.fire, buttons.carry, buttons.carryAndJump}) {
    EXPECT_TRUE(namesColour(colours.palette, name)) << name;
  }
  // The 8-bit map is read from the art palette and the death-effect map from the option's own
  // palette, both into kEightBitPalette.
  expectMapNamed(colours.mapToZxSpectrumPalette, colours.artPalette, kEightBitPalette, "8-bit");
  expectMapNamed(colours.mapToZxSpectrumForDeathEffectPalette, colours.palette, kEightBitPalette, "death");
}

INSTANTIATE_TEST_SUITE_P(EveryOption, OptionColourNames,
                         ::testing::Values(SpriteOption{"Korvel", false}, SpriteOption{"Korvel", true},
                                           SpriteOption{"Mirel", false}, SpriteOption{"Debug", false}),
                         [](const ::testing::TestParamInfo<SpriteOption>& testCase) {
                           // Suffixes the name so the two Korvel rows get distinct test names.
                           return testCase.param.name + (testCase.param.uncolourised ? "Uncolourised" : "");
                         });

TEST(OptionColours, RefusesAnUnknownOption) {
  // Any normal return fails, and only an Error carrying this exact message passes. Any other
  // exception type escapes, and gtest reports it as a failure.
  try {
    (void)optionColoursFor({"Vellum", false});
    FAIL() << "answered";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "unknown sprite option \"Vellum\"");
  }
}

TEST(OptionColours, EightBitHuesAreBrightOrDimmed) {
  // One dimmed and one basic hue pin the two brightness levels of the eight-bit set.
  EXPECT_EQ(hexOf(eightBitColour(world::Hue::yellow, world::Shade::dimmed)), 0xBBBB00u);
  EXPECT_EQ(hexOf(eightBitColour(world::Hue::cyan, world::Shade::basic)), 0x00FFFFu);
}

struct PausedCase {
  SpriteOption chosen;
  SpriteOption shown;
  std::optional<std::uint32_t> tint;
};

class PausedLooks : public ::testing::TestWithParam<PausedCase> {};

TEST_P(PausedLooks, ShowTwoToneWhereTheArtHasItElseTintGrey) {
  const PausedLook look = pausedLook(GetParam().chosen);
  EXPECT_EQ(look.option, GetParam().shown);
  EXPECT_EQ(look.tint, GetParam().tint);
}

// Korvel, coloured or not, is shown with its uncolourised art and no tint. Mirel and Debug keep
// their own art and take a grey tint.
INSTANTIATE_TEST_SUITE_P(
    Options, PausedLooks,
    ::testing::Values(PausedCase{{"Korvel", false}, {"Korvel", true}, std::nullopt},
                      PausedCase{{"Korvel", true}, {"Korvel", true}, std::nullopt},
                      PausedCase{{"Mirel", false}, {"Mirel", false}, 0x999999u},
                      PausedCase{{"Debug", false}, {"Debug", false}, 0x999999u}));

}  // namespace
}  // namespace twinnel::render
