#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "render/appearance/sprite_descriptor.h"

// The copies a descriptor with `times` is drawn as: one per block of the grid, listed far to
// near so that later cells draw over earlier ones.

namespace twinnel::render {

struct GridCell {
  int i = 1;  // 1-based cell numbers along x, y and z
  int j = 1;
  int k = 1;
  world::Xy offset;  // added to the descriptor's x, y
  std::optional<double> startFramePhase;
  std::optional<std::size_t> startEntry;  // in playing order, for belts
};

// Whether the descriptor is a grid at all: some count above 1.
bool isGrid(const world::PartialXyz& times);

// Fills `cells` (cleared first). `frameCount` is the animation's length, used by belts that
// step their cells' start entries; 0 for stills.
void layOutGrid(const SpriteDescriptor& descriptor, std::size_t frameCount, std::vector<GridCell>& cells);

}  // namespace twinnel::render
