#pragma once

#include <optional>
#include <string>

#include "render/sprites/animation_playback.h"
#include "world/geometry/records.h"

// What an item asks to be drawn with: one picture from the sheet, placed and possibly repeated
// over a grid of blocks. Names already carry their variant suffix.

namespace twinnel::render {

struct SpriteDescriptor {
  // Exactly one of the two is used: an animation when `animationId` is not empty, else the
  // still `textureId` (empty: the empty texture).
  std::string textureId;
  std::string animationId;
  bool reverse = false;
  PlayOnce playOnce = PlayOnce::no;
  bool paused = false;
  std::optional<double> startFramePhase;  // in [0, 1)
  // Belts start each grid cell this many entries further on instead of spreading phases; 0: off.
  int cellStartEntryStep = 0;

  bool flipX = false;
  std::optional<world::Xy> pivot;
  std::optional<world::Xy> anchor;
  double x = 0;
  double y = 0;
  std::string label;
  // Cell counts of a grid of copies, one per block; absent components count 1.
  world::PartialXyz times;
  // The quarter the grid is laid out for; null when there is no grid.
  const world::Xy* cameraQuarterAngle = nullptr;

  bool animated() const { return !animationId.empty(); }
};

}  // namespace twinnel::render
