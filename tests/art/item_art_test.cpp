#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art/families/korvel_art.h"

namespace twinnel::art {
namespace {

const ArtBook& itemBook() {
  static const ArtBook book = korvelArtBook();
  return book;
}

RgbaImage itemPicture(const std::string& name) {
  const ArtEntry* entry = itemBook().find(name);
  if (entry == nullptr) throw std::runtime_error("no picture for " + name);
  return entry->paint(entry->spec);
}

int opaqueCount(const RgbaImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) count += picture.at(x, y).a != 0;
  return count;
}

// The first row from the top holding an opaque pixel.
int topRow(const RgbaImage& picture) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.at(x, y).a != 0) return y;
  return picture.height;
}

bool samePixels(const RgbaImage& a, const RgbaImage& b) { return a.pixels == b.pixels; }

// Every item must be seen: a picture with next to nothing in it means a model drawn outside its
// frame or shapes that missed the grid.
TEST(ItemArt, EveryItemFillsAFairPartOfItsFrame) {
  const std::vector<std::string> items{"whiteRabbit.extra-life", "doughnuts", "hooter", "bag", "scroll",
                                       "crown.ruradorari", "crown.safari", "crown.egyptus", "crown.penitentiary",
                                       "crown.bookworld", "crown.uncolourised", "planet.ruradorari", "fish.1",
                                       "fish.2", "fish.dead"};
  for (const std::string& name : items) {
    const RgbaImage picture = itemPicture(name);
    EXPECT_GT(opaqueCount(picture), picture.width * picture.height / 6) << name;
  }
}

TEST(ItemArt, EachCrownDiffersFromTheOthers) {
  const std::vector<std::string> crowns{"crown.ruradorari", "crown.safari", "crown.egyptus", "crown.penitentiary",
                                        "crown.bookworld", "crown.uncolourised"};
  for (std::size_t i = 0; i < crowns.size(); ++i)
    for (std::size_t j = i + 1; j < crowns.size(); ++j)
      EXPECT_FALSE(samePixels(itemPicture(crowns[i]), itemPicture(crowns[j]))) << crowns[i] << " " << crowns[j];
}

TEST(ItemArt, TheLivelyFishMovesBetweenItsFrames) {
  EXPECT_FALSE(samePixels(itemPicture("fish.1"), itemPicture("fish.2")));
}

// A shadow falling on an item shows where the item is seen from above; a mask that missed the
// item's top would let shadows float in the air beside it.
TEST(ItemArt, MasksCoverTheTopOfTheirItem) {
  const std::vector<std::pair<std::string, std::string>> masked{
      {"shadowMask.whiteRabbit", "whiteRabbit.extra-life"},
      {"shadowMask.doughnuts", "doughnuts"},
  };
  for (const auto& [maskName, itemName] : masked) {
    const RgbaImage mask = itemPicture(maskName);
    const RgbaImage item = itemPicture(itemName);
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

}  // namespace
}  // namespace twinnel::art
