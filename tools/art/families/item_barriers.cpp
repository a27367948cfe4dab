#include <string>

#include "art/core/inks.h"
#include "art/families/item_art.h"
#include "art/families/korvel_art.h"

// Barriers: thin fences a block long that close a gap, in the room's hue like the blocks round
// them. The disappearing ones have rails broken into dashes and hollow posts, so a player sees
// they will not hold, as with the riddled blocks.

namespace twinnel::art {

namespace {

constexpr int kBarrierLength = 15;
constexpr int kBarrierDepth = 4;
constexpr int kPostLength = 3;
// The sprites' pivots sit at the barrier's corner nearest the viewer, so its long side fits the
// frame; the mask and shadow are drawn for the frame's bottom centre, as the game places them,
// which leaves the far end of a barrier's shadow and mask outside their frame.
constexpr ArtSpec kAlongXSpec{24, 24, FramePivot{18, 23}};
constexpr ArtSpec kAlongYSpec{24, 24, FramePivot{6, 23}};

const Material kPost{ink::replaceLight, ink::replaceDark, ink::shadow};
const Material kCap{ink::white, ink::lightGrey, ink::midGrey};
const Material kRail{ink::replaceLight, ink::replaceDark, ink::shadow};
const Material kHollow{ink::shadow, ink::pureBlack, ink::pureBlack};

// A barrier running along y: a post at each end with a white cap, three rails between them.
VoxelModel fence(bool disappearing) {
  VoxelModel model(kBarrierDepth, kBarrierLength, kItemHeight);
  for (const int y0 : {0, kBarrierLength - kPostLength}) {
    model.fill({0, y0, 0, kBarrierDepth, y0 + kPostLength, kItemHeight - 1}, kPost);
    model.fill({0, y0, kItemHeight - 1, kBarrierDepth, y0 + kPostLength, kItemHeight}, kCap);
    // Hollow posts: a dark slot down their faces.
    if (disappearing) model.paint({0, y0 + 1, 2, kBarrierDepth, y0 + 2, kItemHeight - 2}, kHollow);
  }
  for (const int z0 : {2, 6, 9}) {
    for (int y = kPostLength; y < kBarrierLength - kPostLength; ++y) {
      // Broken rails: every third cell missing, the breaks staggered from rail to rail.
      if (disappearing && (y + z0) % 3 == 0) continue;
      model.fill({1, y, z0, kBarrierDepth - 1, y + 1, z0 + 2}, kRail);
    }
  }
  return model;
}

// The same barrier along x, seen as the mirror image of the one along y.
VoxelModel fenceAlongX(bool disappearing) { return fence(disappearing).turnedQuarters(1).mirroredX(); }

// The game lifts a barrier's mask a pixel, to meet its sprite drawn a pixel above the frame's
// foot: the mask is drawn that pixel lower.
Painter fenceTopMask() {
  return [](const ArtSpec& spec) {
    const ArtSpec lowered{spec.w, spec.h, FramePivot{spec.w / 2, spec.h + 1}};
    return topFaceMask(fence(false))(lowered);
  };
}

VoxelModel fenceFootprint() {
  VoxelModel footprint(kBarrierDepth, kBarrierLength, 1);
  footprint.fill({0, 0, 0, kBarrierDepth, kBarrierLength, 1}, flat(ink::kShadowInk));
  return footprint;
}

}  // namespace

void addBarrierArt(ArtBook& book) {
  for (const bool disappearing : {false, true}) {
    const std::string form = disappearing ? ".disappearing" : "";
    book.add("barrier.d0" + form, kAlongXSpec, outlined(fenceAlongX(disappearing)));
    book.add("barrier.d2" + form, kAlongYSpec, outlined(fence(disappearing)));
  }
  book.add("shadowMask.barrier.d2", kSmallItemSpec, fenceTopMask());
  book.add("shadow.barrier.d2", kSmallItemSpec, footprintShadow(fenceFootprint()));
}

}  // namespace twinnel::art
