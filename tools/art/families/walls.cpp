#include "art/families/korvel_art.h"

namespace twinnel::art {

void addWallArt(ArtBook&) {}

}  // namespace twinnel::art
