/*
 * Expands one described door into its live parts, each appended to out in order: far and near
 * posts, lintel, a hidden blocker above, the portal, legs when the door floats, and the autowalk
 * stop. DoorFrame maps amounts along the door, through it and upwards onto room axes, so each part
 * is written once for both orientations. The parts share the door id as prefix and, except the
 * stop, report the door's id and block position. Frame parts and legs also carry whether the door
 * sits on a floor edge.
 */
#include "world/build/door_parts.h"

#include <string>

#include "world/build/new_item.h"
#include "world/build/shadows.h"
#include "world/geometry/axes.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/units.h"
#include "world/geometry/vectors.h"

namespace twinnel::world {

namespace {

// Thickness of the frame parts and blocker along the axis through the door.
constexpr double kFrameDepthPx = 24;
// Height that makes the blocker reach far above the top of the door.
constexpr double kBlockerHeightPx = 9999;

// The door's frame of reference: a is the axis it extends along, o the axis through it.
struct DoorFrame {
  Axis a;
  Axis o;
  // Set from the door direction: true when its vector's component along o is negative.
  bool near;  // on the room's near side (towards, right)

  // Example: with a = y and o = x, along(8, 24, 48) gives {24, 8, 48}.
  Xyz along(double alongA, double alongO, double z) const {
    Xyz vector{0, 0, z};
    component(vector, a) = alongA;
    component(vector, o) = alongO;
    return vector;
  }
};

// A door is on a floor edge when its coordinate through the door equals a floor span's start (near
// doors) or its start plus extent (far doors); e.g. a span from x = 0 with xTimes 8 matches a near
// door at x = 0 or a far door at x = 8.
bool onFloorEdge(const DescribedItem& door, const DoorFrame& frame, const RoomLayout& layout) {
  const double doorCoordinate = component(door.position, frame.o);
  for (const FloorSpan& floor : layout.floors()) {
    const double start = component(floor.position, frame.o);
    const double extent = frame.o == Axis::x ? floor.xTimes : floor.yTimes;
    if ((frame.near ? start : start + extent) == doorCoordinate) return true;
  }
  return false;
}

}  // namespace

void appendDoorParts(const DescribedItem& door, const DoorConfig& config, const RoomLayout& layout,
                     std::vector<LiveItem>& out) {
  const Xyz& d = unitVectorOf(config.direction);
  const DoorFrame frame{perpendicularAxisOfDirection(config.direction), axisOfDirection(config.direction),
                        component(d, axisOfDirection(config.direction)) < 0};
  const Xyz& p = door.position;
  // Floor height under the door, in blocks; the difference below decides whether legs are added.
  const double floorHeight = layout.floorHeightUnder(p.x, p.y);
  const double heightAboveFloor = p.z - floorHeight;
  // For near doors the pixel origin g is moved 1.5 blocks negative along o; far doors use their
  // own position.
  const Xyz g = blocksToPixels(frame.near ? addXyz(p, frame.along(0, -1.5, 0)) : p);
  const std::string id(door.id);
  const DoorPartPayload framePayload{onFloorEdge(door, frame, layout), std::nullopt, std::nullopt};
  // Shadow textures are mirrored when the door extends along x.
  const bool mirrored = frame.a == Axis::x;

  // Every part but the autowalk stop copies the door's description.
  const auto part = [&](const char* suffix, ItemType type, const Xyz& start, const Xyz& size) -> LiveItem& {
    LiveItem& item = out.emplace_back(newItem(id + suffix, type, boxFrom(start, size)));
    item.jsonItemId = id;
    item.position = p;
    return item;
  };
  const auto framePart = [&](const char* suffix, DoorFramePart which, const Xyz& start, const Xyz& size) -> LiveItem& {
    LiveItem& item = part(suffix, ItemType::doorFrame, start, size);
    item.config = config;
    DoorPartPayload payload = framePayload;
    payload.part = which;
    item.payload = payload;
    item.state.stoodOnByFixedEmpty = true;
    return item;
  };

  // Both posts are 8 px wide and 48 px tall, the far one starting 24 px along the door; the lintel
  // fills the 16 px between them from 24 px up to 48 px.
  framePart("/frameFar", DoorFramePart::far, addXyz(g, frame.along(24, 0, 0)), frame.along(8, kFrameDepthPx, 48));
  framePart("/frameNear", DoorFramePart::near, g, frame.along(8, kFrameDepthPx, 48));
  LiveItem& lintel =
      framePart("/frameTop", DoorFramePart::top, addXyz(g, frame.along(8, 0, 24)), frame.along(16, kFrameDepthPx, 24));
  lintel.shadowCastTexture = turningShadowTexture("shadow.doorFrame.top.d2", mirrored);
  lintel.castsShadowWhileStoodOn = true;
  lintel.shadowOffset = frame.along(-1, 1, 0);
  lintel.noShadowCastOn = std::vector<ItemType>{ItemType::doorLegs};

  // The blocker starts at the door top, 48 px up, and spans the door's whole 32 px width.
  LiveItem& blocker = part("/blockerAbove", ItemType::blocker, addXyz(g, frame.along(0, 0, 48)),
                           frame.along(32, kFrameDepthPx, kBlockerHeightPx));
  blocker.renders = false;
  blocker.fixedZIndex = kBehindEverything;
  blocker.state.stoodOnByFixedEmpty = true;

  // The portal is placed 1.5 blocks back for near doors and 0.5 forward for far ones, inset 9 px
  // along the door, and is 15 px wide, 16 px deep and 24 px tall.
  const Xyz portalStart = addXyz(blocksToPixels(addXyz(p, frame.along(0, frame.near ? -1.5 : 0.5, 0))),
                                 frame.along(9, 0, 0));
  LiveItem& portal = part("/portal", ItemType::portal, portalStart, frame.along(15, 16, 24));
  portal.payload = PortalPayload{config.toRoom, config.toDoor, frame.along(0, frame.near ? 20 : -4, 0), d};
  portal.fixedZIndex = kBehindEverything;
  portal.state.stoodOnByFixedEmpty = true;

  // Legs fill the gap from the floor top to the door, 12 px per block; e.g. a door at z = 2 on a
  // floor at height 0 gets legs 24 px tall.
  if (heightAboveFloor != 0) {
    Xyz legsStart = g;
    legsStart.z = floorHeight * blockSizePx.z;
    LiveItem& legs = part("/legs", ItemType::doorLegs, legsStart, frame.along(32, kFrameDepthPx, 12 * heightAboveFloor));
    legs.config = config;
    DoorPartPayload payload = framePayload;
    payload.height = heightAboveFloor;
    legs.payload = payload;
    legs.renders = true;
    legs.shadowCastTexture = turningShadowTexture("shadow.door.floatingThreshold.double.d2", mirrored);
    legs.shadowOffset = frame.along(0, frame.near ? 16 : 0, 12 * heightAboveFloor);
  }

  // The stop is half a block back against the door's direction, another half block back along o
  // for far doors, 0.75 block along the door, and keeps its own id as it does not copy the door's
  // description.
  Xyz stopStart = subtractXyz(p, scaleXyz(d, 0.5));
  if (!frame.near) component(stopStart, frame.o) -= 0.5;
  component(stopStart, frame.a) += 0.75;
  LiveItem& stop = out.emplace_back(
      newItem(id + "/stopAutowalk", ItemType::stopAutowalk, boxFrom(blocksToPixels(stopStart), {8, 8, 24})));
  stop.fixedZIndex = kBehindEverything;
  stop.state.stoodOnByFixedEmpty = true;
}

}  // namespace twinnel::world
