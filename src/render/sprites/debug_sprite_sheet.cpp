/*
 * Draws the debug sheet: a sheet-sized image on which each distinct frame rectangle gets a
 * coloured outline, a white pivot cross and its name. Unmirrored frames are ordered first, and a
 * set of drawn rectangles makes any later frame with the same position and size be skipped, so a
 * mirror shows under its source's name. Outline colours come from a hash of the frame name mapped
 * onto a hue wheel.
 */
#include "render/sprites/debug_sprite_sheet.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "render/sprites/sheet_layout.h"

namespace twinnel::render {

namespace {

constexpr int kPivotCrossArm = 2;
constexpr Rgba kPivotCrossColour{255, 255, 255, 255};

// Top and bottom rows, then left and right columns, one pixel thick, on the frame's own outermost
// pixels.
void drawFrameOutline(RgbaImage& image, const SpriteFrame& frame, Rgba colour) {
  for (int x = frame.x; x < frame.x + frame.w; ++x) {
    image.set(x, frame.y, colour);
    image.set(x, frame.y + frame.h - 1, colour);
  }
  for (int y = frame.y; y < frame.y + frame.h; ++y) {
    image.set(frame.x, y, colour);
    image.set(frame.x + frame.w - 1, y, colour);
  }
}

// Pivots may lie on the frame's edge (bottom centre is one row below it), so the cross is kept
// inside the frame, where it cannot be mistaken for a neighbour's.
void drawPivotCross(RgbaImage& image, const SpriteFrame& frame) {
  // Without a pivot, bottom centre is used: for a 24-by-24 frame that is (12, 24), which the clamp
  // below moves to row 23.
  const FramePivot pivot = frame.pivot.value_or(FramePivot{frame.w / 2, frame.h});
  const int centreX = frame.x + std::clamp(pivot.x, 0, frame.w - 1);
  const int centreY = frame.y + std::clamp(pivot.y, 0, frame.h - 1);
  const auto insideFrame = [&](int x, int y) {
    return x >= frame.x && y >= frame.y && x < frame.x + frame.w && y < frame.y + frame.h;
  };
  // Each arm reaches 2 pixels either way; arm pixels beyond the frame are dropped, so a cross at a
  // corner is cut short.
  for (int offset = -kPivotCrossArm; offset <= kPivotCrossArm; ++offset) {
    if (insideFrame(centreX + offset, centreY)) image.set(centreX + offset, centreY, kPivotCrossColour);
    if (insideFrame(centreX, centreY + offset)) image.set(centreX, centreY + offset, kPivotCrossColour);
  }
}

}  // namespace

Rgba debugColourOf(std::string_view frameName) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : frameName) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // A hue on the colour wheel at full saturation and value.
  const int hue = static_cast<int>(hash % 1536);
  const auto rising = static_cast<std::uint8_t>(hue % 256);
  const auto falling = static_cast<std::uint8_t>(255 - hue % 256);
  switch (hue / 256) {
    case 0: return {255, rising, 0, 255};
    case 1: return {falling, 255, 0, 255};
    case 2: return {0, 255, rising, 255};
    case 3: return {0, falling, 255, 255};
    case 4: return {rising, 0, 255, 255};
    default: return {255, 0, falling, 255};
  }
}

RgbaImage debugSpriteSheet(const SpriteTables& tables, const DebugLabelPainter& labels) {
  RgbaImage sheet(kSpriteSheetSize, kSpriteSheetSize);
  std::vector<const std::pair<const std::string, SpriteFrame>*> drawOrder;
  for (const auto& entry : tables.frames) drawOrder.push_back(&entry);
  // stable_partition moves flipX frames after all others while keeping table order within each
  // group.
  std::stable_partition(drawOrder.begin(), drawOrder.end(), [](const auto* entry) { return !entry->second.flipX; });
  std::set<std::tuple<int, int, int, int>> drawnRectangles;
  for (const auto* entry : drawOrder) {
    const auto& [name, frame] = *entry;
    // emplace reports false when a frame with this rectangle was already drawn.
    if (!drawnRectangles.emplace(frame.x, frame.y, frame.w, frame.h).second) continue;
    drawFrameOutline(sheet, frame, debugColourOf(name));
    drawPivotCross(sheet, frame);
    // The label starts one pixel inside the outline and is cut two pixels narrower than the frame,
    // keeping it within the border.
    labels.paint(sheet, frame.x + 1, frame.y + 1, frame.w - 2, name);
  }
  return sheet;
}

}  // namespace twinnel::render
