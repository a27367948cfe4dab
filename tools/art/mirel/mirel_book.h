#pragma once

#include "art/core/art_book.h"

// The Mirel sheet's pictures: the sculpted art with Mirel's own poses of the heroes, drawn in
// Mirel's inks, for every frame Mirel paints itself (the rest it mirrors or copies, or lacks).

namespace twinnel::art {

ArtBook mirelArtBook();

}  // namespace twinnel::art
