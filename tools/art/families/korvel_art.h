#pragma once

#include "art/core/art_book.h"

// The Korvel sheet's art, family by family. Each family adds the pictures of its frames.

namespace twinnel::art {

void addCharacterArt(ArtBook& book);
void addCharacterEffectArt(ArtBook& book);
void addWallArt(ArtBook& book);
void addFloorArt(ArtBook& book);
void addDoorArt(ArtBook& book);
void addBlockArt(ArtBook& book);
void addArchitectureShadowArt(ArtBook& book);
void addPickupArt(ArtBook& book);
void addPortableArt(ArtBook& book);
void addDangerArt(ArtBook& book);

// Every family's pictures.
ArtBook korvelArtBook();

}  // namespace twinnel::art
