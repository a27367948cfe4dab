/*
 * Lays every frame of every catalogue family out in one shared square sheet and serves that
 * layout. layOutFrames gathers the families, sorts the drawn frames tallest first, then widest,
 * and packs them in shelves with ShelfPacker. Each mirrored entry then gets its source's
 * rectangle, flipped. sheetLayout computes this once. placedFrames picks one catalogue's frames
 * out of the layout and fails on any name the layout lacks.
 */
#include "render/sprites/sheet_layout.h"

#include <algorithm>
#include <string>

#include "world/error.h"

namespace twinnel::render {

namespace {

constexpr int kGutter = 1;

// Shelves filled left to right, tallest frames first, so frames of one size sit together.
class ShelfPacker {
 public:
  SpriteFrame place(const CatalogueEntry& entry) {
    // A frame that overruns the shelf's width opens a new shelf below the tallest frame so far
    // plus a gutter. For example, at x 1000 a 32-wide frame needs 1032 > 1024, so it moves down.
    // It throws only when the new shelf's bottom would pass the sheet's edge.
    if (x_ + entry.w > kSpriteSheetSize) {
      y_ += shelfHeight_ + kGutter;
      x_ = kGutter;
      shelfHeight_ = 0;
    }
    if (y_ + entry.h > kSpriteSheetSize) throw Error("the sprite sheet layout has no room for \"" + entry.name + "\"");
    const SpriteFrame frame{x_, y_, entry.w, entry.h, entry.pivot, false};
    x_ += entry.w + kGutter;
    shelfHeight_ = std::max(shelfHeight_, entry.h);
    return frame;
  }

 private:
  int x_ = kGutter;
  // Packing starts one gutter in from the left and two gutters down from the top.
  int y_ = 2 * kGutter;
  int shelfHeight_ = 0;
};

SpriteFrame mirroredFrameOf(const SpriteFrame& source) {
  SpriteFrame mirrored = source;
  mirrored.flipX = true;
  // The pivot's x is taken from the other side. For example, pivot x 15 in a 16-wide frame becomes
  // 1; a frame without a pivot stays anchored at the bottom centre.
  if (source.pivot) mirrored.pivot = FramePivot{source.w - source.pivot->x, source.pivot->y};
  return mirrored;
}

FrameTable layOutFrames() {
  FrameCatalogue everything;
  for (FrameCatalogue family : {itemFrameCatalogue(), characterFrameCatalogue(everyCharacterPose()),
                                sceneryFrameCatalogue(), genericDoorFrameCatalogue(), editorFrameCatalogue()}) {
    everything.insert(everything.end(), family.begin(), family.end());
  }
  std::vector<const CatalogueEntry*> drawn;
  for (const CatalogueEntry& entry : everything) {
    // Mirrored entries take no room of their own; they reuse a drawn frame's rectangle.
    if (!entry.mirrorOf) drawn.push_back(&entry);
  }
  // The stable sort keeps catalogue order among frames of equal size, so a family's same-size
  // frames stay side by side.
  std::stable_sort(drawn.begin(), drawn.end(), [](const CatalogueEntry* a, const CatalogueEntry* b) {
    return a->h != b->h ? a->h > b->h : a->w > b->w;
  });
  FrameTable layout;
  ShelfPacker packer;
  // emplace keeps the first placement if a name appears twice.
  for (const CatalogueEntry* entry : drawn) layout.emplace(entry->name, packer.place(*entry));
  for (const CatalogueEntry& entry : everything) {
    // layout.at throws std::out_of_range when mirrorOf names no frame laid out by this point.
    if (entry.mirrorOf) layout.emplace(entry.name, mirroredFrameOf(layout.at(*entry.mirrorOf)));
  }
  return layout;
}

}  // namespace

const FrameTable& sheetLayout() {
  static const FrameTable layout = layOutFrames();
  return layout;
}

FrameTable placedFrames(const FrameCatalogue& catalogue) {
  const FrameTable& layout = sheetLayout();
  FrameTable frames;
  for (const CatalogueEntry& entry : catalogue) {
    const auto placed = layout.find(entry.name);
    if (placed == layout.end()) throw Error("the sprite sheet layout has no frame \"" + entry.name + "\"");
    // A name repeated in the catalogue just gets the same frame again.
    frames.insert_or_assign(entry.name, placed->second);
  }
  return frames;
}

PlayableTable everyCharacterPose() {
  using enum PoseFlag;
  PlayableDirections directions;
  // Every direction gets the same pose set, and both members of the returned table share it.
  directions.fill(playablePoses({blinking, looking1, looking2, shadowMask, shadowMaskFalling}, StandingPose{}));
  return {directions, directions};
}

}  // namespace twinnel::render
