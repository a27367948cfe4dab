#include "art/families/korvel_art.h"

namespace twinnel::art {

void addCharacterArt(ArtBook&) {}

}  // namespace twinnel::art
