#pragma once

#include <cstdint>
#include <vector>

#include "render/image/rgba_image.h"

// A solid thing as a grid of one-pixel cubes in the item's own coordinates: x, y, z from the
// minimum corner of its box, as the game's world axes. Each cube shows the colours of its
// material: one for the top, and one for each of the two sides the camera sees.

namespace twinnel::art {

using render::Rgba;

struct Material {
  Rgba top;
  Rgba left;   // the face towards -y, on the left of the screen
  Rgba right;  // the face towards -x, on the right of the screen
  friend bool operator==(const Material&, const Material&) = default;
};

// One colour on every face: flat art, or a detail painted onto a face.
constexpr Material flat(Rgba colour) { return {colour, colour, colour}; }

// A half-open box of cells: from (x0, y0, z0) up to, not including, (x1, y1, z1).
struct CellBox {
  int x0 = 0;
  int y0 = 0;
  int z0 = 0;
  int x1 = 0;
  int y1 = 0;
  int z1 = 0;
};

class VoxelModel {
 public:
  VoxelModel(int sizeX, int sizeY, int sizeZ);

  int sizeX() const { return sizeX_; }
  int sizeY() const { return sizeY_; }
  int sizeZ() const { return sizeZ_; }

  bool contains(int x, int y, int z) const {
    return x >= 0 && y >= 0 && z >= 0 && x < sizeX_ && y < sizeY_ && z < sizeZ_;
  }
  bool solid(int x, int y, int z) const { return contains(x, y, z) && cells_[indexOf(x, y, z)] != 0; }
  const Material& materialAt(int x, int y, int z) const { return materials_[cells_[indexOf(x, y, z)] - 1]; }

  // Cells outside the model are ignored, so shapes may be drawn past its edges.
  void set(int x, int y, int z, const Material& material);
  void clear(int x, int y, int z);
  void fill(const CellBox& box, const Material& material);
  void clear(const CellBox& box);
  // A vertical cylinder (an ellipse in plan) standing on z0, clipped to the model.
  void fillCylinder(double centreX, double centreY, double radiusX, double radiusY, int z0, int z1,
                    const Material& material);
  // A ball, by the centre and radius of each axis.
  void fillEllipsoid(double centreX, double centreY, double centreZ, double radiusX, double radiusY,
                     double radiusZ, const Material& material);
  // Repaints the solid cells of the box, leaving the shape as it is.
  void paint(const CellBox& box, const Material& material);

  // The model turned `turns` quarters about the vertical, keeping its box at the origin: each
  // quarter takes the cell at (x, y) to (sizeY - 1 - y, x), so what faced -y comes to face +x.
  VoxelModel turnedQuarters(int turns) const;
  // The model mirrored along x.
  VoxelModel mirroredX() const;

 private:
  std::size_t indexOf(int x, int y, int z) const {
    return (static_cast<std::size_t>(z) * static_cast<std::size_t>(sizeY_) + static_cast<std::size_t>(y)) *
               static_cast<std::size_t>(sizeX_) +
           static_cast<std::size_t>(x);
  }
  std::uint8_t materialIndex(const Material& material);

  int sizeX_;
  int sizeY_;
  int sizeZ_;
  std::vector<std::uint8_t> cells_;  // 0: empty; else 1 + index into materials_
  std::vector<Material> materials_;
};

}  // namespace twinnel::art
