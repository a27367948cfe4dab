#include "world/light/beam_hit.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "world/geometry/boxes.h"
#include "world/room/spatial_index.h"
#include "world/room/type_rules.h"

namespace twinnel::world {

namespace {

std::int64_t beamCellOn(Axis axis, double coordinate) {
  return axis == Axis::x ? SpatialIndex::worldXToCellX(coordinate) : SpatialIndex::worldYToCellY(coordinate);
}

std::int64_t beamExtentLow(const CellExtent& extent, Axis axis) { return axis == Axis::x ? extent.minX : extent.minY; }
std::int64_t beamExtentHigh(const CellExtent& extent, Axis axis) { return axis == Axis::x ? extent.maxX : extent.maxY; }

// How far past the run's start the cell begins, seen from the start.
double beamCellNearEdgeDistance(const BeamFrame& frame, std::int64_t cell) {
  return frame.forwards() ? static_cast<double>(cell) * kCellSizePx - frame.start
                          : frame.start - static_cast<double>(cell + 1) * kCellSizePx;
}

// Beams pass through each other, and only stop monsters anyway.
bool stopsLight(const LiveItem& item) { return item.type != ItemType::lightBeam && isSolidFor(item, nullptr); }

// Whether the box reaches into the open cross-section of the run: touching its side is not enough.
bool meetsBeamCrossSection(const BeamFrame& frame, const Box& box) {
  return boxMin(box, frame.across) < frame.crossStart + kBeamCrossSectionPx && boxMax(box, frame.across) > frame.crossStart &&
         box.z < frame.z + kBeamCrossSectionPx && box.z + box.zd > frame.z;
}

bool liesWhollyBehindBeamStart(const BeamFrame& frame, const Box& box) {
  return frame.forwards() ? boxMax(box, frame.along) <= frame.start : boxMin(box, frame.along) >= frame.start;
}

// An item the start lies inside of is met at once.
double beamDistanceTo(const BeamFrame& frame, const Box& box) {
  return frame.forwards() ? std::max(0.0, boxMin(box, frame.along) - frame.start)
                          : std::max(0.0, frame.start - boxMax(box, frame.along));
}

}  // namespace

BeamHit findBeamHit(const LiveRoom& room, ItemHandle source, const BeamFrame& frame) {
  BeamHit hit;
  const SpatialIndex& index = room.spatialIndex();
  const std::optional<CellExtent> extent = index.getOccupiedCuboidCellExtent();
  if (!extent) return hit;
  const std::int64_t step = frame.forwards() ? 1 : -1;
  const std::int64_t reach = beamCellOn(frame.along, frame.start + frame.sense * kLongestBeamRunPx);
  // Cells past the occupied extent are empty: the walk ends there even when the run would not.
  const std::int64_t last = frame.forwards() ? std::min(reach, beamExtentHigh(*extent, frame.along))
                                             : std::max(reach, beamExtentLow(*extent, frame.along));
  const std::int64_t crossFirst = beamCellOn(frame.across, frame.crossStart);
  const std::int64_t crossLast = beamCellOn(frame.across, frame.crossStart + kBeamCrossSectionPx);
  for (std::int64_t cell = beamCellOn(frame.along, frame.start); (last - cell) * step >= 0; cell += step) {
    if (beamCellNearEdgeDistance(frame, cell) > hit.distance) break;
    for (std::int64_t cross = crossFirst; cross <= crossLast; ++cross) {
      const std::int64_t cellX = frame.along == Axis::x ? cell : cross;
      const std::int64_t cellY = frame.along == Axis::x ? cross : cell;
      for (const ItemHandle handle :
           index.getCellByCellCoords(static_cast<std::int32_t>(cellX), static_cast<std::int32_t>(cellY))) {
        if (handle == source) continue;
        const LiveItem& item = room.item(handle);
        const Box& box = item.box();
        if (!stopsLight(item) || !meetsBeamCrossSection(frame, box) || liesWhollyBehindBeamStart(frame, box)) continue;
        const double distance = beamDistanceTo(frame, box);
        if (distance < hit.distance) hit = {handle, distance};
      }
    }
  }
  return hit;
}

}  // namespace twinnel::world
