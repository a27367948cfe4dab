/*
 * Builds one art book by running every family's add function on it in turn; only the character
 * family takes the hero pose table, so other families' pictures stay the same whatever poses are
 * passed.
 */
#include "art/families/korvel_art.h"

#include "render/sprites/option_tables.h"

namespace twinnel::art {

ArtBook sculptedArtBook(const render::PlayableTable& heroPoses) {
  ArtBook book;
  addCharacterArt(book, heroPoses);
  addCharacterEffectArt(book);
  addWallArt(book);
  addFloorArt(book);
  addDoorArt(book);
  addBlockArt(book);
  addArchitectureShadowArt(book);
  addPickupArt(book);
  addPortableArt(book);
  addDangerArt(book);
  addBarrierArt(book);
  addPlatformArt(book);
  addLampArt(book);
  addMirrorArt(book);
  addConveyorArt(book);
  addLiftArt(book);
  addTeleporterArt(book);
  addControlArt(book);
  addEditorIconArt(book);
  addMissingFrameArt(book);
  addMonsterArt(book);
  return book;
}

// Uses the Korvel pose table for the heroes.
ArtBook korvelArtBook() { return sculptedArtBook(render::korvelPlayable()); }

}  // namespace twinnel::art
