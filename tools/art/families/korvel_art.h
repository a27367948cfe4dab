#pragma once

#include "art/core/art_book.h"
#include "render/sprites/playable_poses.h"

// The sculpted art, family by family: each family adds the pictures of its frames. The Korvel
// sheet shows it as drawn; the Mirel sheet recolours it.

namespace twinnel::art {

// The heroes in every pose the table gives them.
void addCharacterArt(ArtBook& book, const render::PlayableTable& heroPoses);
void addCharacterEffectArt(ArtBook& book);
void addWallArt(ArtBook& book);
void addFloorArt(ArtBook& book);
void addDoorArt(ArtBook& book);
void addBlockArt(ArtBook& book);
void addArchitectureShadowArt(ArtBook& book);
void addPickupArt(ArtBook& book);
void addPortableArt(ArtBook& book);
void addDangerArt(ArtBook& book);
void addBarrierArt(ArtBook& book);
void addPlatformArt(ArtBook& book);
void addLampArt(ArtBook& book);
void addMirrorArt(ArtBook& book);
void addConveyorArt(ArtBook& book);
void addLiftArt(ArtBook& book);
void addTeleporterArt(ArtBook& book);
void addControlArt(ArtBook& book);
void addEditorIconArt(ArtBook& book);
void addMissingFrameArt(ArtBook& book);
void addMonsterArt(ArtBook& book);

// Every family's pictures, the heroes posed as `heroPoses` asks.
ArtBook sculptedArtBook(const render::PlayableTable& heroPoses);
// The Korvel sheet's pictures.
ArtBook korvelArtBook();

}  // namespace twinnel::art
