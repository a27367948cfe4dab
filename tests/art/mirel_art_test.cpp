#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "art/mirel/mirel_book.h"
#include "art/mirel/mirel_inks.h"
#include "render/colour/palettes.h"

namespace twinnel::art {
namespace {

using render::Rgba;

constexpr Rgba korvel(std::string_view name) { return render::paletteColour(render::kKorvelPalette, name); }
constexpr Rgba mirel(std::string_view name) { return render::paletteColour(render::kMirelPalette, name); }

const ArtBook& mirelBook() {
  static const ArtBook book = mirelArtBook();
  return book;
}

RgbaImage pictureOf(const std::string& name) {
  const ArtEntry* entry = mirelBook().find(name);
  if (entry == nullptr) throw std::runtime_error("no Mirel picture for " + name);
  return entry->paint(entry->spec);
}

bool holds(const RgbaImage& picture, Rgba colour) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.at(x, y) == colour) return true;
  return false;
}

TEST(MirelInks, MapKorvelColoursByValueAndKeepKeyColoursOnlyWhereTheHueShows) {
  struct Case {
    std::string_view korvel;
    bool keepsRoomHue;
    std::string_view mirel;
  };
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
  EXPECT_EQ(mirelInkOf(Rgba{}, false), Rgba{});
  try {
    mirelInkOf(Rgba{1, 2, 3, 255}, false);
    FAIL() << "a stray colour was mapped";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("#010203"), std::string::npos) << error.what();
  }
}

TEST(MirelSheet, FloorsTakeTheRoomHueAndThingsKeepTheirOwnColours) {
  EXPECT_TRUE(holds(pictureOf("ruradorari.floor"), mirel("replaceLight")));
  for (const auto& [name, entry] : mirelBook().entries()) {
    if (name.starts_with("zozo.") || name.starts_with("block.")) {
      EXPECT_FALSE(holds(entry.paint(entry.spec), mirel("replaceLight"))) << name;
    }
  }
}

// Mirel's heroes glance about where Korvel's only blink.
TEST(MirelSheet, HeroesLookBothWaysWhereTheirTableSaysSo) {
  for (const std::string hero : {"zozo", "viroz"}) {
    EXPECT_NE(pictureOf(hero + ".looking1.d4").pixels, pictureOf(hero + ".walking.d4.2").pixels) << hero;
  }
  EXPECT_NE(pictureOf("zozo.looking1.d4").pixels, pictureOf("zozo.looking2.d4").pixels);
}

}  // namespace
}  // namespace twinnel::art
