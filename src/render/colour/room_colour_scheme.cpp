/*
 * Turns a room's hue, shade and planet into colours from the Korvel palette. roomColourScheme
 * looks up the edge and HUD hues in a fixed table keyed by hue and shade. hueRange builds palette
 * names of the form swop_<hue><tone> and resolves them in Korvel's basic or dimmed colours.
 * basicRoomTints lists shadow and black replacements in hue order, then planet order. The
 * sheet-grouping code then turns these tints into colour swaps.
 */
#include "render/colour/room_colour_scheme.h"

#include <array>
#include <string>

#include "render/colour/palettes.h"
#include "render/colour/swop_map.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

using world::Hue;

// One row of the scheme table: the scheme used for rooms of this hue and shade.
struct SchemeRow {
  Hue hue;
  world::Shade shade;
  RoomColourScheme scheme;
};

// The flag is the edge's dimmedWhenUncolourised, so brightEdge gives false and dimmedEdgeOf gives
// true.
constexpr EdgeHue brightEdge(Hue hue) { return {hue, false}; }
constexpr EdgeHue dimmedEdgeOf(Hue hue) { return {hue, true}; }

// Five hues in both shades make ten rows, and no pair appears twice. Lookup is linear and takes
// the first match.
constexpr std::array<SchemeRow, 10> kSchemes{{
    {Hue::white,
     world::Shade::basic,
     {brightEdge(Hue::cyan), dimmedEdgeOf(Hue::yellow), Hue::yellow, Hue::magenta, Hue::cyan}},
    {Hue::white,
     world::Shade::dimmed,
     {brightEdge(Hue::green), dimmedEdgeOf(Hue::cyan), Hue::yellow, Hue::magenta, Hue::cyan}},
    {Hue::yellow,
     world::Shade::basic,
     {brightEdge(Hue::green), dimmedEdgeOf(Hue::white), Hue::cyan, Hue::magenta, Hue::green}},
    {Hue::yellow,
     world::Shade::dimmed,
     {dimmedEdgeOf(Hue::cyan), brightEdge(Hue::cyan), Hue::cyan, Hue::magenta, Hue::green}},
    {Hue::magenta,
     world::Shade::basic,
     {dimmedEdgeOf(Hue::green), dimmedEdgeOf(Hue::cyan), Hue::white, Hue::cyan, Hue::yellow}},
    {Hue::magenta,
     world::Shade::dimmed,
     {dimmedEdgeOf(Hue::green), dimmedEdgeOf(Hue::cyan), Hue::white, Hue::cyan, Hue::yellow}},
    {Hue::cyan,
     world::Shade::basic,
     {brightEdge(Hue::magenta), brightEdge(Hue::white), Hue::white, Hue::green, Hue::yellow}},
    {Hue::cyan,
     world::Shade::dimmed,
     {dimmedEdgeOf(Hue::magenta), dimmedEdgeOf(Hue::white), Hue::white, Hue::green, Hue::yellow}},
    {Hue::green,
     world::Shade::basic,
     {brightEdge(Hue::cyan), brightEdge(Hue::yellow), Hue::white, Hue::magenta, Hue::cyan}},
    {Hue::green,
     world::Shade::dimmed,
     {dimmedEdgeOf(Hue::cyan), dimmedEdgeOf(Hue::yellow), Hue::white, Hue::magenta, Hue::cyan}},
}};

// The tone is "", "Mid" or "Dim". For a hue named yellow with "Dim" the result is swop_yellowDim,
// an entry of kKorvelPalette.
std::string swopName(Hue hue, std::string_view tone) {
  return "swop_" + std::string(world::nameOf(hue)) + std::string(tone);
}

// Korvel has no swop_greenMid or swop_magentaMid, so asking for those names would throw.
bool hasMiddleTone(Hue hue) { return hue != Hue::green && hue != Hue::magenta; }

}  // namespace

const RoomColourScheme& roomColourScheme(const world::RoomColor& colour) {
  for (const SchemeRow& row : kSchemes) {
    if (row.hue == colour.hue && row.shade == colour.shade) return row.scheme;
  }
  // Reached for any hue and shade pair missing from the table, for example a shade that is neither
  // basic nor dimmed.
  throw Error("rooms are not coloured " + std::string(world::nameOf(colour.hue)));
}

Rgba korvelColour(std::string_view name, bool dimmed) { return paletteColour(kKorvelPalette, name, dimmed); }

// For cyan with lightMid, the result is swop_cyan and swop_cyanMid, which are 0x5CD2DA and
// 0x2FABAB in basic rooms. Green or magenta with midDark still gives the light and dark tones.
KeyColours hueRange(Hue hue, bool dimmed, HueRange range) {
  const Rgba light = korvelColour(swopName(hue, ""), dimmed);
  const Rgba dark = korvelColour(swopName(hue, "Dim"), dimmed);
  if (!hasMiddleTone(hue)) return {light, dark};
  // Looked up only after the green and magenta early return, because those hues have no middle
  // entry.
  const Rgba middle = korvelColour(swopName(hue, "Mid"), dimmed);
  switch (range) {
    case HueRange::lightDark:
      return {light, dark};
    case HueRange::lightMid:
      return {light, middle};
    case HueRange::midDark:
      return {middle, dark};
  }
  // Reached only for a range value outside the three enumerators.
  return {light, dark};
}

std::string_view mirelHueColourName(Hue hue) {
  switch (hue) {
    case Hue::yellow:
      return "warm3";
    case Hue::cyan:
      return "cool2";
    case Hue::green:
      return "cool1";
    case Hue::magenta:
      return "pink1";
    default:
      // White, and any hue not listed, shows as warm1.
      return "warm1";
  }
}

// Entries are appended hue first, then planet, and the same name can appear twice. For example, a
// yellow moonbase room gives shadow to shadow_brown, then shadow to shadow_greyBlue, then
// pureBlack to metallicBlue darkened by 0.2. A green market room gives an empty list.
std::vector<NamedTint> basicRoomTints(Hue hue, world::Planet planet) {
  std::vector<NamedTint> tints;
  const auto shadowTo = [&](std::string_view name) { tints.push_back({"shadow", korvelColour(name, false)}); };
  // pureBlack always takes a planet colour darkened by the factor given, never its own colour. The
  // factor varies from 0.1 for bookworld to 0.4 for egyptus.
  const auto blackTo = [&](std::string_view name, double factor) {
    tints.push_back({"pureBlack", darkened(korvelColour(name, false), factor)});
  };
  switch (hue) {
    case Hue::yellow:
      shadowTo("shadow_brown");
      break;
    case Hue::white:
      shadowTo("shadow_greyBlue");
      break;
    case Hue::magenta:
      shadowTo("shadow_magenta");
      break;
    case Hue::cyan:
      shadowTo("shadow_blue");
      break;
    // Green rooms keep their shadows untinted by hue.
    default:
      break;
  }
  switch (planet) {
    case world::Planet::ruradorari:
      blackTo("moss", 0.15);
      break;
    case world::Planet::safari:
      blackTo("moss", 0.17);
      break;
    case world::Planet::jail:
      blackTo("redShadow", 0.2);
      break;
    case world::Planet::egyptus:
      blackTo("redShadow", 0.4);
      break;
    case world::Planet::moonbase:
      shadowTo("shadow_greyBlue");
      blackTo("metallicBlue", 0.2);
      break;
    case world::Planet::bookworld:
      shadowTo("shadow_brown");
      blackTo("highlightBeige", 0.1);
      break;
    case world::Planet::penitentiary:
      blackTo("midGrey", 0.2);
      break;
    case world::Planet::market:
      break;
  }
  return tints;
}

}  // namespace twinnel::render
