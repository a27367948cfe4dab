#include "art/families/korvel_art.h"

namespace twinnel::art {

void addFloorArt(ArtBook&) {}

}  // namespace twinnel::art
