#pragma once

#include "art/core/art_book.h"
#include "art/core/voxel_model.h"

// How sculpted models are painted: outlined for the sheet, as the masks that say where the
// shadows of others may fall on them, and as the shadows they cast.

namespace twinnel::art {

// The model rendered and rimmed in black.
Painter outlined(VoxelModel model);

// Every opaque pixel of the picture in one ink.
RgbaImage silhouetteOf(RgbaImage picture, Rgba ink);

// All of the thing the camera sees: for round things, whose tops curve down into their sides.
Painter silhouetteMask(VoxelModel model);
// The thing's top faces, as the camera sees them: for flat-topped things.
Painter topFaceMask(VoxelModel model);

// The shadow a thing casts straight down: its footprint, a model one cell high, inked in shadow on
// the surface beneath the anchor.
Painter footprintShadow(VoxelModel footprint);

}  // namespace twinnel::art
