/*
 * Builds an option's sheet image from an ArtBook. framesToPaint picks the frames of the option's
 * sprite tables that need a picture of their own. composeSheet starts from the Debug sheet drawn
 * without labels and paints each book picture into its frame's rectangle. Frames the book lacks
 * keep their Debug drawing and are listed as unpainted. specOf gives the size and pivot a frame
 * asks for, and a book entry's spec must match it exactly.
 */
#include "art/sheet/compose_sheet.h"

#include <set>
#include <tuple>

#include "render/sprites/debug_sprite_sheet.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sheet_layout.h"
#include "world/error.h"

namespace twinnel::art {

namespace {

// A label painter that draws nothing, so the base sheet keeps outlines and pivots but shows no
// text.
class NoLabels final : public render::DebugLabelPainter {
 public:
  void paint(RgbaImage&, int, int, int, std::string_view) const override {}
};

// For example "16 x 24 pivot (8, 20)"; the pivot part appears only when the spec has one.
std::string describe(const ArtSpec& spec) {
  std::string text = std::to_string(spec.w) + " x " + std::to_string(spec.h);
  if (spec.pivot) text += " pivot (" + std::to_string(spec.pivot->x) + ", " + std::to_string(spec.pivot->y) + ")";
  return text;
}

// Copies every pixel, transparent ones included, so the picture fully replaces the Debug drawing
// inside the rectangle.
void placePicture(RgbaImage& sheet, const render::SpriteFrame& frame, const RgbaImage& picture) {
  for (int y = 0; y < frame.h; ++y)
    for (int x = 0; x < frame.w; ++x) sheet.set(frame.x + x, frame.y + y, picture.at(x, y));
}

}  // namespace

ArtSpec specOf(const render::SpriteFrame& frame) { return {frame.w, frame.h, frame.pivot}; }

std::vector<PlacedFrame> framesToPaint(const render::SpriteOptionMetadata& option) {
  const render::SpriteTables& tables = render::spriteTablesFor(option);
  std::set<std::tuple<int, int, int, int>> rectangles;
  std::vector<PlacedFrame> frames;
  for (const auto& [name, frame] : tables.frames) {
    // Mirrored frames show another frame's picture, so they get no picture of their own.
    if (frame.flipX) continue;
    const auto override = option.overrides.find(name);
    // Frames overridden to copy another frame are left out for the same reason.
    if (override != option.overrides.end() && override->second.copyFrom) continue;
    // emplace reports false when the rectangle is already taken, so only the first name met in the
    // tables' order is kept for each rectangle.
    if (!rectangles.emplace(frame.x, frame.y, frame.w, frame.h).second) continue;
    frames.emplace_back(name, frame);
  }
  return frames;
}

ComposedSheet composeSheet(const render::SpriteOptionMetadata& option, const ArtBook& book) {
  ComposedSheet composed{render::debugSpriteSheet(render::spriteTablesFor(option), NoLabels{}), {}};
  for (const auto& [name, frame] : framesToPaint(option)) {
    const ArtEntry* entry = book.find(name);
    if (!entry) {
      composed.unpainted.push_back(name);
      continue;
    }
    // Width, height and pivot are compared before painting, so a mismatched entry fails without
    // running its painter.
    if (entry->spec != specOf(frame))
      throw Error("the picture of \"" + name + "\" is drawn for " + describe(entry->spec) + " but its frame is " +
                  describe(specOf(frame)));
    RgbaImage picture;
    try {
      picture = entry->paint(entry->spec);
    } catch (const std::exception& cause) {
      throw Error("failed to paint \"" + name + "\"", cause);
    }
    // Checks the painter's actual output against the size it was asked for.
    if (picture.width != frame.w || picture.height != frame.h)
      throw Error("the picture of \"" + name + "\" came out " + std::to_string(picture.width) + " x " +
                  std::to_string(picture.height) + " instead of " + describe(entry->spec));
    placePicture(composed.image, frame, picture);
  }
  return composed;
}

}  // namespace twinnel::art
