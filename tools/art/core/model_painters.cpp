/*
 * Turns voxel models into Painters. Each returned lambda owns its moved-in model and renders it
 * afresh at whatever spec it is called with, then rims or recolours the result. Masks set every
 * seen pixel, or every solid cell, to one ink. Shadows ink a one-cell footprint and draw it
 * slightly lower than the anchor.
 */
#include "art/core/model_painters.h"

#include <utility>

#include "art/core/inks.h"
#include "art/core/voxel_render.h"

namespace twinnel::art {

Painter outlined(VoxelModel model) {
  return [model = std::move(model)](const ArtSpec& spec) {
    RgbaImage picture = renderVoxels(model, spec);
    outlineSilhouette(picture, ink::pureBlack);
    return picture;
  };
}

RgbaImage silhouetteOf(RgbaImage picture, Rgba ink) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.at(x, y).a != 0) picture.set(x, y, ink);
  // The picture is taken by value, so the caller's image is left as it was and the recoloured copy
  // is returned.
  return picture;
}

Painter silhouetteMask(VoxelModel model) {
  return [model = std::move(model)](const ArtSpec& spec) { return silhouetteOf(renderVoxels(model, spec), ink::kMaskInk); };
}

Painter topFaceMask(VoxelModel model) {
  return [model = std::move(model)](const ArtSpec& spec) {
    // The copy is needed because the captured model is const inside the lambda. Each solid cell
    // gets only a top colour, so its side faces render transparent and only the top faces show.
    VoxelModel masked = model;
    for (int z = 0; z < masked.sizeZ(); ++z)
      for (int y = 0; y < masked.sizeY(); ++y)
        for (int x = 0; x < masked.sizeX(); ++x)
          if (masked.solid(x, y, z)) masked.set(x, y, z, {ink::kMaskInk, ink::kTransparent, ink::kTransparent});
    return renderVoxels(masked, spec);
  };
}

Painter footprintShadow(VoxelModel footprint) {
  return [footprint = std::move(footprint)](const ArtSpec& spec) {
    VoxelModel inked = footprint;
    for (int z = 0; z < inked.sizeZ(); ++z)
      for (int y = 0; y < inked.sizeY(); ++y)
        for (int x = 0; x < inked.sizeX(); ++x)
          if (inked.solid(x, y, z)) inked.set(x, y, z, flat(ink::kShadowInk));
    // This draws with drawVoxels rather than renderVoxels, so the anchor can be moved one pixel
    // down.
    RgbaImage picture(spec.w, spec.h);
    const ScreenPoint anchor = anchorOf(spec);
    drawVoxels(picture, inked, {anchor.x, anchor.y + 1});  // a one-cell slab sits on the anchor, not above it
    return picture;
  };
}

}  // namespace twinnel::art
