/*
 * Holds the colour settings of each sprite option and the palette lookups that read them. One
 * builder per option fills an OptionColours. It sets the art and display palettes, swap maps
 * between colour names, effect, gradient and button colour lists, and a few flags.
 * optionColoursFor builds all four sets on its first call and returns a reference picked by option
 * name. paletteColour and colourOf resolve a colour name in a palette and throw when it is
 * missing.
 */
#include "render/colour/option_colours.h"

#include <initializer_list>
#include <string>

#include "render/colour/eight_bit_colours.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

// Several names mapped to one: how the maps read best.
struct ManyToOne {
  std::initializer_list<std::string_view> from;
  std::string_view to;
};

// Flattens the groups into one swap per source name in listing order, each source taking its
// group's target.
NamedSwops swopsOf(std::initializer_list<ManyToOne> groups) {
  NamedSwops swops;
  for (const ManyToOne& group : groups) {
    for (const std::string_view from : group.from) swops.push_back({from, group.to});
  }
  return swops;
}

OptionColours korvelColours() {
  OptionColours colours;
  // Art and display palettes are the same here. The uncolourised look keeps this art palette but
  // displays the 8-bit one.
  colours.artPalette = kKorvelPalette;
  colours.palette = kKorvelPalette;
  // Of the four builders only this one sets hasDimPalette to true, so colourOf returns dimmed
  // colours only for this option.
  colours.hasDimPalette = true;
  // The listed sources map onto lightGrey, midGrey and shadow. The two further name lists are
  // handed to DeactivatedSwops as they stand.
  colours.swops.deactivated = DeactivatedSwops{
      swopsOf({{{"lightBeige", "pink", "moss", "highlightBeige", "pastelBlue", "replaceLight"}, "lightGrey"},
               {{"midRed", "metallicBlue", "replaceDark"}, "midGrey"},
               {{"redShadow"}, "shadow"}}),
      {"metallicBlue", "pastelBlue"},
      {"pink"}};
  colours.swops.doughnutted = swopsOf({{{"midGrey", "pink", "moss", "replaceDark"}, "midRed"},
                                       {{"lightGrey", "pastelBlue", "replaceLight"}, "lightBeige"},
                                       {{"white"}, "highlightBeige"},
                                       {{"metallicBlue", "shadow"}, "redShadow"}});
  // pureBlack reflects as metallicBlue, and every other name listed reflects as pastelBlue, so a
  // reflection shows two colours.
  colours.swops.mirrorReflection =
      swopsOf({{{"pureBlack"}, "metallicBlue"},
               {{"shadow", "redShadow", "midGrey", "replaceDark", "midRed", "moss", "replaceLight", "pink",
                 "lightGrey", "lightBeige", "highlightBeige", "white"},
                "pastelBlue"}});
  colours.swops.sceneryPlayer = swopsOf({{{"pastelBlue", "metallicBlue", "pink"}, "moss"}});
  // Eight effect colours, with midRed and moss each used twice; every builder here gives eight
  // effect colours and four button colours.
  colours.effectColours = {"pastelBlue", "pink", "moss", "midRed", "midRed", "midGrey", "moss", "pureBlack"};
  // Eleven gradient steps here, seven when uncolourised, eleven for mirel and two for debug.
  colours.floatingTextGradient = {"shadow",     "redShadow", "midGrey",    "metallicBlue", "midRed",        "moss",
                                  "pink",       "lightBeige", "pastelBlue", "lightGrey",    "highlightBeige"};
  colours.buttonColours = {"pastelBlue", "highlightBeige", "moss", "midRed"};
  colours.supportsUncolourised = true;
  colours.showFloorOverDraw = true;
  colours.teleporterEffectBlackPoint = 0.1;
  // Names left out, such as shadow, midGrey, white and pureBlack, get no entry in this map.
  colours.mapToZxSpectrumPalette = swopsOf({{{"moss"}, "greenBasic"},
                                            {{"pink"}, "magentaBasic"},
                                            {{"metallicBlue"}, "cyanDimmed"},
                                            {{"pastelBlue"}, "cyanBasic"},
                                            {{"highlightBeige"}, "yellowBasic"},
                                            {{"lightBeige"}, "yellowDimmed"},
                                            {{"midRed"}, "redBasic"},
                                            {{"redShadow"}, "redDimmed"},
                                            {{"lightGrey"}, "whiteBasic"}});
  // The death-effect map covers more names than the plain 8-bit map, including pureBlack, white
  // and both replace colours.
  colours.mapToZxSpectrumForDeathEffectPalette =
      swopsOf({{{"pureBlack"}, "blackBasic"},
               {{"shadow"}, "blueBasic"},
               {{"white"}, "whiteBasic"},
               {{"lightGrey", "pastelBlue", "replaceLight"}, "whiteDimmed"},
               {{"midGrey", "metallicBlue", "moss", "redShadow", "midRed", "replaceDark"}, "cyanDimmed"},
               {{"pink"}, "magentaBasic"},
               {{"lightBeige"}, "yellowBasic"},
               {{"highlightBeige"}, "cyanBasic"}});
  return colours;
}

// The same art shown two-tone: its own colours are the 8-bit ones, and only the buttons keep
// variants.
OptionColours uncolourisedColours() {
  OptionColours colours;
  colours.artPalette = kKorvelPalette;
  // Art stays in the korvel palette but is shown in the 8-bit one. No swap sets are assigned, and
  // only the death-effect map is given, whose sources are already 8-bit names.
  colours.palette = kEightBitPalette;
  colours.effectColours = {"whiteBasic", "whiteBasic", "whiteBasic", "blackBasic",
                           "whiteBasic", "whiteBasic", "whiteBasic", "blackBasic"};
  colours.floatingTextGradient = {"blueBasic", "redBasic",    "magentaBasic", "greenBasic",
                                  "cyanBasic", "yellowBasic", "whiteBasic"};
  colours.buttonColours = {"blueBasic", "yellowBasic", "greenBasic", "redBasic"};
  colours.supportsUncolourised = true;
  colours.showFloorOverDraw = true;
  colours.teleporterEffectBlackPoint = 0.01;
  // Each 8-bit colour maps to itself or to a neighbour; all reds and magentas become blueBasic.
  colours.mapToZxSpectrumForDeathEffectPalette =
      swopsOf({{{"blackBasic", "blackDimmed"}, "blackBasic"},
               {{"blueDimmed"}, "blueDimmed"},
               {{"blueBasic", "redDimmed", "redBasic", "magentaDimmed", "magentaBasic"}, "blueBasic"},
               {{"greenDimmed", "cyanDimmed"}, "cyanDimmed"},
               {{"greenBasic", "yellowDimmed", "whiteDimmed"}, "whiteDimmed"},
               {{"cyanBasic"}, "cyanBasic"},
               {{"yellowBasic", "whiteBasic"}, "whiteBasic"}});
  return colours;
}

OptionColours mirelColours() {
  OptionColours colours;
  colours.artPalette = kMirelPalette;
  colours.palette = kMirelPalette;
  // Greys step one darker (grey1 to grey2, grey3 to black), while the cools, pinks and warms map
  // onto that grey ladder.
  colours.swops.deactivated = DeactivatedSwops{swopsOf({{{"cool1"}, "grey1"},
                                                        {{"cool2"}, "grey2"},
                                                        {{"cool3"}, "grey3"},
                                                        {{"cool4"}, "black"},
                                                        {{"grey1"}, "grey2"},
                                                        {{"grey2"}, "grey3"},
                                                        {{"grey3"}, "black"},
                                                        {{"pink1"}, "grey1"},
                                                        {{"pink2"}, "grey2"},
                                                        {{"warm1", "warm2"}, "cool1"},
                                                        {{"warm3"}, "grey1"},
                                                        {{"warm4"}, "grey2"},
                                                        {{"warm5"}, "grey3"},
                                                        {{"warm6"}, "black"}}),
                                               {"cool2", "cool3"},
                                               {"pink1", "pink2"}};
  colours.swops.doughnutted = swopsOf({{{"cool1"}, "warm3"},
                                       {{"cool2", "grey1"}, "pink1"},
                                       {{"cool3", "grey2"}, "warm4"},
                                       {{"cool4", "grey3", "warm6"}, "warm5"},
                                       {{"black"}, "warm6"}});
  colours.swops.mirrorReflection =
      swopsOf({{{"black", "cool3", "grey3", "warm5", "warm6"}, "cool4"},
               {{"cool1", "grey1", "pink1", "replaceLight", "warm1", "warm2"}, "cool2"},
               {{"cool2", "grey2", "pink2", "replaceDark", "warm3", "warm4"}, "cool3"}});
  // This builder leaves hasDimPalette, supportsUncolourised and showFloorOverDraw unset.
  colours.effectColours = {"cool2", "pink2", "warm1", "cool3", "warm2", "grey2", "pink1", "black"};
  colours.floatingTextGradient = {"grey3", "warm5", "cool3", "pink2", "grey2", "warm4",
                                  "pink1", "grey1", "cool1", "warm2", "warm1"};
  colours.buttonColours = {"cool2", "warm2", "warm4", "pink2"};
  colours.teleporterEffectBlackPoint = 0.25;
  // The bg_ names appear only in the two 8-bit maps, not in any swap set.
  colours.mapToZxSpectrumPalette = swopsOf({{{"warm1"}, "whiteBasic"},
                                            {{"warm2"}, "yellowBasic"},
                                            {{"warm3"}, "yellowDimmed"},
                                            {{"warm4"}, "redBasic"},
                                            {{"warm5"}, "magentaDimmed"},
                                            {{"warm6"}, "redDimmed"},
                                            {{"pink1"}, "magentaDimmed"},
                                            {{"pink2"}, "magentaBasic"},
                                            {{"grey1"}, "whiteBasic"},
                                            {{"grey2"}, "whiteDimmed"},
                                            {{"cool1"}, "whiteBasic"},
                                            {{"cool2"}, "cyanBasic"},
                                            {{"cool3"}, "blueBasic"},
                                            {{"cool4"}, "blueDimmed"},
                                            {{"bg_grey1"}, "whiteBasic"},
                                            {{"bg_grey2"}, "blueDimmed"},
                                            {{"bg_blue"}, "blueBasic"}});
  colours.mapToZxSpectrumForDeathEffectPalette = swopsOf(
      {{{"warm1"}, "yellowBasic"},
       {{"warm2"}, "whiteBasic"},
       {{"warm3", "cool1"}, "cyanBasic"},
       {{"warm4", "pink1", "pink2", "grey1", "grey2", "cool2", "cool3", "bg_grey2", "bg_blue", "replaceDark"},
        "cyanDimmed"},
       {{"warm5", "warm6", "grey3", "cool4", "bg_grey3"}, "blueBasic"},
       {{"black"}, "blackBasic"},
       {{"bg_grey1", "replaceLight"}, "whiteDimmed"}});
  return colours;
}

OptionColours debugColours() {
  OptionColours colours;
  colours.artPalette = kDebugPalette;
  colours.palette = kDebugPalette;
  // Only the debug builder sets recolours to false.
  colours.recolours = false;
  colours.effectColours = {"cyan", "red", "cyan", "red", "cyan", "red", "cyan", "red"};
  colours.floatingTextGradient = {"red", "cyan"};
  colours.buttonColours = {"cyan", "cyan", "cyan", "cyan"};
  colours.showFloorOverDraw = true;
  colours.teleporterEffectBlackPoint = 0.1;
  return colours;
}

}  // namespace

// The four statics are all initialised on the first call, since each declaration runs before any
// test. Later calls return references to the same objects.
const OptionColours& optionColoursFor(const SpriteOption& option) {
  static const OptionColours korvel = korvelColours();
  static const OptionColours uncolourised = uncolourisedColours();
  static const OptionColours mirel = mirelColours();
  static const OptionColours debug = debugColours();
  // The uncolourised flag is read only for the korvel option, so it has no effect on the others.
  if (option.name == kKorvelOptionName) return option.uncolourised ? uncolourised : korvel;
  if (option.name == kMirelOptionName) return mirel;
  if (option.name == kDebugOptionName) return debug;
  // Any other option name throws, quoting the name.
  throw Error("unknown sprite option \"" + option.name + "\"");
}

// Searches in palette order, so the first entry with a matching name wins. dimmed picks that
// entry's dimmed colour instead of its basic one.
Rgba paletteColour(std::span<const PaletteColour> palette, std::string_view name, bool dimmed) {
  for (const PaletteColour& colour : palette) {
    if (colour.name == name) return dimmed ? colour.dimmed : colour.basic;
  }
  throw Error("no palette colour named \"" + std::string(name) + "\"");
}

Rgba colourOf(const OptionColours& colours, std::string_view name, bool dimmed) {
  // A dimmed request takes effect only when the option has a dim palette; otherwise the basic
  // colour comes back.
  return paletteColour(colours.palette, name, dimmed && colours.hasDimPalette);
}

}  // namespace twinnel::render
