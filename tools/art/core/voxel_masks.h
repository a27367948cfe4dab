#pragma once

#include "art/core/art_book.h"
#include "art/core/voxel_model.h"

// Shadow masks: where on a thing the shadows of others may fall.

namespace twinnel::art {

// Every opaque pixel of the picture in one ink.
RgbaImage silhouetteOf(RgbaImage picture, Rgba ink);

// All of the thing the camera sees: for round things, whose tops curve down into their sides.
Painter silhouetteMask(VoxelModel model);
// The thing's top faces, as the camera sees them: for flat-topped things.
Painter topFaceMask(VoxelModel model);

}  // namespace twinnel::art
