#include "art/families/korvel_art.h"

namespace twinnel::art {

ArtBook korvelArtBook() {
  ArtBook book;
  addCharacterArt(book);
  addCharacterEffectArt(book);
  addWallArt(book);
  addFloorArt(book);
  addDoorArt(book);
  addBlockArt(book);
  addArchitectureShadowArt(book);
  addPickupArt(book);
  addPortableArt(book);
  addDangerArt(book);
  return book;
}

}  // namespace twinnel::art
