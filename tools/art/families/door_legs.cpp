#include <string>

#include "art/core/inks.h"
#include "art/core/voxel_render.h"
#include "art/families/door_parts.h"

// Legs under a raised door: a base on the floor, a pillar piece for every level between, and
// the threshold on top. The game stacks them twelve pixels apart, and each picture holds the
// part of the stack its frame can: the legs are masonry coursed every twelve pixels, drawn
// with the same courses whatever the height, so the pieces agree where they overlap.

namespace twinnel::art {

namespace {

constexpr int kLegsDepth = 8;
constexpr int kLegsWidth = 32;
constexpr int kLevel = 12;
constexpr int kStackReach = 48;  // how far a piece's masonry runs past its frame
constexpr int kCanvasMargin = 64;

int withinLevel(int z) { return ((z % kLevel) + kLevel) % kLevel; }

VoxelModel legsModel(const DoorStyle& style, int zFrom, int zTo) {
  VoxelModel model(kLegsDepth, kLegsWidth, zTo - zFrom);
  model.fill({0, 0, 0, kLegsDepth, kLegsWidth, zTo - zFrom}, style.body);
  for (int k = 0; k < zTo - zFrom; ++k) {
    const int z = zFrom + k;
    if (withinLevel(z) == 0) model.paint({0, 0, k, 1, kLegsWidth, k + 1}, style.joint);
    // Blocks in two courses per level, their joints staggered.
    const int joint = withinLevel(z) < kLevel / 2 ? 10 : 21;
    model.paint({0, joint, k, 1, joint + 1, k + 1}, style.joint);
    if (withinLevel(z) == kLevel / 2) model.paint({0, 0, k, 1, kLegsWidth, k + 1}, style.joint);
  }
  if (zTo == 0) {
    // The threshold's sill, lit along its nose.
    model.paint({0, 0, zTo - zFrom - 2, kLegsDepth, kLegsWidth, zTo - zFrom}, style.trim);
    model.paint({0, 0, zTo - zFrom - 3, 1, kLegsWidth, zTo - zFrom - 2}, style.joint);
  }
  return model;
}

// The masonry between two heights about a piece's position, outlined and cut to its frame.
RgbaImage legsPicture(const DoorStyle& style, const ArtSpec& spec, int zFrom, int zTo) {
  RgbaImage canvas(spec.w + 2 * kCanvasMargin, spec.h + 2 * kCanvasMargin);
  const ScreenPoint origin{spec.pivot->x + static_cast<double>(kCanvasMargin),
                           spec.pivot->y + static_cast<double>(kCanvasMargin)};
  drawVoxels(canvas, legsModel(style, zFrom, zTo), origin, 0, 0, zFrom);
  outlineSilhouette(canvas, ink::pureBlack);
  RgbaImage picture(spec.w, spec.h);
  for (int y = 0; y < spec.h; ++y)
    for (int x = 0; x < spec.w; ++x) picture.set(x, y, canvas.at(x + kCanvasMargin, y + kCanvasMargin));
  return picture;
}

struct LegsPiece {
  const char* name;
  ArtSpec spec;
  int zFrom;
  int zTo;
};

constexpr LegsPiece kLegsPieces[] = {
    {"threshold", {40, 24, FramePivot{8, 21}}, -kStackReach, 0},
    {"pillar", {40, 20, FramePivot{8, 17}}, -kStackReach, kStackReach},
    {"base", {40, 20, FramePivot{8, 17}}, 0, kStackReach},
};

RgbaImage maskSilhouette(const VoxelModel& model, const ArtSpec& spec, int offsetZ, Rgba ink) {
  RgbaImage picture(spec.w, spec.h);
  drawVoxels(picture, model, anchorOf(spec), 0, 0, offsetZ);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.at(x, y).a != 0) picture.set(x, y, ink);
  return picture;
}

}  // namespace

void addDoorLegsArt(ArtBook& book, const char* style, const DoorStyle& doorStyle) {
  for (const LegsPiece& piece : kLegsPieces) {
    const RgbaImage picture = legsPicture(doorStyle, piece.spec, piece.zFrom, piece.zTo);
    book.add(std::string(style) + ".door.legs." + piece.name + ".d2", piece.spec,
             [picture](const ArtSpec&) { return picture; });
  }
}

void addFloatingThresholdArt(ArtBook& book, const DoorStyle& doorStyle) {
  // A sill hanging in the air over one cell of a raised door seen from outside the room.
  constexpr ArtSpec kSill{26, 19, std::nullopt};
  VoxelModel sill(kLegsDepth, 16, 4);
  sill.fill({0, 0, 0, kLegsDepth, 16, 4}, doorStyle.body);
  sill.paint({0, 0, 0, 1, 16, 1}, doorStyle.joint);
  book.add("generic.door.floatingThreshold.d2", kSill, [sill](const ArtSpec& spec) {
    RgbaImage picture(spec.w, spec.h);
    drawVoxels(picture, sill, {9, 19});
    outlineSilhouette(picture, ink::pureBlack);
    return picture;
  });

  // Where shadows may fall: the tops of thresholds two cells wide.
  constexpr ArtSpec kLegsMask{56, 32, FramePivot{8, 29}};
  VoxelModel legsTop(kLegsDepth, 48, 3);
  legsTop.fill({0, 0, 0, kLegsDepth, 48, 3}, flat(ink::kMaskInk));
  book.add("shadowMask.door.legs.threshold.double.d2", kLegsMask,
           [legsTop](const ArtSpec& spec) { return maskSilhouette(legsTop, spec, -3, ink::kMaskInk); });
  constexpr ArtSpec kFloatingMask{42, 21, FramePivot{8, 20}};
  VoxelModel floatingTop(kLegsDepth, kLegsWidth, 1);
  floatingTop.fill({0, 0, 0, kLegsDepth, kLegsWidth, 1}, flat(ink::kMaskInk));
  book.add("shadowMask.door.floatingThreshold.double.d2", kFloatingMask,
           [floatingTop](const ArtSpec& spec) { return maskSilhouette(floatingTop, spec, -1, ink::kMaskInk); });
}

}  // namespace twinnel::art
