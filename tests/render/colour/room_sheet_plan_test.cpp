/*
 * Checks how a room's sprite sheet is coloured and packed. throughFilters runs a palette colour
 * through a group's lookup tables in order, rebuilding each table from its spec. This lets tests
 * assert the final colour a texture shows for a RoomLook of option, planet and room colour.
 * Further tests cover dimming, door frames in the hue of the room beyond, deactivated characters,
 * two-tone art and effect colours. They also cover planRoomSheet's packing, which must place every
 * rectangle inside the sheet without overlap and keep each frame's width, pivot and flip.
 */
#include "render/colour/room_sheet_plan.h"

#include <gtest/gtest.h>

#include <string>

#include "render/colour/colour_lut.h"
#include "render/colour/palettes.h"
#include "render/colour/room_effect_colours.h"
#include "render/sprites/sprite_option_metadata.h"

namespace twinnel::render {
namespace {

using world::Hue;
using world::Planet;
using world::Shade;

const SpriteOption kPlanKorvel{"Korvel", false};
// The uncolourised Korvel option, used by the two-tone and packing tests.
const SpriteOption kPlanSpeccy{"Korvel", true};
const SpriteOption kPlanMirel{"Mirel", false};

// A colour through the tables as the shader draws it, in order.
Rgba throughFilters(const GroupFilters& filters, Rgba colour) {
  for (const LutSpec& lut : filters.luts) {
    // Each table is rebuilt from its spec on every call, sparse or nearest-key by kind. Order
    // matters because each table sees the previous table's output.
    colour = lookUp(lut.kind == LutKind::voronoi ? voronoiLut(lut.swops) : sparseLut(lut.swops), colour);
  }
  return colour;
}

Rgba korvelArt(std::string_view name) { return paletteColour(kKorvelPalette, name); }

// Finds the texture's base group for the look, and returns what the named Korvel art colour
// becomes after that group's filters.
Rgba baseColourIn(const RoomLook& look, std::string_view texture, std::string_view colourName) {
  return throughFilters(filtersOf(baseGroupOf(texture, look), look), korvelArt(colourName));
}

// Korvel rooms all. The look is made in the test: copied with the rows, GCC at -O2 warns,
// wrongly, that its option's name may be used unset.
struct KeyColourCase {
  // name becomes the test name, texture picks the group whose filters are applied, and light and
  // dark are what replaceLight and replaceDark must become.
  std::string name;
  Planet planet;
  world::RoomColor colour;
  std::string texture;
  std::uint32_t light;
  std::uint32_t dark;
};

class RoomKeyColours : public ::testing::TestWithParam<KeyColourCase> {};

TEST_P(RoomKeyColours, ReplaceTheArtsKeyColours) {
  const KeyColourCase& expected = GetParam();
  const RoomLook look{kPlanKorvel, expected.planet, expected.colour};
  EXPECT_EQ(hexOf(baseColourIn(look, expected.texture, "replaceLight")), expected.light);
  EXPECT_EQ(hexOf(baseColourIn(look, expected.texture, "replaceDark")), expected.dark);
}

// Within one room colour the range varies by texture. The jail floor takes cyan's mid-dark pair,
// the egyptus d0 wall takes yellow's light-mid pair, and the pillar takes the light-dark pair.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomKeyColours,
    ::testing::Values(
        KeyColourCase{"cyanBasic", Planet::market, {Hue::cyan, Shade::basic}, "ball", 0x5CD2DA, 0x175E5D},
        KeyColourCase{"cyanDimmed", Planet::market, {Hue::cyan, Shade::dimmed}, "ball", 0x138389, 0x054556},
        KeyColourCase{"jailFloorMidDark", Planet::jail, {Hue::cyan, Shade::basic}, "jail.floor", 0x2FABAB, 0x175E5D},
        KeyColourCase{"egyptusD0WallLightMid", Planet::egyptus, {Hue::yellow, Shade::basic}, "egyptus.wall.hieroglyphics.d0",
                      0xF3EBA9, 0xC0985B},
        KeyColourCase{"egyptusPillarLightDark", Planet::egyptus, {Hue::yellow, Shade::basic}, "generic.door.legs.pillar.d0",
                      0xF3EBA9, 0x654526},
        // A cyan basic room's right edge is white, light to middle tone.
        KeyColourCase{"rightEdge", Planet::market, {Hue::cyan, Shade::basic}, "floorEdge.d4", 0xFFFFFF, 0xC0AFA9},
        KeyColourCase{"hudUntouched", Planet::market, {Hue::cyan, Shade::basic}, "hud.char.zozo", 0x3FDB8B, 0x2EA17C}),
    [](const ::testing::TestParamInfo<KeyColourCase>& testCase) { return testCase.param.name; });

TEST(RoomSheetColours, DimmedRoomsDimEveryOtherPaletteColour) {
  const RoomLook look{kPlanKorvel, Planet::market, {Hue::cyan, Shade::dimmed}};
  for (const PaletteColour& colour : kKorvelPalette) {
    // The two key colours are skipped, since they take the room's hue rather than the palette's
    // dimmed value.
    if (colour.name == "replaceLight" || colour.name == "replaceDark") continue;
    EXPECT_EQ(baseColourIn(look, "ball", colour.name), colour.dimmed) << colour.name;
  }
}

TEST(RoomSheetColours, ADoorFrameShowsTheHueOfTheRoomItLeadsTo) {
  const RoomLook greenRoom{kPlanKorvel, Planet::market, {Hue::green, Shade::basic}};
  // The variant string names the next room's hue. In a green room the frame shows magenta's light
  // and dark keys, the same pair the scheme table expects for magenta basic.
  const std::optional<SheetGroup> group = variantGroupOf("door.frame.generic.d0.whole", "hue=magenta", greenRoom);
  ASSERT_TRUE(group.has_value());
  const GroupFilters filters = filtersOf(*group, greenRoom);
  EXPECT_EQ(hexOf(throughFilters(filters, korvelArt("replaceLight"))), 0xEE7EE6u);
  EXPECT_EQ(hexOf(throughFilters(filters, korvelArt("replaceDark"))), 0x683664u);
}

TEST(RoomSheetColours, SwitchedOffCharactersKeepTheirOwnColours) {
  const RoomLook look{kPlanKorvel, Planet::market, {Hue::green, Shade::basic}};
  // Dereferences both variants directly, so both must exist for this look. The deactivated filters
  // change pastelBlue to lightGrey for the bag but leave it alone for the zozo frame.
  const GroupFilters zide = filtersOf(*variantGroupOf("zozo.walking.d2.1", "deactivated", look), look);
  const GroupFilters other = filtersOf(*variantGroupOf("bag", "deactivated", look), look);
  EXPECT_EQ(throughFilters(zide, korvelArt("pastelBlue")), korvelArt("pastelBlue"));
  EXPECT_EQ(throughFilters(other, korvelArt("pastelBlue")), korvelArt("lightGrey"));
}

TEST(RoomSheetColours, TwoToneArtIsOnlyBlackAndWhite) {
  const RoomLook look{kPlanSpeccy, Planet::moonbase, {Hue::yellow, Shade::basic}};
  // Every palette colour, key colours included, must end up pure black or pure white under the
  // uncolourised option.
  for (const PaletteColour& colour : kKorvelPalette) {
    const std::uint32_t shown = hexOf(baseColourIn(look, "cube", colour.name));
    EXPECT_TRUE(shown == 0x000000 || shown == 0xFFFFFF) << colour.name;
  }
  EXPECT_EQ(hexOf(baseColourIn(look, "cube", "pureBlack")), 0x000000u);
  EXPECT_EQ(hexOf(baseColourIn(look, "cube", "lightGrey")), 0xFFFFFFu);
  // Under this option the bag has no deactivated variant, while the fire button variant exists.
  EXPECT_FALSE(variantGroupOf("bag", "deactivated", look).has_value());
  EXPECT_TRUE(variantGroupOf("button", "action=fire", look).has_value());
}

TEST(RoomSheetColours, EffectColoursAreSeenThroughTheRoom) {
  const EffectColours basic = effectColoursFor({kPlanKorvel, Planet::market, {Hue::cyan, Shade::basic}});
  // The basic and dimmed shades of the same cyan room give different values for the same effect
  // colour.
  EXPECT_EQ(basic.zozo, 0x6CB5FFu);
  const EffectColours dimmed = effectColoursFor({kPlanKorvel, Planet::market, {Hue::cyan, Shade::dimmed}});
  EXPECT_EQ(dimmed.zozo, 0x176FA1u);
  const std::vector<std::uint32_t> gradient =
      floatingTextGradientFor({kPlanKorvel, Planet::market, {Hue::cyan, Shade::basic}});
  // The gradient has eleven entries, the first being the room-tinted shadow.
  ASSERT_EQ(gradient.size(), 11u);
  EXPECT_EQ(gradient.front(), 0x333344u);  // shadow, tinted blue in cyan rooms
}

class RoomSheetPacking : public ::testing::TestWithParam<RoomLook> {};

TEST_P(RoomSheetPacking, PlacesEveryRectangleOnceWithoutOverlapAndNamesEveryFrame) {
  const RoomLook& look = GetParam();
  // Sheet data comes from the option's metadata, and the plan lays out every group's rectangles on
  // one sheet of fixed width.
  const SpriteSheetData& data = spriteSheetDataFor(metadataFor(look.option));
  const RoomSheetPlan plan = planRoomSheet(data, look);
  EXPECT_EQ(plan.width, kRoomSheetWidth);
  std::vector<PlacedRect> placed;
  for (const PlannedGroup& group : plan.groups) {
    // Each group may chain at most three lookup tables.
    EXPECT_LE(group.luts.size(), 3u);
    placed.insert(placed.end(), group.rects.begin(), group.rects.end());
  }
  for (std::size_t first = 0; first < placed.size(); ++first) {
    const PlacedRect& a = placed[first];
    // Rectangles must start at x 2 or more and end within the sheet's width and height.
    ASSERT_GE(a.x, 2);
    ASSERT_LE(a.x + a.w, plan.width);
    ASSERT_LE(a.y + a.h, plan.height);
    // Pairwise check over all rectangles. Two rectangles are apart if one ends at or before the
    // other starts on either axis, so touching edges count as apart.
    for (std::size_t second = first + 1; second < placed.size(); ++second) {
      const PlacedRect& b = placed[second];
      const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      ASSERT_TRUE(apart) << first << " and " << second;
    }
  }
  // Every source frame must appear under the same name, keeping its width, pivot and flip. The
  // animation table must have the same count as the source.
  ASSERT_EQ(plan.tables.frames.size(), data.frames.size());
  for (const auto& [name, frame] : data.frames) {
    const SpriteFrame& packed = plan.tables.frames.at(name);
    EXPECT_EQ(packed.w, frame.w);
    EXPECT_EQ(packed.pivot, frame.pivot);
    EXPECT_EQ(packed.flipX, frame.flipX);
  }
  EXPECT_EQ(plan.tables.animations.size(), data.animations.size());
}

INSTANTIATE_TEST_SUITE_P(Options, RoomSheetPacking,
                         ::testing::Values(RoomLook{kPlanKorvel, Planet::egyptus, {Hue::yellow, Shade::dimmed}},
                                           RoomLook{kPlanSpeccy, Planet::jail, {Hue::cyan, Shade::basic}},
                                           RoomLook{kPlanMirel, Planet::moonbase, {Hue::white, Shade::basic}}));

TEST(RoomSheetPlan, VariantsTheOptionLacksShowTheirBasePicture) {
  const RoomLook look{kPlanMirel, Planet::market, {Hue::white, Shade::basic}};
  const RoomSheetPlan plan = planRoomSheet(spriteSheetDataFor(metadataFor(look.option)), look);
  // The sceneryPlayer frame points at the base frame's position and reuses its pixels, while the
  // mirrorReflection frame has a place of its own.
  const SpriteFrame& base = plan.tables.frames.at("zozo.walking.d2.1");
  const SpriteFrame& scenery = plan.tables.frames.at("zozo.walking.d2.1.sceneryPlayer");
  EXPECT_EQ(scenery.x, base.x);
  EXPECT_EQ(scenery.y, base.y);
  const SpriteFrame& reflected = plan.tables.frames.at("zozo.walking.d2.1.mirrorReflection");
  EXPECT_FALSE(reflected.x == base.x && reflected.y == base.y);
}

}  // namespace
}  // namespace twinnel::render
