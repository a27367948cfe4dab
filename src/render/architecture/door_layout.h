#pragma once

#include <string_view>
#include <vector>

#include "render/architecture/side_facing.h"
#include "render/depth/render_box.h"
#include "world/room/item_payloads.h"

// Where the pieces of a door go: the two posts and the lintel of its frame, and the legs that
// hold a raised door up or the threshold floating at a near floor edge.

namespace twinnel::render {

// "0" for doors running along x, "2" along y: the dN of their pictures.
std::string_view doorArtDigit(const SideFacing& facing);

// The point every part of a door is drawn from, relative to the item's screen position.
world::Xy doorOffset(const SideFacing& facing, const world::Box& box, const world::Xy& quarter);

// The post a frame part shows: the camera swaps which post is nearer.
world::DoorFramePart shownFramePart(world::DoorFramePart part, const SideFacing& facing, const world::Xy& quarter);

// Where a frame part is drawn: the door offset, the lintel nudged a pixel to meet the posts,
// and everything moved across the doorway when the camera reverses its run.
world::Xy doorFramePosition(world::DoorFramePart part, const SideFacing& facing, const world::Box& box,
                            const RenderBox& renderBox, const world::Xy& quarter);

// Legs drawn at a floor edge that faces the viewer are only a floating threshold.
bool legsOnNearFloorEdge(const world::DoorPartPayload& legs, const SideFacing& facing, const world::Xy& quarter);

// One picture of a door's legs, by its name after the planet part.
struct LegPiece {
  std::string_view name;  // "door.floatingThreshold", "door.legs.base", ...
  double raisedBy = 0;    // pixels up
  int cellsAlongWidth = 1;
};

// The pieces, lowest first, of legs `height` blocks high.
std::vector<LegPiece> legPieces(bool onNearFloorEdge, int height);

// Where the legs' pictures are drawn from.
world::Xy doorLegsPosition(bool onNearFloorEdge, const SideFacing& facing, const world::Box& box,
                           const world::Xy& quarter);

}  // namespace twinnel::render
