#include "art/core/voxel_render.h"

#include <cmath>
#include <vector>

namespace twinnel::art {

namespace {

enum class Face { top, left, right };

// Follows the line of sight through the pixel centre from in front of the model into it, one
// cell boundary at a time, and reports the first solid cell's face. Points along the line
// differ by (+1, +1, -1): the projection maps them all to one picture position.
bool firstFaceSeen(const VoxelModel& model, double u, double v, Rgba& colour) {
  // The line of sight: y - x = u and -(x + y) / 2 - z = v. Start half a cell above the top of
  // everything the line can reach, so no boundary is crossed at the start.
  double z = model.sizeZ() + model.sizeX() + model.sizeY() + 0.5;
  double x = (-2 * (v + z) - u) / 2;
  double y = (-2 * (v + z) + u) / 2;
  int cellX = static_cast<int>(std::floor(x));
  int cellY = static_cast<int>(std::floor(y));
  int cellZ = static_cast<int>(std::floor(z));
  double toNextX = cellX + 1 - x;  // distance along the line to the next boundary of each axis
  double toNextY = cellY + 1 - y;
  double toNextZ = z - cellZ;
  while (cellZ >= 0 && cellX < model.sizeX() && cellY < model.sizeY()) {
    Face entered;
    if (toNextZ <= toNextX && toNextZ <= toNextY) {
      entered = Face::top;
      const double step = toNextZ;
      toNextX -= step;
      toNextY -= step;
      toNextZ = 1;
      --cellZ;
    } else if (toNextX <= toNextY) {
      entered = Face::right;
      const double step = toNextX;
      toNextY -= step;
      toNextZ -= step;
      toNextX = 1;
      ++cellX;
    } else {
      entered = Face::left;
      const double step = toNextY;
      toNextX -= step;
      toNextZ -= step;
      toNextY = 1;
      ++cellY;
    }
    if (model.solid(cellX, cellY, cellZ)) {
      const Material& material = model.materialAt(cellX, cellY, cellZ);
      colour = entered == Face::top ? material.top : entered == Face::left ? material.left : material.right;
      return true;
    }
  }
  return false;
}

}  // namespace

void drawVoxels(RgbaImage& picture, const VoxelModel& model, ScreenPoint origin, int offsetX, int offsetY,
                int offsetZ) {
  // The offset moves where the model's corner projects to.
  const double cornerX = origin.x + (offsetY - offsetX);
  const double cornerY = origin.y - (offsetX + offsetY) / 2.0 - offsetZ;
  for (int py = 0; py < picture.height; ++py)
    for (int px = 0; px < picture.width; ++px) {
      Rgba colour;
      if (firstFaceSeen(model, px + 0.5 - cornerX, py + 0.5 - cornerY, colour)) picture.set(px, py, colour);
    }
}

RgbaImage renderVoxels(const VoxelModel& model, const ArtSpec& spec) {
  RgbaImage picture(spec.w, spec.h);
  drawVoxels(picture, model, anchorOf(spec));
  return picture;
}

void outlineSilhouette(RgbaImage& picture, Rgba ink) {
  const auto transparentAt = [&](int x, int y) { return !picture.contains(x, y) || picture.at(x, y).a == 0; };
  std::vector<std::pair<int, int>> rim;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      if (transparentAt(x, y)) continue;
      if (transparentAt(x - 1, y) || transparentAt(x + 1, y) || transparentAt(x, y - 1) || transparentAt(x, y + 1))
        rim.emplace_back(x, y);
    }
  for (const auto& [x, y] : rim) picture.set(x, y, ink);
}

RgbaImage mirrored(const RgbaImage& picture) {
  RgbaImage flipped(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) flipped.set(picture.width - 1 - x, y, picture.at(x, y));
  return flipped;
}

}  // namespace twinnel::art
