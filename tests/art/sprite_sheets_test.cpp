/*
 * Checks, for each sprite option, that its art book, its sheet layout and its sprite tables agree.
 * The parameterised suite runs once per SheetCase. option() looks up that option's metadata, and
 * book() hands back one of two books built on first use. The tests match framesToPaint's named
 * frames against the book's entries in both directions, and each animation's frame names against
 * the tables' frames. They also check every pixel of the composed sheet against the case's
 * palette.
 */
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "art/families/korvel_art.h"
#include "art/mirel/mirel_book.h"
#include "art/sheet/compose_sheet.h"
#include "render/colour/palettes.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_option_metadata.h"

namespace twinnel::art {
namespace {

// One option under test: its name selects both the metadata and the book, and the palette is what
// the pixel check compares against.
struct SheetCase {
  std::string_view option;
  ArtBook (*book)();
  std::span<const render::PaletteColour> palette;
};

// Lets gtest print a case by its option name when a test fails, instead of dumping the struct's
// bytes.
void PrintTo(const SheetCase& sheet, std::ostream* out) { *out << sheet.option; }

class SpriteSheet : public ::testing::TestWithParam<SheetCase> {
 protected:
  static const render::SpriteOptionMetadata& option() {
    return render::metadataFor({std::string(GetParam().option), false});
  }
  // Each option's book, built once for all its cases.
  static const ArtBook& book() {
    static const ArtBook korvel = korvelArtBook();
    static const ArtBook mirel = mirelArtBook();
    // Both statics are constructed on the first call, whichever option asks, and any option other
    // than the Korvel name gets the Mirel book.
    return GetParam().option == render::kKorvelOptionName ? korvel : mirel;
  }
};

TEST_P(SpriteSheet, EveryFrameItPaintsHasItsPicture) {
  // find returns null when the book has no picture under that frame's name, so each unpainted
  // frame gives its own failure.
  for (const auto& [name, frame] : framesToPaint(option())) {
    EXPECT_NE(book().find(name), nullptr) << "no picture for \"" << name << "\"";
  }
}

TEST_P(SpriteSheet, EveryPictureIsOfAFrameAtItsSizeAndPivot) {
  const auto frames = framesToPaint(option());
  for (const auto& [name, entry] : book().entries()) {
    // The search is linear over the frames for each entry, matching on the frame's name only.
    const auto frame =
        std::find_if(frames.begin(), frames.end(), [&](const PlacedFrame& placed) { return placed.first == name; });
    if (frame == frames.end()) {
      ADD_FAILURE() << "\"" << name << "\" is drawn but the sheet has no such frame of its own";
      // Skipping ahead matters: without it the spec comparison below would dereference the end
      // iterator.
      continue;
    }
    // The book entry's spec must equal the one derived from the placed frame, so a picture drawn
    // at a different size or pivot is caught here.
    EXPECT_EQ(entry.spec, specOf(frame->second)) << "\"" << name << "\" is drawn at another size or pivot";
  }
}

// Every animation plays frames the sheet holds, drawn or shown as another frame's picture.
TEST_P(SpriteSheet, EveryAnimationFrameIsOnTheSheet) {
  const render::SpriteTables& tables = render::spriteTablesFor(option());
  for (const auto& [animation, sequence] : tables.animations) {
    for (const std::string& frame : sequence.frames) {
      // The check is against tables.frames, the tables' own frame names, rather than against the
      // book.
      EXPECT_TRUE(tables.frames.contains(frame)) << "\"" << animation << "\" plays \"" << frame << "\"";
    }
  }
}

// The recolouring finds colours by exact value, and the shadows' conversion reads red and alpha:
// every drawn pixel must be a palette colour, fully opaque, or fully transparent.
TEST_P(SpriteSheet, PicturesUseOnlyPaletteColours) {
  const ComposedSheet sheet = composeSheet(option(), book());
  for (const auto& [name, frame] : framesToPaint(option())) {
    int strayPixels = 0;
    // Only pixels inside each painted frame's rectangle are read; a pixel passes if its alpha is
    // 0, or if it is 255 and the case's palette holds it, so an alpha of 128 is stray whatever its
    // colour.
    for (int y = frame.y; y < frame.y + frame.h; ++y)
      for (int x = frame.x; x < frame.x + frame.w; ++x) {
        const render::Rgba pixel = sheet.image.at(x, y);
        if (pixel.a != 0 && (pixel.a != 255 || !render::isPaletteColour(GetParam().palette, pixel))) ++strayPixels;
      }
    EXPECT_EQ(strayPixels, 0) << "\"" << name << "\" has pixels outside the palette";
  }
}

// The last argument names each instantiation by its option, so the option names must be ones gtest
// accepts in test names: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Options, SpriteSheet,
                         ::testing::Values(SheetCase{render::kKorvelOptionName, korvelArtBook, render::kKorvelPalette},
                                           SheetCase{render::kMirelOptionName, mirelArtBook, render::kMirelPalette}),
                         [](const ::testing::TestParamInfo<SheetCase>& sheet) { return std::string(sheet.param.option); });

}  // namespace
}  // namespace twinnel::art
