#pragma once

#include "art/core/art_book.h"
#include "art/core/model_painters.h"
#include "art/core/voxel_model.h"

// What the item families share: their frame sizes, the shapes round things are built from, and
// the ways their art, masks and shadows are painted from one model.

namespace twinnel::art {

// Most items stand in a 12-pixel box drawn in a small frame; block-sized ones in a 16 × 16 × 12
// box drawn in a large frame.
inline constexpr ArtSpec kSmallItemSpec{24, 24, std::nullopt};
inline constexpr ArtSpec kBlockItemSpec{32, 28, std::nullopt};
inline constexpr int kSmallItemSide = 12;
inline constexpr int kBlockItemSide = 16;
inline constexpr int kItemHeight = 12;

struct ModelPoint {
  double x = 0;
  double y = 0;
  double z = 0;
};

// A rod from `from` to `to` whose radius changes evenly from `fromRadius` to `toRadius`: tubes,
// cones, spikes and fins alike.
void fillRod(VoxelModel& model, ModelPoint from, ModelPoint to, double fromRadius, double toRadius,
             const Material& material);
// A ring lying flat: `ringRadius` from the centre to the middle of the tube, `tubeRadius` across
// the tube in plan and `tubeHeight` up and down.
void fillRing(VoxelModel& model, ModelPoint centre, double ringRadius, double tubeRadius, double tubeHeight,
              const Material& material);


}  // namespace twinnel::art
