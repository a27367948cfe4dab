/*
 * Pins three room colour tables. The first is roomColourScheme for every hue and shade a room can
 * have, and the second is the light and dark key colours that hueRange picks. The third is
 * basicRoomTints, the named colour replacements a basic room gets from its hue and planet. Each
 * table is a parameterised test whose rows hold the expected values, and a red room is refused
 * with an Error.
 */
#include "render/colour/room_colour_scheme.h"

#include <gtest/gtest.h>

#include <string>

#include "render/colour/palettes.h"
#include "world/error.h"

namespace twinnel::render {
namespace {

using world::Hue;
using world::Shade;

// One room colour, with its full scheme and the key colours that hueRange gives it over the
// light-dark range.
struct SchemeCase {
  world::RoomColor colour;
  RoomColourScheme scheme;
  std::uint32_t replaceLight;  // with the light-dark range
  std::uint32_t replaceDark;
};

// EdgeHue pairs a hue with a dimmed flag; these helpers keep the scheme rows short.
constexpr EdgeHue litEdge(Hue hue) { return {hue, false}; }
constexpr EdgeHue dimmedEdge(Hue hue) { return {hue, true}; }

class RoomColourSchemeTable : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(RoomColourSchemeTable, GivesEdgesHudAndKeyColours) {
  const SchemeCase& expected = GetParam();
  EXPECT_EQ(roomColourScheme(expected.colour), expected.scheme);
  // Shade::dimmed becomes the bool that selects dimmed tones.
  const KeyColours keys = hueRange(expected.colour.hue, expected.colour.shade == Shade::dimmed, HueRange::lightDark);
  EXPECT_EQ(hexOf(keys.light), expected.replaceLight);
  EXPECT_EQ(hexOf(keys.dark), expected.replaceDark);
}

// Each scheme lists two edge hues, then three more hues. In every hue's pair of rows the last
// three hues match between basic and dimmed, while the edges and key colours may differ.
INSTANTIATE_TEST_SUITE_P(
    EveryHueAndShade, RoomColourSchemeTable,
    ::testing::Values(
        SchemeCase{{Hue::white, Shade::basic},
                   {litEdge(Hue::cyan), dimmedEdge(Hue::yellow), Hue::yellow, Hue::magenta, Hue::cyan},
                   0xFFFFFF, 0x7C6E6C},
        SchemeCase{{Hue::white, Shade::dimmed},
                   {litEdge(Hue::green), dimmedEdge(Hue::cyan), Hue::yellow, Hue::magenta, Hue::cyan},
                   0xCCCC70, 0x454743},
        SchemeCase{{Hue::yellow, Shade::basic},
                   {litEdge(Hue::green), dimmedEdge(Hue::white), Hue::cyan, Hue::magenta, Hue::green},
                   0xF3EBA9, 0x654526},
        SchemeCase{{Hue::yellow, Shade::dimmed},
                   {dimmedEdge(Hue::cyan), litEdge(Hue::cyan), Hue::cyan, Hue::magenta, Hue::green},
                   0xD68E27, 0x491F2D},
        SchemeCase{{Hue::magenta, Shade::basic},
                   {dimmedEdge(Hue::green), dimmedEdge(Hue::cyan), Hue::white, Hue::cyan, Hue::yellow},
                   0xEE7EE6, 0x683664},
        SchemeCase{{Hue::magenta, Shade::dimmed},
                   {dimmedEdge(Hue::green), dimmedEdge(Hue::cyan), Hue::white, Hue::cyan, Hue::yellow},
                   0xB32265, 0x411945},
        SchemeCase{{Hue::cyan, Shade::basic},
                   {litEdge(Hue::magenta), litEdge(Hue::white), Hue::white, Hue::green, Hue::yellow},
                   0x5CD2DA, 0x175E5D},
        SchemeCase{{Hue::cyan, Shade::dimmed},
                   {dimmedEdge(Hue::magenta), dimmedEdge(Hue::white), Hue::white, Hue::green, Hue::yellow},
                   0x138389, 0x054556},
        SchemeCase{{Hue::green, Shade::basic},
                   {litEdge(Hue::cyan), litEdge(Hue::yellow), Hue::white, Hue::magenta, Hue::cyan},
                   0xAD9E00, 0x585900},
        SchemeCase{{Hue::green, Shade::dimmed},
                   {dimmedEdge(Hue::cyan), dimmedEdge(Hue::yellow), Hue::white, Hue::magenta, Hue::cyan},
                   0x677300, 0x374800}),
    [](const ::testing::TestParamInfo<SchemeCase>& testCase) {
      // Joins the hue and shade names so that each of the ten rows gets its own test name.
      return std::string(world::nameOf(testCase.param.colour.hue)) +
             std::string(world::nameOf(testCase.param.colour.shade));
    });

struct RangeCase {
  Hue hue;
  HueRange range;
  std::uint32_t light;
  std::uint32_t dark;
};

class HueRangeTable : public ::testing::TestWithParam<RangeCase> {};

TEST_P(HueRangeTable, PicksTwoOfTheHuesTones) {
  // Undimmed tones only; the range picks which two of the hue's tones come back.
  const KeyColours keys = hueRange(GetParam().hue, false, GetParam().range);
  EXPECT_EQ(hexOf(keys.light), GetParam().light);
  EXPECT_EQ(hexOf(keys.dark), GetParam().dark);
}

// Cyan's middle tone shows up as the dark of lightMid and the light of midDark. Magenta's lightMid
// gives the same pair as its light-dark keys in the scheme table, so magenta also has no separate
// middle tone.
INSTANTIATE_TEST_SUITE_P(Tones, HueRangeTable,
                         ::testing::Values(RangeCase{Hue::cyan, HueRange::lightMid, 0x5CD2DA, 0x2FABAB},
                                           RangeCase{Hue::cyan, HueRange::midDark, 0x2FABAB, 0x175E5D},
                                           RangeCase{Hue::yellow, HueRange::midDark, 0xC0985B, 0x654526},
                                           // no middle tone: always light and dark
                                           RangeCase{Hue::green, HueRange::midDark, 0xAD9E00, 0x585900},
                                           RangeCase{Hue::magenta, HueRange::lightMid, 0xEE7EE6, 0x683664}));

TEST(RoomColourScheme, RefusesHuesRoomsAreNotColouredIn) {
  // Red is a valid Hue but has no scheme, so the call throws.
  EXPECT_THROW((void)roomColourScheme({Hue::red, Shade::basic}), Error);
}

struct TintCase {
  Hue hue;
  world::Planet planet;
  std::uint32_t shadow;  // what shadow becomes; its own colour when untinted
  std::uint32_t black;
};

class BasicRoomTints : public ::testing::TestWithParam<TintCase> {};

TEST_P(BasicRoomTints, TintShadowByHueThenPlanet) {
  // Starts from the untinted shadow and black, so a hue and planet with no tint for a name leave
  // that value as it was. If a name were tinted twice, the last tint would win.
  std::uint32_t shadow = 0x31413B;
  std::uint32_t black = 0x000000;
  for (const NamedTint& tint : basicRoomTints(GetParam().hue, GetParam().planet)) {
    if (tint.from == "shadow") shadow = hexOf(tint.to);
    if (tint.from == "pureBlack") black = hexOf(tint.to);
  }
  EXPECT_EQ(shadow, GetParam().shadow);
  EXPECT_EQ(black, GetParam().black);
}

// Green market rooms tint neither colour, and yellow market rooms change only shadow. Cyan rooms
// get different shadow values on ruradorari and moonbase.
INSTANTIATE_TEST_SUITE_P(
    HuesAndPlanets, BasicRoomTints,
    ::testing::Values(TintCase{Hue::green, world::Planet::market, 0x31413B, 0x000000},
                      TintCase{Hue::yellow, world::Planet::market, 0x51341E, 0x000000},
                      TintCase{Hue::cyan, world::Planet::ruradorari, 0x333344, 0x191700},  // moss at 15%
                      TintCase{Hue::cyan, world::Planet::moonbase, 0x424249, 0x031429},  // the planet wins
                      TintCase{Hue::white, world::Planet::bookworld, 0x51341E, 0x19140F},
                      TintCase{Hue::magenta, world::Planet::egyptus, 0x554055, 0x351F16},
                      TintCase{Hue::magenta, world::Planet::jail, 0x554055, 0x1A0F0B}));

}  // namespace
}  // namespace twinnel::render
