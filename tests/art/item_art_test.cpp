#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "art/art_pictures.h"
#include "art/core/voxel_render.h"

namespace twinnel::art {
namespace {

using testing::opaqueCount;
using testing::pictureOf;
using testing::samePixels;
using testing::silhouetteMismatch;
using testing::topRow;

// Every item must be seen: a picture with next to nothing in it means a model drawn outside its
// frame or shapes that missed the grid.
TEST(ItemArt, EveryItemFillsAFairPartOfItsFrame) {
  const std::vector<std::string> items{"whiteRabbit.extra-life", "doughnuts", "hooter", "bag", "scroll",
                                       "crown.ruradorari", "crown.safari", "crown.egyptus", "crown.penitentiary",
                                       "crown.bookworld", "crown.uncolourised", "planet.ruradorari", "fish.1",
                                       "fish.2", "fish.dead"};
  for (const std::string& name : items) {
    const RgbaImage picture = pictureOf(name);
    EXPECT_GT(opaqueCount(picture), picture.width * picture.height / 6) << name;
  }
}

TEST(ItemArt, EachCrownDiffersFromTheOthers) {
  const std::vector<std::string> crowns{"crown.ruradorari", "crown.safari", "crown.egyptus", "crown.penitentiary",
                                        "crown.bookworld", "crown.uncolourised"};
  for (std::size_t i = 0; i < crowns.size(); ++i)
    for (std::size_t j = i + 1; j < crowns.size(); ++j)
      EXPECT_FALSE(samePixels(pictureOf(crowns[i]), pictureOf(crowns[j]))) << crowns[i] << " " << crowns[j];
}

TEST(ItemArt, TheLivelyFishMovesBetweenItsFrames) {
  EXPECT_FALSE(samePixels(pictureOf("fish.1"), pictureOf("fish.2")));
}

// A shadow falling on an item shows where the item is seen from above; a mask that missed the
// item's top would let shadows float in the air beside it.
TEST(ItemArt, MasksCoverTheTopOfTheirItem) {
  const std::vector<std::pair<std::string, std::string>> masked{
      {"shadowMask.whiteRabbit", "whiteRabbit.extra-life"},
      {"shadowMask.doughnuts", "doughnuts"},
      {"shadowMask.stepStool", "stepStool"},
      {"shadowMask.sandwich", "sandwich"},
      {"shadowMask.lamp", "lamp.off.d6"},
  };
  for (const auto& [maskName, itemName] : masked) {
    const RgbaImage mask = pictureOf(maskName);
    const RgbaImage item = pictureOf(itemName);
    ASSERT_EQ(mask.width, item.width) << maskName;
    // One row under the item's black rim lies its top.
    const int row = topRow(item) + 1;
    int covered = 0;
    int seen = 0;
    for (int x = 0; x < item.width; ++x) {
      if (item.at(x, row).a == 0 || item.at(x, row) == Rgba{0, 0, 0, 255}) continue;
      ++seen;
      covered += mask.at(x, row).a != 0;
    }
    EXPECT_GT(seen, 0) << itemName;
    EXPECT_EQ(covered, seen) << maskName;
  }
}

// The barrier's sprite puts the barrier's corner at its pivot (6, 23); its mask is anchored at
// the frame's bottom centre and lifted a pixel by the game. Where the two meet on screen, the
// mask must cover the barrier's top, or shadows would miss the barrier or float beside it.
TEST(ItemArt, TheBarrierMaskMeetsItsSpriteWhereTheGameLiftsIt) {
  const RgbaImage barrier = pictureOf("barrier.d2");
  const RgbaImage mask = pictureOf("shadowMask.barrier.d2");
  const int shiftX = mask.width / 2 - 6;
  const int shiftY = mask.height + 1 - 23;
  // The barrier's top, and the mask's, over the columns both frames hold.
  const auto topWithin = [](const RgbaImage& picture, int fromColumn, int toColumn) {
    for (int y = 0; y < picture.height; ++y)
      for (int x = fromColumn; x < toColumn; ++x)
        if (picture.at(x, y).a != 0) return y;
    return picture.height;
  };
  EXPECT_EQ(topWithin(mask, shiftX, mask.width), topWithin(barrier, 0, mask.width - shiftX) + shiftY);
  const int row = topRow(barrier) + 1;
  int seen = 0;
  for (int x = 0; x + shiftX < mask.width; ++x) {
    if (barrier.at(x, row).a == 0 || barrier.at(x, row) == Rgba{0, 0, 0, 255}) continue;
    ++seen;
    EXPECT_NE(mask.at(x + shiftX, row + shiftY).a, 0) << "column " << x;
  }
  EXPECT_GT(seen, 0);
}

// A thing drawn for each way it faces is one model turned: the picture for a facing and the one
// for its mirror-image facing (which the game also shows mirrored at some camera turns) must
// have mirror-image outlines, or the thing would jump as the camera turns.
TEST(ItemArt, MirrorImageFacingsHaveMirrorImageOutlines) {
  const std::vector<std::pair<std::string, std::string>> facings{
      {"lamp.on.d0", "lamp.on.d2"},         {"lamp.on.d4", "lamp.on.d6"},
      {"lamp.off.d0", "lamp.off.d2"},       {"lamp.off.d4", "lamp.off.d6"},
      {"barrier.d0", "barrier.d2"},         {"barrier.d0.disappearing", "barrier.d2.disappearing"},
      {"mirror.d0", "mirror.d2"},           {"mirror.d1", "mirror.d1"},
      {"mirror.d3", "mirror.d3"},
  };
  for (const auto& [name, mirrorImage] : facings) {
    const RgbaImage picture = pictureOf(name);
    const RgbaImage mirrorPicture = mirrored(pictureOf(mirrorImage));
    EXPECT_EQ(picture.width, mirrorPicture.width) << name << " " << mirrorImage;
    EXPECT_EQ(picture.height, mirrorPicture.height) << name << " " << mirrorImage;
    EXPECT_EQ(silhouetteMismatch(picture, mirrorPicture), 0) << name << " " << mirrorImage;
  }
}

// States the player must tell apart, and frames of one animation, must not be the same picture.
TEST(ItemArt, StatesAndAnimationFramesDiffer) {
  const std::vector<std::pair<std::string, std::string>> different{
      {"lamp.on.d0", "lamp.off.d0"},        {"lamp.on.d2", "lamp.off.d2"},
      {"lamp.on.d4", "lamp.off.d4"},        {"lamp.on.d6", "lamp.off.d6"},
      {"lamp.on.d0", "lamp.on.d4"},         {"barrier.d0", "barrier.d0.disappearing"},
      {"barrier.d2", "barrier.d2.disappearing"},
      {"lightBeam.1", "lightBeam.2"},       {"lightBeam.2", "lightBeam.3"},
      {"lightBeam.3", "lightBeam.1"},       {"lightBeam.terminus.1", "lightBeam.terminus.2"},
      {"mirror.d0", "mirror.d1"},           {"mirror.d1", "mirror.d3"},
  };
  for (const auto& [a, b] : different) EXPECT_FALSE(samePixels(pictureOf(a), pictureOf(b))) << a << " " << b;
}

// A beam is drawn as pieces 8 pixels apart along x: each piece must light its whole length
// along the beam's middle, or a long beam shows gaps.
TEST(ItemArt, BeamPiecesFillTheirWholeLength) {
  for (const char* name : {"lightBeam.1", "lightBeam.2", "lightBeam.3"}) {
    const RgbaImage piece = pictureOf(name);
    // The piece's corner is drawn at its bottom centre; its middle line runs at y = z = 4.
    for (double x = 0.25; x < 8; x += 0.5) {
      const int column = static_cast<int>(piece.width / 2.0 + 4 - x);
      const int row = static_cast<int>(piece.height - (x + 4) / 2 - 4);
      EXPECT_NE(piece.at(column, row).a, 0) << name << " at " << x;
    }
  }
}

// The splash where a beam stops is placed by its centre.
TEST(ItemArt, BeamSplashesAreCentred) {
  for (const char* name : {"lightBeam.terminus.1", "lightBeam.terminus.2"}) {
    const RgbaImage splash = pictureOf(name);
    int left = splash.width, right = -1, top = splash.height, bottom = -1;
    for (int y = 0; y < splash.height; ++y)
      for (int x = 0; x < splash.width; ++x)
        if (splash.at(x, y).a != 0) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    EXPECT_LE(std::abs(left + right + 1 - splash.width), 2) << name;
    EXPECT_LE(std::abs(top + bottom + 1 - splash.height), 2) << name;
  }
}

// Facing the viewer, a mirror shows reflections clipped to a rectangle 26 × 11 pixels whose
// corner is 13 left of and 18 above its anchor; the glass and frame must fill that rectangle, so
// no reflection shows beside the mirror, and its front part must match it and leave the glass
// open, so reflections show through.
TEST(ItemArt, FaceOnMirrorHoldsItsReflections) {
  const RgbaImage whole = pictureOf("mirror.d3");
  const RgbaImage front = pictureOf("mirror.d3.front");
  const int anchorX = whole.width / 2;
  const int anchorY = whole.height;
  int open = 0;
  for (int y = anchorY - 18; y < anchorY - 7; ++y)
    for (int x = anchorX - 13; x < anchorX + 13; ++x) {
      EXPECT_NE(whole.at(x, y).a, 0) << "no glass at " << x << ", " << y;
      open += front.at(x, y).a == 0;
    }
  EXPECT_GT(open, 26 * 11 / 2);
  for (int y = 0; y < front.height; ++y)
    for (int x = 0; x < front.width; ++x)
      if (front.at(x, y).a != 0) {
        EXPECT_EQ(front.at(x, y), whole.at(x, y)) << x << ", " << y;
      }
}

}  // namespace
}  // namespace twinnel::art
