/*
 * Lays out the grid of copies for a sprite descriptor with `times`. Each axis's count is ordered
 * far to near for the camera quarter, and each cell gets its screen offset. Cells can also get a
 * start phase spread by the golden fraction, or a start entry stepped for belts. Cells are
 * numbered in a fixed x-fastest order, so phases and entries stay with their cell whichever order
 * they are drawn in.
 */
#include "render/appearance/times_grid.h"

#include <cmath>

#include "render/depth/projection.h"
#include "world/geometry/camera_orientation.h"

namespace twinnel::render {

namespace {

// The golden ratio's fraction spreads phases so that no two neighbours look in step.
constexpr double kCellPhaseStep = 0.618033988749895;

// An absent count is 1, and a fractional count is truncated.
int cellCount(const std::optional<double>& count) { return count ? static_cast<int>(*count) : 1; }

// A loop over 1..count, run backwards when the axis points up the screen (away from the viewer).
struct AxisOrder {
  int first;
  int step;
};

AxisOrder farToNear(int count, const world::Xyz& unit, const world::Xy& quarter) {
  // An axis whose unit block projects to a negative screen y points up the screen, so its highest
  // index is the farthest.
  const bool pointsUp = projectBlockToScreen(unit, quarter).y < 0;
  return pointsUp ? AxisOrder{count, -1} : AxisOrder{1, 1};
}

}  // namespace

bool isGrid(const world::PartialXyz& times) {
  const double x = times.x.value_or(1);
  const double y = times.y.value_or(1);
  const double z = times.z.value_or(1);
  // Any count of 2 or more makes the length at least 2. All ones give √3 ≈ 1.73, which is not a
  // grid.
  return std::sqrt(x * x + y * y + z * z) >= 2;
}

void layOutGrid(const SpriteDescriptor& descriptor, std::size_t frameCount, std::vector<GridCell>& cells) {
  cells.clear();
  const world::Xy& quarter =
      descriptor.cameraQuarterAngle != nullptr ? *descriptor.cameraQuarterAngle : world::kDefaultCameraOrientation;
  const int countX = cellCount(descriptor.times.x);
  const int countY = cellCount(descriptor.times.y);
  const int countZ = cellCount(descriptor.times.z);
  const AxisOrder orderX = farToNear(countX, {1, 0, 0}, quarter);
  const AxisOrder orderY = farToNear(countY, {0, 1, 0}, quarter);
  for (int n = 0, i = orderX.first; n < countX; ++n, i += orderX.step) {
    for (int m = 0, j = orderY.first; m < countY; ++m, j += orderY.step) {
      // z always runs from the lowest block upwards, inside the far-to-near x and y loops.
      for (int k = 1; k <= countZ; ++k) {
        GridCell& cell = cells.emplace_back();
        cell.i = i;
        cell.j = j;
        cell.k = k;
        cell.offset = projectBlockToScreen({i - 1.0, j - 1.0, k - 1.0}, quarter);
        // The number is the cell's index in x-fastest order, independent of drawing order. For
        // example, i = 2, j = 1, k = 2 in a 3 × 2 grid gives 1 + 0 + 6 = 7.
        const int number = (i - 1) + (j - 1) * countX + (k - 1) * countX * countY;
        if (descriptor.startFramePhase) {
          // The phase advances by the golden fraction per cell number and wraps into [0, 1).
          cell.startFramePhase = std::fmod(*descriptor.startFramePhase + number * kCellPhaseStep, 1.0);
        }
        if (descriptor.cellStartEntryStep > 0 && frameCount > 0) {
          // A belt's start entry advances by the step per cell and wraps into the animation's
          // length. For example, step 2 at cell 7 with 5 frames gives 14 % 5 = 4.
          cell.startEntry = static_cast<std::size_t>(descriptor.cellStartEntryStep * number) % frameCount;
        }
      }
    }
  }
}

}  // namespace twinnel::render
