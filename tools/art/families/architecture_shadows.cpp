#include "art/families/korvel_art.h"

namespace twinnel::art {

void addArchitectureShadowArt(ArtBook&) {}

}  // namespace twinnel::art
