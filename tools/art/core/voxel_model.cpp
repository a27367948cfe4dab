/*
 * Stores a model as one byte per cell that indexes a small material table. Each shape call first
 * interns its material and then writes that byte into the cells it covers, clipped to the model.
 * Turning and mirroring build new models that copy the table unchanged and move only the cell
 * bytes.
 */
#include "art/core/voxel_model.h"

#include <algorithm>

#include "world/error.h"

namespace twinnel::art {

VoxelModel::VoxelModel(int sizeX, int sizeY, int sizeZ)
    : sizeX_(sizeX),
      sizeY_(sizeY),
      sizeZ_(sizeZ),
      cells_(static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeY) * static_cast<std::size_t>(sizeZ)) {}

// A linear search keeps each distinct material once. A material's index is its table position plus
// one, which leaves 0 for empty. The 256th distinct material throws, since its index would not fit
// a byte.
std::uint8_t VoxelModel::materialIndex(const Material& material) {
  const auto known = std::find(materials_.begin(), materials_.end(), material);
  if (known != materials_.end()) return static_cast<std::uint8_t>(known - materials_.begin() + 1);
  if (materials_.size() == 255) throw Error("a voxel model holds at most 255 materials");
  materials_.push_back(material);
  return static_cast<std::uint8_t>(materials_.size());
}

void VoxelModel::set(int x, int y, int z, const Material& material) {
  // materialIndex runs only for a cell inside the model, so an out-of-range set adds no material.
  if (contains(x, y, z)) cells_[indexOf(x, y, z)] = materialIndex(material);
}

void VoxelModel::clear(int x, int y, int z) {
  if (contains(x, y, z)) cells_[indexOf(x, y, z)] = 0;
}

void VoxelModel::fill(const CellBox& box, const Material& material) {
  // The material is interned before clipping, so a box that lies wholly outside the model still
  // adds it to the table.
  const std::uint8_t index = materialIndex(material);
  // Each axis is clamped to [0, size); a box whose start reaches its end after clamping touches
  // nothing.
  for (int z = std::max(box.z0, 0); z < std::min(box.z1, sizeZ_); ++z)
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, sizeY_); ++y)
      for (int x = std::max(box.x0, 0); x < std::min(box.x1, sizeX_); ++x) cells_[indexOf(x, y, z)] = index;
}

void VoxelModel::clear(const CellBox& box) {
  for (int z = std::max(box.z0, 0); z < std::min(box.z1, sizeZ_); ++z)
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, sizeY_); ++y)
      for (int x = std::max(box.x0, 0); x < std::min(box.x1, sizeX_); ++x) cells_[indexOf(x, y, z)] = 0;
}

void VoxelModel::paint(const CellBox& box, const Material& material) {
  const std::uint8_t index = materialIndex(material);
  for (int z = std::max(box.z0, 0); z < std::min(box.z1, sizeZ_); ++z)
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, sizeY_); ++y)
      for (int x = std::max(box.x0, 0); x < std::min(box.x1, sizeX_); ++x) {
        std::uint8_t& cell = cells_[indexOf(x, y, z)];
        if (cell != 0) cell = index;
      }
}

void VoxelModel::fillCylinder(double centreX, double centreY, double radiusX, double radiusY, int z0, int z1,
                              const Material& material) {
  for (int y = 0; y < sizeY_; ++y)
    for (int x = 0; x < sizeX_; ++x) {
      // Cells are tested at their centres. With centre 5.5 and radius 5.5, x = 0 gives dx = (0.5 -
      // 5.5) / 5.5 ≈ -0.91, so that cell is inside.
      const double dx = (x + 0.5 - centreX) / radiusX;
      const double dy = (y + 0.5 - centreY) / radiusY;
      if (dx * dx + dy * dy <= 1.0) fill({x, y, z0, x + 1, y + 1, z1}, material);
    }
}

void VoxelModel::fillEllipsoid(double centreX, double centreY, double centreZ, double radiusX, double radiusY,
                               double radiusZ, const Material& material) {
  for (int z = 0; z < sizeZ_; ++z)
    for (int y = 0; y < sizeY_; ++y)
      for (int x = 0; x < sizeX_; ++x) {
        const double dx = (x + 0.5 - centreX) / radiusX;
        const double dy = (y + 0.5 - centreY) / radiusY;
        const double dz = (z + 0.5 - centreZ) / radiusZ;
        if (dx * dx + dy * dy + dz * dz <= 1.0) set(x, y, z, material);
      }
}

VoxelModel VoxelModel::turnedQuarters(int turns) const {
  VoxelModel turned = *this;
  // turns is reduced to 0 to 3, negatives included: -1 gives ((-1 % 4) + 4) % 4 = 3 quarters.
  for (int quarter = ((turns % 4) + 4) % 4; quarter > 0; --quarter) {
    // One quarter: the cell at (x, y) moves to (sizeY - 1 - y, x).
    VoxelModel next(turned.sizeY_, turned.sizeX_, turned.sizeZ_);
    // x and y sizes swap each quarter, so a 16 by 10 model becomes 10 by 16; copying materials_
    // keeps every cell byte valid.
    next.materials_ = turned.materials_;
    for (int z = 0; z < turned.sizeZ_; ++z)
      for (int y = 0; y < turned.sizeY_; ++y)
        for (int x = 0; x < turned.sizeX_; ++x)
          next.cells_[next.indexOf(turned.sizeY_ - 1 - y, x, z)] = turned.cells_[turned.indexOf(x, y, z)];
    turned = std::move(next);
  }
  return turned;
}

VoxelModel VoxelModel::mirroredX() const {
  VoxelModel mirrored(sizeX_, sizeY_, sizeZ_);
  mirrored.materials_ = materials_;
  for (int z = 0; z < sizeZ_; ++z)
    for (int y = 0; y < sizeY_; ++y)
      for (int x = 0; x < sizeX_; ++x) mirrored.cells_[mirrored.indexOf(sizeX_ - 1 - x, y, z)] = cells_[indexOf(x, y, z)];
  return mirrored;
}

}  // namespace twinnel::art
