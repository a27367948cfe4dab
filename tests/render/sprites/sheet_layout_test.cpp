/*
 * Checks sheetLayout, the fixed map from frame name to rectangle on a kSpriteSheetSize square
 * sheet. Every rectangle lies inside the sheet, and distinct rectangles never overlap. A rectangle
 * is shared only by a flipped d0 frame and the d2 frame it mirrors, and each option's frames match
 * their layout entries exactly. The door cases pin the pivots of mirrored doors.
 */
#include "render/sprites/sheet_layout.h"

#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "render/sprites/option_sprite_tables.h"

namespace twinnel::render {
namespace {

using Rectangle = std::tuple<int, int, int, int>;

TEST(SheetLayout, PutsEveryFrameInsideTheSheet) {
  for (const auto& [name, frame] : sheetLayout()) {
    EXPECT_GE(frame.x, 0) << name;
    EXPECT_GE(frame.y, 0) << name;
    // x + w may equal the sheet size, so a frame may touch the right or bottom edge.
    EXPECT_LE(frame.x + frame.w, kSpriteSheetSize) << name;
    EXPECT_LE(frame.y + frame.h, kSpriteSheetSize) << name;
  }
}

TEST(SheetLayout, KeepsDistinctRectanglesApart) {
  std::set<Rectangle> distinct;
  // Duplicates are collapsed first, so a mirror pair sharing a rectangle is not reported as
  // overlapping itself.
  for (const auto& [name, frame] : sheetLayout()) distinct.emplace(frame.x, frame.y, frame.w, frame.h);
  const std::vector<Rectangle> rectangles(distinct.begin(), distinct.end());
  for (std::size_t i = 0; i < rectangles.size(); ++i) {
    const auto [ax, ay, aw, ah] = rectangles[i];
    for (std::size_t j = i + 1; j < rectangles.size(); ++j) {
      const auto [bx, by, bw, bh] = rectangles[j];
      // Strict comparisons make this a half-open test: rectangles that only share an edge do not
      // overlap.
      const bool overlap = ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
      EXPECT_FALSE(overlap) << ax << "," << ay << " and " << bx << "," << by;
    }
  }
}

// A d2 form that a mirrored d0 form shares its rectangle with.
bool isMirroredIntoD0(const std::string& name) {
  // Only the first ".d2" is replaced: "door.frame.generic.d2.whole" looks up
  // "door.frame.generic.d0.whole". The name counts only if that d0 exists and is flipped.
  const std::size_t d2 = name.find(".d2");
  if (d2 == std::string::npos) return false;
  std::string d0 = name;
  d0.replace(d2, 3, ".d0");
  const auto mirrored = sheetLayout().find(d0);
  return mirrored != sheetLayout().end() && mirrored->second.flipX;
}

TEST(SheetLayout, SharesRectanglesOnlyBetweenAFrameAndItsMirrorImage) {
  std::map<Rectangle, int> users;
  for (const auto& [name, frame] : sheetLayout()) ++users[{frame.x, frame.y, frame.w, frame.h}];
  for (const auto& [name, frame] : sheetLayout()) {
    // A flipped frame and the d2 frame it mirrors each see two users of their rectangle; every
    // other frame sees one.
    const int expected = frame.flipX || isMirroredIntoD0(name) ? 2 : 1;
    EXPECT_EQ((users[{frame.x, frame.y, frame.w, frame.h}]), expected) << name;
  }
}

struct MirroredDoorCase {
  std::string d0;
  std::string d2;
  FramePivot d0Pivot;
};

class DoorMirrorImages : public ::testing::TestWithParam<MirroredDoorCase> {};

TEST_P(DoorMirrorImages, MirrorTheD2FormAndItsPivot) {
  const SpriteFrame& d0 = sheetLayout().at(GetParam().d0);
  const SpriteFrame& d2 = sheetLayout().at(GetParam().d2);
  EXPECT_TRUE(d0.flipX);
  EXPECT_FALSE(d2.flipX);
  EXPECT_EQ(std::tie(d0.x, d0.y, d0.w, d0.h), std::tie(d2.x, d2.y, d2.w, d2.h));
  // d0 pivots are listed outright, since mirroring puts them elsewhere on the rectangle than the
  // d2 pivots.
  EXPECT_EQ(d0.pivot, GetParam().d0Pivot);
}

INSTANTIATE_TEST_SUITE_P(
    SheetLayout, DoorMirrorImages,
    ::testing::Values(MirroredDoorCase{"generic.door.legs.threshold.d0", "generic.door.legs.threshold.d2", {32, 21}},
                      MirroredDoorCase{"moonbase.door.legs.pillar.d0", "moonbase.door.legs.pillar.d2", {32, 17}},
                      MirroredDoorCase{"door.frame.generic.d0.whole", "door.frame.generic.d2.whole", {31, 63}},
                      MirroredDoorCase{"door.frame.moonbase.dark.d0.top", "door.frame.moonbase.dark.d2.top", {15, 37}}));

TEST(SheetLayout, PlacesEveryOptionsFramesWhereTheLayoutHasThem) {
  const SpriteTables& debug = spriteTablesFor(metadataFor({"Debug", false}));
  // Compares whole SpriteFrames, pivot and flip included, not only the rectangle.
  for (const auto& [name, frame] : debug.frames) EXPECT_EQ(frame, sheetLayout().at(name)) << name;
}

}  // namespace
}  // namespace twinnel::render
