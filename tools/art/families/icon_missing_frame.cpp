#include "art/core/inks.h"
#include "art/core/pixel_grid.h"
#include "art/families/korvel_art.h"

// The picture shown where a frame is missing: a black beetle on a loud pink and black chequer,
// which no real item in any room resembles, so a gap in the art is caught at first sight.

namespace twinnel::art {

namespace {

constexpr ArtSpec kMissingFrameSpec{24, 24, std::nullopt};
constexpr int kChequer = 4;

RgbaImage missingFrame(const ArtSpec& spec) {
  RgbaImage picture(spec.w, spec.h);
  for (int y = 0; y < spec.h; ++y)
    for (int x = 0; x < spec.w; ++x)
      picture.set(x, y, (x / kChequer + y / kChequer) % 2 == 0 ? ink::pink : ink::pureBlack);
  // A pink field for the beetle, rimmed in white so it stands out from the chequer.
  for (int y = 4; y < spec.h - 4; ++y)
    for (int x = 4; x < spec.w - 4; ++x) {
      const bool rim = x == 4 || y == 4 || x == spec.w - 5 || y == spec.h - 5;
      picture.set(x, y, rim ? ink::white : ink::pink);
    }
  drawGrid(picture, 5, 5,
           {"..k......k....", "...k....k.....", "....kkkk......", "..k.kwwk.k....", "...kkkkkkk....",
            "kk.kkkwkkk.kk.", "..kkkkwkkkk...", "...kkkwkkk....", "kk.kkkwkkk.kk.", "..kkkkwkkkk...",
            "...kkkwkkk....", "..k.kkkkk.k...", ".k...kkk...k..", ".............."},
           {{'k', ink::pureBlack}, {'w', ink::white}});
  return picture;
}

}  // namespace

void addMissingFrameArt(ArtBook& book) { book.add("thisIsABug", kMissingFrameSpec, missingFrame); }

}  // namespace twinnel::art
