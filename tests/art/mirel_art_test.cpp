/*
 * Tests the mapping from korvel colours to the mirel palette and the mirel book built with it.
 * mirelInkOf maps by exact colour value, keeps room-hue key colours only when asked, passes
 * transparency through and throws on colours outside korvel. The sheet tests then check where the
 * room hue appears and that the heroes have looking frames.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "art/art_pictures.h"
#include "art/mirel/mirel_inks.h"
#include "render/colour/palettes.h"

namespace twinnel::art {
namespace {

using render::Rgba;
using testing::countOf;
using testing::mirelBook;
using testing::pictureOf;
using testing::samePixels;

// Both helpers look colours up by name in their palettes, so each case below is written in palette
// names.
constexpr Rgba korvel(std::string_view name) { return render::paletteColour(render::kKorvelPalette, name); }
constexpr Rgba mirel(std::string_view name) { return render::paletteColour(render::kMirelPalette, name); }

TEST(MirelInks, MapKorvelColoursByValueAndKeepKeyColoursOnlyWhereTheHueShows) {
  struct Case {
    std::string_view korvel;
    bool keepsRoomHue;
    std::string_view mirel;
  };
  // The room-hue keys map to the dark and light warm colours unless keepsRoomHue is set, in which
  // case they stay themselves. White maps to warm1 even with the flag set.
  const Case cases[] = {
      {"pureBlack", false, "cool4"},       {"pastelBlue", false, "cool2"},     {"pink", false, "pink1"},
      {"swop_magenta", false, "pink1"},    {"white", true, "warm1"},           {"replaceLight", false, "warm2"},
      {"replaceDark", false, "warm4"},     {"replaceLight", true, "replaceLight"}, {"replaceDark", true, "replaceDark"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mirelInkOf(korvel(c.korvel), c.keepsRoomHue), mirel(c.mirel)) << c.korvel;
  }
}

TEST(MirelInks, LeaveTransparencyAndRefuseColoursOutsideKorvel) {
  // A default Rgba, fully transparent, comes back unchanged.
  EXPECT_EQ(mirelInkOf(Rgba{}, false), Rgba{});
  try {
    // 1, 2, 3 is not a korvel colour, so the call must throw, and the message must name the colour
    // as #010203.
    mirelInkOf(Rgba{1, 2, 3, 255}, false);
    FAIL() << "a stray colour was mapped";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("#010203"), std::string::npos) << error.what();
  }
}

TEST(MirelSheet, FloorsTakeTheRoomHueAndThingsKeepTheirOwnColours) {
  // A floor must carry the room hue, while no zozo frame or block frame may contain it.
  EXPECT_GT(countOf(pictureOf("ruradorari.floor", mirelBook()), mirel("replaceLight")), 0);
  for (const auto& [name, entry] : mirelBook().entries()) {
    if (name.starts_with("zozo.") || name.starts_with("block.")) {
      EXPECT_EQ(countOf(entry.paint(entry.spec), mirel("replaceLight")), 0) << name;
    }
  }
}

// Mirel's heroes glance about where Korvel's only blink.
TEST(MirelSheet, HeroesLookBothWaysWhereTheirTableSaysSo) {
  for (const std::string hero : {"zozo", "viroz"}) {
    // Each hero's looking frame must differ from its middle walk stride, and zozo's two looking
    // frames must differ from each other.
    const RgbaImage looking = pictureOf(hero + ".looking1.d4", mirelBook());
    EXPECT_FALSE(samePixels(looking, pictureOf(hero + ".walking.d4.2", mirelBook()))) << hero;
  }
  EXPECT_FALSE(samePixels(pictureOf("zozo.looking1.d4", mirelBook()), pictureOf("zozo.looking2.d4", mirelBook())));
}

}  // namespace
}  // namespace twinnel::art
