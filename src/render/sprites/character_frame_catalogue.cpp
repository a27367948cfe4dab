/*
 * Lists every character frame for the sheet layout: for each playable character and each direction
 * in its poses table, the names characterFrameNames gives, all as 24-by-24 entries with no pivot
 * and no mirror.
 */
#include "render/sprites/character_frame_names.h"
#include "render/sprites/frame_catalogue.h"

namespace twinnel::render {

FrameCatalogue characterFrameCatalogue(const PlayableTable& playable) {
  constexpr int kCharacterFrameSize = 24;
  FrameCatalogue catalogue;
  for (const std::string_view character : kPlayableCharacters) {
    const PlayableDirections& directions = playable.directionsOf(character);
    // Iterates over as many directions as the table holds.
    for (int direction = 0; direction < static_cast<int>(directions.size()); ++direction) {
      addSameSizeFrames(catalogue, characterFrameNames(character, direction, directions[static_cast<std::size_t>(direction)]),
                        kCharacterFrameSize, kCharacterFrameSize);
    }
  }
  return catalogue;
}

}  // namespace twinnel::render
