/*
 * Checks debugSpriteSheet, which paints an image the size of the sheet with one outline per frame
 * rectangle in a colour derived from the frame's name. It marks each frame's pivot, or its bottom
 * centre, with a white cross, and hands a label for each rectangle to an injected
 * DebugLabelPainter. A flipped frame shares its rectangle with the frame it mirrors, so it gets no
 * label of its own.
 */
#include "render/sprites/debug_sprite_sheet.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "render/sprites/option_sprite_tables.h"

namespace twinnel::render {
namespace {

struct PaintedLabel {
  int x;
  int y;
  int maxWidth;
  std::string text;
  friend bool operator==(const PaintedLabel&, const PaintedLabel&) = default;
};

// Records each call instead of drawing text; the vector is mutable because paint is const.
class RecordingLabelPainter : public DebugLabelPainter {
 public:
  void paint(RgbaImage&, int x, int y, int maxWidth, std::string_view text) const override {
    labels.push_back({x, y, maxWidth, std::string(text)});
  }
  mutable std::vector<PaintedLabel> labels;
};

SpriteTables twoFramesAndAMirrorImage() {
  SpriteTables tables;
  tables.frames["ball"] = SpriteFrame{10, 20, 24, 24, std::nullopt, false};
  // door.d0 is door.d2 flipped over the same 20-wide rectangle, so its pivot x is 20 - 4 = 16.
  tables.frames["door.d2"] = SpriteFrame{40, 20, 20, 30, FramePivot{4, 5}, false};
  tables.frames["door.d0"] = SpriteFrame{40, 20, 20, 30, FramePivot{16, 5}, true};
  return tables;
}

TEST(DebugSpriteSheet, LabelsEachRectangleOnceWithTheFrameItIsDrawnFor) {
  RecordingLabelPainter painter;
  const RgbaImage sheet = debugSpriteSheet(twoFramesAndAMirrorImage(), painter);
  EXPECT_EQ(sheet.width, 1024);
  EXPECT_EQ(sheet.height, 1024);
  // Labels sit one pixel inside the outline: the ball at 10, 20 with width 24 is labelled at 11,
  // 21 with width 22. The flipped door.d0 gets no label.
  EXPECT_EQ(painter.labels, (std::vector<PaintedLabel>{{11, 21, 22, "ball"}, {41, 21, 18, "door.d2"}}));
}

TEST(DebugSpriteSheet, OutlinesEachFrameInTheColourOfItsName) {
  RecordingLabelPainter painter;
  const RgbaImage sheet = debugSpriteSheet(twoFramesAndAMirrorImage(), painter);
  const Rgba ball = debugColourOf("ball");
  EXPECT_EQ(sheet.at(10, 20), ball);
  // 33 and 43 are the far edges of the 24 by 24 ball, 10 + 23 and 20 + 23, so the outline is drawn
  // on the rectangle's own border pixels. One pixel outside, at (9, 20), stays empty.
  EXPECT_EQ(sheet.at(33, 43), ball);
  EXPECT_EQ(sheet.at(10, 43), ball);
  EXPECT_EQ(sheet.at(9, 20), Rgba{});
  // Row 49 is the door's bottom edge, 20 + 29. The shared rectangle carries door.d2's colour.
  EXPECT_EQ(sheet.at(40, 49), debugColourOf("door.d2"));
  EXPECT_NE(debugColourOf("ball"), debugColourOf("door.d2"));
}

TEST(DebugSpriteSheet, CrossesThePivotOrTheBottomCentre) {
  RecordingLabelPainter painter;
  const RgbaImage sheet = debugSpriteSheet(twoFramesAndAMirrorImage(), painter);
  const Rgba white{255, 255, 255, 255};
  // The door pivot {4, 5} lands at 44, 25. Pixels two steps away along the row and down the column
  // are white, and the diagonal neighbour is not, so the cross is a plus shape.
  EXPECT_EQ(sheet.at(44, 25), white);
  EXPECT_EQ(sheet.at(46, 25), white);
  EXPECT_EQ(sheet.at(44, 27), white);
  EXPECT_EQ(sheet.at(45, 26), Rgba{});
  // The ball has no pivot: its cross sits on the bottom row, at the centre.
  EXPECT_EQ(sheet.at(22, 43), white);
  EXPECT_EQ(sheet.at(22, 41), white);
}

TEST(DebugSpriteSheet, DrawsTheWholeDebugOption) {
  RecordingLabelPainter painter;
  const SpriteTables& tables = spriteTablesFor(metadataFor({"Debug", false}));
  debugSpriteSheet(tables, painter);
  std::size_t mirrored = 0;
  // Counts flipped frames, since only these share a rectangle and go unlabelled.
  for (const auto& [name, frame] : tables.frames) mirrored += frame.flipX ? 1 : 0;
  EXPECT_EQ(painter.labels.size(), tables.frames.size() - mirrored);
}

}  // namespace
}  // namespace twinnel::render
