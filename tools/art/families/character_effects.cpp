#include "art/families/korvel_art.h"

namespace twinnel::art {

void addCharacterEffectArt(ArtBook&) {}

}  // namespace twinnel::art
