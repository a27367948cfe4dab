#pragma once

#include "art/core/art_book.h"

// Floor pictures beside the planets' tiles.

namespace twinnel::art {

// The deadly floor: a bed of steel spikes over embers, `darker` steps into shade.
RgbaImage deadlyFloorPicture(int darker);

// The floor's front faces under its lip, and the shade along the foot of the far walls.
void addFloorEdgeArt(ArtBook& book);

}  // namespace twinnel::art
