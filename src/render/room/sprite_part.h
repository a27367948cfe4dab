#pragma once

#include <cstddef>
#include <optional>

#include "render/appearance/sprite_descriptor.h"
#include "render/appearance/times_grid.h"
#include "render/room/frame_timing.h"
#include "render/room/loaded_sheet.h"
#include "render/scene/sprite.h"
#include "render/sprites/animation_playback.h"

namespace twinnel::render {

// One sprite made from a descriptor, with its animation when it has one.
struct SpritePart {
  Sprite* sprite = nullptr;
  std::optional<AnimationPlayback> playback;
  std::size_t shownEntry = 0;

  // Plays the animation on and shows its current frame.
  void animate(const FrameTiming& timing, const LoadedSheet& sheet);
};

// Makes the sprite under `parent`, as one cell of a grid when `cell` is given. A picture the
// sheet lacks shows as the sheet's bug marker, so it is seen and reported.
SpritePart makeSpritePart(SceneNode& parent, const SpriteDescriptor& descriptor, const GridCell* cell,
                          const LoadedSheet& sheet);

}  // namespace twinnel::render
