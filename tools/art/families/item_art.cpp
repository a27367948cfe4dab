/*
 * Paints a material into every voxel of a model whose centre lies inside a tapered rod or a flat
 * ring, testing each voxel of the model, so shapes are clipped to its bounds.
 */
#include "art/families/item_art.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/core/inks.h"
#include "art/core/voxel_render.h"

namespace twinnel::art {

void fillRod(VoxelModel& model, ModelPoint from, ModelPoint to, double fromRadius, double toRadius,
             const Material& material) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double dz = to.z - from.z;
  // The floor stops a rod whose ends coincide from dividing by zero; `along` then comes out 0, so
  // the rod is a ball of `fromRadius`.
  const double lengthSquared = std::max(dx * dx + dy * dy + dz * dz, 1e-9);
  for (int z = 0; z < model.sizeZ(); ++z)
    for (int y = 0; y < model.sizeY(); ++y)
      for (int x = 0; x < model.sizeX(); ++x) {
        const double px = x + 0.5 - from.x;
        const double py = y + 0.5 - from.y;
        const double pz = z + 0.5 - from.z;
        // This is how far along the rod the voxel centre's nearest point lies. The clamp makes
        // voxels beyond either end measure to that end, which rounds the caps. For a rod from z 0
        // to 10, a centre at z 12.5 gives 1.
        const double along = std::clamp((px * dx + py * dy + pz * dz) / lengthSquared, 0.0, 1.0);
        const double ox = px - along * dx;
        const double oy = py - along * dy;
        const double oz = pz - along * dz;
        const double radius = fromRadius + (toRadius - fromRadius) * along;
        if (ox * ox + oy * oy + oz * oz <= radius * radius) model.set(x, y, z, material);
      }
}

void fillRing(VoxelModel& model, ModelPoint centre, double ringRadius, double tubeRadius, double tubeHeight,
              const Material& material) {
  for (int z = 0; z < model.sizeZ(); ++z)
    for (int y = 0; y < model.sizeY(); ++y)
      for (int x = 0; x < model.sizeX(); ++x) {
        // This is the signed distance in plan from the tube's middle circle, negative towards the
        // centre. Scaled with `up` below, it tests the tube's elliptical cross-section.
        const double across = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y) - ringRadius;
        const double up = z + 0.5 - centre.z;
        const double a = across / tubeRadius;
        const double b = up / tubeHeight;
        if (a * a + b * b <= 1.0) model.set(x, y, z, material);
      }
}

}  // namespace twinnel::art
