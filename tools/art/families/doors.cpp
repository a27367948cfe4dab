#include "art/families/korvel_art.h"

namespace twinnel::art {

void addDoorArt(ArtBook&) {}

}  // namespace twinnel::art
