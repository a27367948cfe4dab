/*
 * Checks the korvel art book against the frames the korvel sheet must paint. Every frame of a
 * drawn family needs a picture, every picture must belong to a frame with the same size and pivot,
 * and every pixel of the composed sheet must be transparent or an opaque palette colour. korvel()
 * supplies the sheet's metadata, framesToPaint lists its named frames, and hasArt picks out the
 * frames whose family is drawn.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "art/families/korvel_art.h"
#include "art/sheet/compose_sheet.h"
#include "render/colour/palettes.h"
#include "render/sprites/sprite_option_metadata.h"

namespace twinnel::art {
namespace {

// The metadata is looked up by the korvel option name, with the second field false.
const render::SpriteOptionMetadata& korvel() {
  return render::metadataFor({std::string(render::kKorvelOptionName), false});
}

// The families whose art is drawn: each of their frames must have its picture. Frames of other
// families still show the Debug sheet's outline.
constexpr std::array<std::string_view, 116> kFamiliesWithArt{
    "whiteRabbit.", "doughnuts", "hooter", "bag", "scroll", "crown.", "planet.", "fish.", "cube", "drum",
    "sticks", "puck", "ball", "spring.", "spikyBall.", "spikes", "toaster", "volcano", "hushPuppy", "stepStool",
    "sandwich", "barrier.", "lamp.", "lightBeam.", "mirror.", "shadowMask.whiteRabbit", "shadowMask.doughnuts",
    "shadowMask.scroll", "shadow.scroll", "shadowMask.drum", "shadowMask.ball", "shadowMask.spring.",
    "shadowMask.spikes", "shadowMask.toaster", "shadowMask.volcano", "shadowMask.hushPuppy",
    "shadowMask.stepStool", "shadowMask.sandwich", "shadowMask.barrier.", "shadow.barrier.", "shadowMask.lamp",
    "lift", "shadow.lift.", "conveyor.", "teleporter", "portableTeleporter", "switch.", "button", "joystick.",
    "thisIsABug", "editor.", "pointer", "shadowMask.conveyor", "shadowMask.teleporter", "shadowMask.portableTeleporter",
    "shadowMask.switch", "shadowMask.buttonInGame", "shadowMask.joystick",
    "zozo.", "viroz.", "shadowMask.zozo.", "shadowMask.viroz.", "bubbles.zozo.", "bubbles.viroz.", "shine.",
    "blank", "particle.", "shadow.playable", "egyptus.", "moonbase.", "bookworld.", "jail.", "ruradorari.",
    "penitentiary.", "market.", "safari.", "generic.", "door.", "floorEdge.", "floorOverdraw.", "block.",
    "book.", "tower", "shadowMask.organic", "shadowMask.artificial", "shadowMask.book", "shadowMask.tower",
    "shadowMask.smallBlock", "shadowMask.door.", "shadow.fullBlock", "shadow.smallBlock", "shadow.smallRound",
    "shadow.wall", "shadow.doorFrame.", "shadow.door.", "shadowMask.smallRound",
    "dalek", "cyberman.", "skiZozo.", "headlessBase", "turtle.", "helicopterBug.", "bubbles.white.", "bubbles.taupe.",
    "bubbles.jetpack.", "bubbles.blueGreen.", "bubbles.cold.", "charles.", "monkey.", "computerBot.", "elephant.",
    "emperorsGuardian.", "shadowMask.dalek", "shadowMask.charles.", "shadowMask.turtle.", "shadowMask.skiZozo."};

// A frame counts as drawn if any listed prefix starts its name.
bool hasArt(std::string_view frameName) {
  return std::any_of(kFamiliesWithArt.begin(), kFamiliesWithArt.end(),
                     [&](std::string_view family) { return frameName.starts_with(family); });
}

TEST(KorvelSheet, EveryFrameOfTheDrawnFamiliesHasItsPicture) {
  const ArtBook book = korvelArtBook();
  for (const auto& [name, frame] : framesToPaint(korvel())) {
    // Frames outside the drawn families are skipped; they may have no picture.
    if (!hasArt(name)) continue;
    EXPECT_NE(book.find(name), nullptr) << "no picture for \"" << name << "\"";
  }
}

TEST(KorvelSheet, EveryPictureIsOfAFrameAtItsSizeAndPivot) {
  const auto frames = framesToPaint(korvel());
  const ArtBook book = korvelArtBook();
  for (const auto& [name, entry] : book.entries()) {
    // Frames are searched by exact name, so a picture whose name matches no frame is reported
    // below.
    const auto frame = std::find_if(frames.begin(), frames.end(), [&](const PlacedFrame& placed) { return placed.first == name; });
    if (frame == frames.end()) {
      // The failure is recorded and the loop continues, so every unmatched picture is listed in
      // one run.
      ADD_FAILURE() << "\"" << name << "\" is drawn but the sheet has no such frame of its own";
      continue;
    }
    // The picture's spec must equal the one derived from its frame, so it is drawn at the frame's
    // size and pivot.
    EXPECT_EQ(entry.spec, specOf(frame->second)) << "\"" << name << "\" is drawn at another size or pivot";
  }
}

// The recolouring finds colours by exact value, and the shadows' conversion reads red and alpha:
// every drawn pixel must be a palette colour, fully opaque, or fully transparent.
TEST(KorvelSheet, PicturesUseOnlyPaletteColours) {
  const ArtBook book = korvelArtBook();
  // The whole sheet is composed once, and each frame's rectangle is then read from it.
  const ComposedSheet sheet = composeSheet(korvel(), book);
  for (const auto& [name, frame] : framesToPaint(korvel())) {
    // Frames without a picture are skipped, since they show no drawn art.
    if (!book.find(name)) continue;
    int strayPixels = 0;
    for (int y = frame.y; y < frame.y + frame.h; ++y)
      for (int x = frame.x; x < frame.x + frame.w; ++x) {
        const render::Rgba pixel = sheet.image.at(x, y);
        // A fully transparent pixel passes whatever its colour channels hold.
        if (pixel.a == 0) continue;
        // A partly transparent pixel counts as stray even when its colour is in the palette.
        if (pixel.a != 255 || !render::isPaletteColour(render::kKorvelPalette, pixel)) ++strayPixels;
      }
    EXPECT_EQ(strayPixels, 0) << "\"" << name << "\" has pixels outside the palette";
  }
}

}  // namespace
}  // namespace twinnel::art
