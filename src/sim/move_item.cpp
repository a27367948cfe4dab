/*
 * Moves an item by its whole displacement in one jump, then settles each item the new box
 * overlaps. Solid items either back the mover out or take a share of the overlap through a nested
 * move of their own. One Mover serves a top-level move and every push it sets off. Its visited set
 * holds the items whose moves are still in progress further up the chain, and its size caps the
 * depth. Each move keeps its overlaps in a frame of the shared scratch stack, which is given back
 * on return. A blocked free item that nudged nothing gets one corner nudge, run as a helpful move
 * that cannot nudge again.
 */
#include "sim/move_item.h"

#include <cstddef>
#include <span>

#include "sim/acted_on.h"
#include "sim/corner_nudge.h"
#include "sim/overlap_order.h"
#include "sim/push_rules.h"
#include "sim/separation.h"
#include "sim/visited_items.h"
#include "world/geometry/boxes.h"
#include "world/geometry/vectors.h"
#include "world/room/box_overlap.h"
#include "world/room/room_operations.h"
#include "world/room/standing.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

using world::Box;
using world::ItemHandle;
using world::ItemRef;
using world::LiveItem;
using world::LiveRoom;
using world::Xyz;

namespace {

// How much of a push must run against the way the mover came for it to back out along its path.
constexpr double kBackOutAlongPathAbove = 0.44;

// Recursion stops passing pushes on at this many items.
constexpr std::size_t kMaxPushDepth = 8;

// Moves relative to the item's current box, so repeated calls add up.
void moveBy(LiveRoom& room, ItemHandle item, const Xyz& delta) {
  world::setItemPosition(room, item, world::addXyz(world::boxPosition(room.item(item).box()), delta));
}

// Matches by current handle against this move's overlap list, so an item removed meanwhile never
// matches.
bool isInRange(const LiveRoom& room, std::span<const Overlap> overlaps, ItemHandle item) {
  for (const Overlap& overlap : overlaps) {
    if (room.handleOf(overlap.item) == item) return true;
  }
  return false;
}

// The visited set is shared by the whole chain, so an item skips every item that is pushing it,
// directly or further up.
class Mover {
 public:
  Mover(MoveContext& context, VisitedItems& visited) : context_(context), room_(context.room), visited_(visited) {}

  bool move(ItemHandle subject, const Xyz& displacement, bool forceful, bool isHelpful);

 private:
  // subjectGone ends the current move's loop once the subject no longer resolves to an item after
  // a touch or a push.
  enum class Outcome { next, subjectGone };

  // Resolves one overlapping item; sets `nudged` when a push it caused nudged something.
  Outcome resolve(ItemHandle subject, ItemRef itemRef, const Box& startBox, const Xyz& displacement,
                  std::span<const Overlap> overlaps, bool forceful, bool& nudged);
  void push(ItemHandle subject, ItemRef itemRef, const Xyz& share, bool forceful, bool& nudged);
  void land(ItemHandle subject, ItemHandle item, std::span<const Overlap> overlaps);
  void recordNewContact(ItemHandle subject, ItemHandle item);
  void reportTouch(ItemHandle subject, ItemHandle item, const Box& startBox);

  MoveContext& context_;
  LiveRoom& room_;
  VisitedItems& visited_;
};

// Answers whether a nudge happened in this move or in any push it set off.
bool Mover::move(ItemHandle subject, const Xyz& displacement, bool forceful, bool isHelpful) {
  // A zero displacement does nothing: no marks, no touches, no nudge.
  if (world::xyzEqual(displacement, world::kZeroXyz)) return false;
  // The box before the move gives the back-out path, the movement reported in touches, and whether
  // the items were already in contact.
  const Box startBox = room_.item(subject).box();
  moveBy(room_, subject, displacement);
  const ActedAxes axes = actedAxesOf(displacement);
  // Only the outermost move marks the subject itself; pushed items are marked in the loop below,
  // with their pusher's ref.
  if (visited_.empty()) markActedOn(room_.item(subject), room_.roomTime, world::kNoItemRef, axes);

  MoveScratch& scratch = context_.scratch;
  // Nested moves push their overlaps above this frame and trim them before they return, so the
  // entries up to end stay this move's.
  const OverlapFrame frame(scratch.overlaps);
  const std::size_t end = appendOverlapsInOrder(room_, subject, displacement, scratch);
  // The stack may grow (and move) under nested moves, so the range is taken afresh each time.
  const auto overlaps = [&] {
    return std::span<const Overlap>(scratch.overlaps).subspan(frame.begin(), end - frame.begin());
  };

  bool nudged = false;
  for (std::size_t index = frame.begin(); index < end; ++index) {
    const ItemRef itemRef = scratch.overlaps[index].item;
    const ItemHandle item = room_.handleOf(itemRef);
    // Skips removed items and items already pushing in this chain, so a push never bounces back
    // into its pusher.
    if (item == world::kNoItem || visited_.contains(item)) continue;
    // Earlier resolutions may have moved either box, so the overlap found up front is checked
    // again.
    if (!world::boxesOverlap(room_.item(subject).box(), room_.item(item).box())) continue;
    markActedOn(room_.item(item), room_.roomTime, room_.refTo(subject), axes);
    if (resolve(subject, itemRef, startBox, displacement, overlaps(), forceful, nudged) == Outcome::subjectGone) {
      return nudged;
    }
  }

  // A nudge comes at most once per chain: not after one happened, not within a nudge move, and
  // only for free items.
  if (nudged || isHelpful || !world::isFreeItem(room_.item(subject))) return nudged;
  const auto nudge =
      cornerNudge(room_, subject, startBox, displacement, context_.dt, overlaps(), scratch.neighbourhood);
  if (!nudge) return false;
  // With the subject in the set, the nudge move does not mark it as acted on again, and items it
  // pushes skip it.
  const VisitScope visit(visited_, subject);
  move(subject, *nudge, false, true);
  return true;
}

Mover::Outcome Mover::resolve(ItemHandle subject, ItemRef itemRef, const Box& startBox, const Xyz& displacement,
                              std::span<const Overlap> overlaps, bool forceful, bool& nudged) {
  const ItemRef subjectRef = room_.refTo(subject);
  // Touches are reported before any solidity check, so non-solid items are reported too, and the
  // handler may remove either item.
  reportTouch(subject, itemRef.handle, startBox);
  if (room_.handleOf(subjectRef) == world::kNoItem) return Outcome::subjectGone;
  const ItemHandle item = room_.handleOf(itemRef);
  if (item == world::kNoItem) return Outcome::next;
  const LiveItem& mover = room_.item(subject);
  const LiveItem& other = room_.item(item);
  // Non-solid pairs are left overlapping.
  if (!world::isSolidFor(other, &mover) || !world::isSolidFor(mover, nullptr)) return Outcome::next;

  const bool pushable = canPush(mover, other, forceful);
  const Xyz way = resolutionVector(startBox, mover.box(), other.box(), pushable);
  // Already touching at the start box means the contact is not new.
  const bool wasInContact = world::lengthXyz(separationVector(startBox, other.box())) < world::epsilon;
  if (pushable) {
    push(subject, itemRef, way, forceful, nudged);
    if (room_.handleOf(subjectRef) == world::kNoItem) return Outcome::subjectGone;
    if (room_.handleOf(itemRef) == world::kNoItem) return Outcome::next;
    // Separates the subject from wherever the item ended up, which may be short of the share if
    // the item was blocked.
    moveBy(room_, subject, separationVector(room_.item(subject).box(), room_.item(item).box()));
  } else {
    moveBy(room_, subject, way);
  }
  // A way out upwards during a downward move means the mover came down onto the item.
  if (way.z > 0 && displacement.z < 0) land(subject, item, overlaps);
  if (!wasInContact) recordNewContact(subject, item);
  return Outcome::next;
}

// The subject gives way by part of `way` and the item is pushed by the rest, unless the chain
// of pushes is already as long as it may be or a push has already nudged something aside.
void Mover::push(ItemHandle subject, ItemRef itemRef, const Xyz& way, bool forceful, bool& nudged) {
  // With per-axis factor f, the item's share is way·f and the subject moves by way·(1+f).
  const Xyz share = world::multiplyXyz(way, pushFactors(room_.item(itemRef.handle), forceful));
  moveBy(room_, subject, world::addXyz(way, share));
  // The subject has already given way. At the depth cap or after a nudge the item stays put, and
  // resolve separates the subject from it afterwards.
  if (visited_.size() >= kMaxPushDepth || nudged) return;
  const VisitScope visit(visited_, subject);
  nudged = move(itemRef.handle, share, forceful, false) || nudged;
}

// Coming down onto a landable item: the subject now stands on it, unless it already stands on
// something else this move ran into.
void Mover::land(ItemHandle subject, ItemHandle item, std::span<const Overlap> overlaps) {
  const LiveItem& mover = room_.item(subject);
  // Only free items stand, and only on landable types.
  if (!mover.free || !world::isLandableType(room_.item(item).type)) return;
  const ItemHandle support = mover.free->standingOn;
  // A current support that this move also overlapped keeps the subject, so coming down onto two
  // items does not switch supports.
  if (support != world::kNoItem && isInRange(room_, overlaps, support)) return;
  world::stopStandingOn(room_, subject);
  world::startStandingOn(room_, subject, item);
}

// Each side records the contact at the current room time, but only if it is a free item.
void Mover::recordNewContact(ItemHandle subject, ItemHandle item) {
  LiveItem& mover = room_.item(subject);
  if (!mover.free) return;
  recordContact(mover.free->collidedWith, room_.roomTime, room_.refTo(item));
  LiveItem& other = room_.item(item);
  if (other.free) recordContact(other.free->collidedWith, room_.roomTime, room_.refTo(subject));
}

void Mover::reportTouch(ItemHandle subject, ItemHandle item, const Box& startBox) {
  if (context_.touches == nullptr) return;
  // Reports how far the subject has actually gone since the start, give-way included, not the
  // displacement asked for.
  const Xyz movement = world::subtractXyz(world::boxPosition(room_.item(subject).box()), world::boxPosition(startBox));
  context_.touches->handleTouch({room_, subject, item, movement, context_.dt});
}

}  // namespace

bool moveItem(MoveContext& context, ItemHandle subject, const Xyz& displacement, const MoveOptions& options) {
  VisitedItems visited;
  // Each top-level move gets a fresh visited set; unless told otherwise, only lifts push
  // forcefully.
  const bool forceful = options.forceful.value_or(context.room.item(subject).type == world::ItemType::lift);
  return Mover(context, visited).move(subject, displacement, forceful, false);
}

Xyz resolutionVector(const Box& startBox, const Box& moverBox, const Box& item, bool pushable) {
  const Xyz out = separationVector(moverBox, item);
  // Vertical ways out, and items the mover cannot push, use the plain separation.
  if (!pushable || out.z != 0) return out;
  Xyz back = world::subtractXyz(world::boxPosition(startBox), world::boxPosition(moverBox));
  const double backLengthSquared = world::lengthSquaredXyz(back);
  // A mover that has not moved has no path to back along.
  if (backLengthSquared == 0) return out;
  // Projects the way out onto the path back, relative to the path's length. For example, out
  // (−3,0,0) and back (−4,−4,0) give 12/32 = 0.375, which is not above 0.44, so the plain way out
  // is used.
  const double alongBack = world::dotXyz(out, back) / backLengthSquared;
  // The path back is flattened, so backing out never moves the mover up or down.
  back.z = 0;
  return alongBack > kBackOutAlongPathAbove ? sweptSeparation(moverBox, item, back) : out;
}

}  // namespace twinnel::sim
