#pragma once

#include "art/core/art_book.h"
#include "art/core/voxel_model.h"

// Draws voxel models with the game's own projection, so art lines up with items in play: one
// world pixel along x moves the picture one pixel left and half up, along y one right and half
// up, along z one up. Each picture pixel shows the face its line of sight meets first.

namespace twinnel::art {

// Draws the model over what the picture holds, with its box's minimum corner projected to
// `origin` (in picture pixels) and shifted by `offset` world pixels (for parts of a picture
// that stand elsewhere than its item's position).
void drawVoxels(RgbaImage& picture, const VoxelModel& model, ScreenPoint origin, int offsetX = 0, int offsetY = 0,
                int offsetZ = 0);

// A picture of the spec's size with the model drawn at the spec's anchor.
RgbaImage renderVoxels(const VoxelModel& model, const ArtSpec& spec);

// Gives the silhouette a one-pixel rim of `ink`: every opaque pixel next to a transparent one
// (or the picture's edge) takes it, so the outline never grows the picture.
void outlineSilhouette(RgbaImage& picture, Rgba ink);

// Mirrors the picture left to right.
RgbaImage mirrored(const RgbaImage& picture);

}  // namespace twinnel::art
