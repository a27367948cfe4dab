#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "render/depth/axes_projections.h"
#include "world/geometry/records.h"
#include "world/room/item_handle.h"
#include "world/room/item_ref.h"

namespace twinnel::render {

// Finds the pairs of ordered items whose screen hexagons may overlap, by sweeping their
// horizontal screen extents. Items move little between frames, so the sweep order of the
// last frame is repaired rather than sorted afresh. Everything is held across frames: once
// grown, a frame allocates nothing.
class DepthBroadPhase {
 public:
  // Member indices, in the order the sweep met them.
  struct CandidatePair {
    std::uint32_t a;
    std::uint32_t b;
  };

  explicit DepthBroadPhase(const world::Xy& quarterAngle);

  const world::Xy& quarterAngle() const { return quarterAngle_; }
  void setQuarterAngle(const world::Xy& angle) { quarterAngle_ = angle; }
  // The drawing angle of the last update; not a number before the first.
  const world::Xy& geometryAngle() const { return geometryAngle_; }

  // `members` are the ordered items and `depthBoxes` the boxes they are ordered by, in the same order.
  void updateManyItems(std::span<const world::ItemRef> members, std::span<const world::Box> depthBoxes,
                       const world::Xy& drawingAngle);

  std::span<const CandidatePair> candidatePairs() const { return pairs_; }
  template <typename Callback>
  void forEachCandidatePair(Callback&& callback) const {
    for (const CandidatePair& pair : pairs_) callback(members_[pair.a].handle, members_[pair.b].handle);
  }

  world::ItemHandle member(std::uint32_t index) const { return members_[index].handle; }
  const AxesProjections& axesProjections(std::uint32_t index) const { return projections_[index]; }
  // Null for an item that is not a member.
  const AxesProjections* getItemAxesProjections(world::ItemHandle item) const;

 private:
  bool sameMembers(std::span<const world::ItemRef> members) const;
  void rebuildMembers(std::span<const world::ItemRef> members);
  void sortEndpoints(bool rebuilt);
  void sweep();

  world::Xy quarterAngle_;
  world::Xy geometryAngle_;
  std::vector<world::ItemRef> members_;
  std::vector<std::uint32_t> memberOfHandle_;  // by item handle
  std::vector<AxesProjections> projections_;
  // Endpoint 2i is member i's left end, 2i + 1 its right end.
  std::vector<double> endpointKeys_;
  std::vector<std::uint32_t> endpointOrder_;
  // The sweep's open members, each with a copy of the ranges it is tested on (maxima already
  // padded by the slack), so the inner loop reads one contiguous array.
  struct ActiveMember {
    double xMin;
    double xMaxPadded;
    double yMin;
    double yMaxPadded;
    std::uint32_t member;
  };
  std::vector<ActiveMember> active_;
  std::vector<std::uint32_t> activeSlot_;  // by member
  std::vector<CandidatePair> pairs_;
};

}  // namespace twinnel::render
