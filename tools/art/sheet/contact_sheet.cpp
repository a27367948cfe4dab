/*
 * Builds a review picture from a composed sheet. Frames are grouped by familyOf, and std::map
 * orders the families by name. Each family is laid out in its own band, with every frame enlarged
 * kZoom times and its name beneath it. Layout runs first and records heading and cell positions,
 * so the image can be allocated at its final height before anything is drawn.
 */
#include "art/sheet/contact_sheet.h"

#include <algorithm>
#include <map>

#include "art/core/inks.h"

namespace twinnel::art {

namespace {

// Each sheet pixel becomes a 3 by 3 block.
constexpr int kZoom = 3;
constexpr int kSheetWidth = 1800;
constexpr int kGap = 6;
// One line of text plus two pixels, which leaves room for the one-pixel offset under each picture.
constexpr int kLabelHeight = render::kTextCanvasHeight + 2;
constexpr Rgba kGround = render::paletteColour(render::kKorvelPalette, "ss_background");
// Transparent frame pixels are drawn in this colour, not kGround, so each frame's bounds show.
constexpr Rgba kFrameGround = render::paletteColour(render::kKorvelPalette, "ss_alphaKey");

// A placed frame: its top-left corner and the width it claims, which is the larger of the zoomed
// picture and its name.
struct Cell {
  const PlacedFrame* frame;
  int x;
  int y;
  int width;
};

// Only label pixels with non-zero alpha are set, all in the one colour, and anything beyond the
// target is clipped.
void drawText(RgbaImage& target, const render::BitmapFont& font, int x, int y, std::string_view text, Rgba colour) {
  const RgbaImage label = font.rasterise(text);
  for (int row = 0; row < label.height; ++row)
    for (int column = 0; column < label.width; ++column)
      if (label.at(column, row).a != 0 && target.contains(x + column, y + row)) target.set(x + column, y + row, colour);
}

void drawEnlarged(RgbaImage& target, const RgbaImage& sheet, const render::SpriteFrame& frame, int left, int top) {
  for (int y = 0; y < frame.h * kZoom; ++y)
    for (int x = 0; x < frame.w * kZoom; ++x) {
      // Integer division repeats each source pixel kZoom times: x from 0 to 2 reads column
      // frame.x, and x from 3 to 5 reads frame.x + 1.
      const Rgba pixel = sheet.at(frame.x + x / kZoom, frame.y + y / kZoom);
      if (target.contains(left + x, top + y)) target.set(left + x, top + y, pixel.a == 0 ? kFrameGround : pixel);
    }
}

}  // namespace

std::string familyOf(std::string_view frameName) {
  const auto firstDot = frameName.find('.');
  const std::string_view subject = frameName.substr(0, firstDot);
  // "shadow.hero.left" gives "shadow.hero" and "hero.walk.1" gives "hero". A shadow name with no
  // second dot keeps the whole name, because substr with npos runs to the end.
  if ((subject == "shadow" || subject == "shadowMask") && firstDot != std::string_view::npos) {
    const auto secondDot = frameName.find('.', firstDot + 1);
    return std::string(frameName.substr(0, secondDot));
  }
  return std::string(subject);
}

RgbaImage contactSheet(const RgbaImage& sheet, const std::vector<PlacedFrame>& frames, const render::BitmapFont& font) {
  std::map<std::string, std::vector<const PlacedFrame*>> families;
  for (const PlacedFrame& frame : frames) families[familyOf(frame.first)].push_back(&frame);

  // Lay the families out first, band under band, so the picture is made at its final height.
  std::vector<std::pair<std::string, int>> headings;
  std::vector<Cell> cells;
  int y = kGap;
  for (const auto& [family, members] : families) {
    headings.emplace_back(family, y);
    y += kLabelHeight + kGap;
    int x = kGap;
    int rowHeight = 0;
    for (const PlacedFrame* member : members) {
      // A 10-pixel-wide frame claims 30 pixels, unless its name measures wider.
      const int width = std::max(member->second.w * kZoom, font.measure(member->first));
      const int height = member->second.h * kZoom + kLabelHeight;
      // Wraps to a new row when the cell would cross the right margin, but never for the first
      // cell of a row, so an over-wide cell is still placed and simply clipped.
      if (x + width > kSheetWidth - kGap && x > kGap) {
        x = kGap;
        y += rowHeight + kGap;
        rowHeight = 0;
      }
      cells.push_back({member, x, y, width});
      x += width + kGap;
      rowHeight = std::max(rowHeight, height);
    }
    // The last row's height plus a double gap separates one band from the next.
    y += rowHeight + 2 * kGap;
  }

  // At this point y is the total height the layout needs.
  RgbaImage picture(kSheetWidth, y);
  for (int py = 0; py < picture.height; ++py)
    for (int px = 0; px < picture.width; ++px) picture.set(px, py, kGround);
  for (const auto& [family, top] : headings) drawText(picture, font, kGap, top, family, ink::white);
  for (const Cell& cell : cells) {
    const render::SpriteFrame& frame = cell.frame->second;
    drawEnlarged(picture, sheet, frame, cell.x, cell.y);
    // The name starts one pixel below the enlarged picture.
    drawText(picture, font, cell.x, cell.y + frame.h * kZoom + 1, cell.frame->first, ink::pureBlack);
  }
  return picture;
}

}  // namespace twinnel::art
