#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "render/depth/render_box.h"
#include "world/geometry/records.h"
#include "world/room/live_item.h"

// The screen shapes a floor is drawn with, relative to its item's screen position: the top
// face with its lip, the rectangle its tiles repeat over and where that repetition starts, its
// front edges and the span it may draw across.

namespace twinnel::render {

struct ScreenRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// How deep the floor's lip shows under its top face.
inline constexpr double kFloorLipPx = 3;

struct FloorTopFace {
  // The four top corners on screen, the highest first (the first listed on ties), in turn.
  std::array<world::Xy, 4> corners;
  // The top face and, below its two lower edges, the lip.
  std::array<world::Xy, 6> withLip;
  // What the tiles repeat over: the corners' span, with half a tile more above and below.
  ScreenRect tiles;
  // Where a tile's top left lands, relative to the top left of `tiles`, so that tiles line up
  // with the world's block grid whatever the floor's position.
  world::Xy tileOrigin;
};

// The floor's render box horizontal offset T and size E = (render x, render y, box zd).
FloorTopFace floorTopFace(const world::Box& box, const world::Box& naturalFootprint, const RenderBox& renderBox,
                          const world::Xy& quarter);

// One run of front-edge pictures along a side that faces the viewer.
struct FloorEdgeRun {
  int art = 6;   // the dN of `floorEdge.dN`
  bool flipX = false;
  std::vector<world::Xy> cells;  // screen positions of the pictures, in order along the side
};

std::vector<FloorEdgeRun> floorFrontEdges(const world::Box& box, const RenderBox& renderBox,
                                          const world::Xy& quarter);

// A wall or door frame standing on one of the floor's edges widens what the floor may draw under.
struct FloorNeighbour {
  world::Box box;                     // its render box, or its box flattened for near walls
  world::Xyz direction;               // the side it stands on
};

// The screen-x span the floor is clipped to; none when nothing bounds it.
std::optional<ScreenRect> floorClip(const world::Box& box, const world::Box& naturalFootprint,
                                    std::span<const FloorNeighbour> neighbours, const world::Xy& quarter);

// Whether a side item's face lies on the footprint's boundary and it overlaps it along the side.
bool standsOnFootprintEdge(const FloorNeighbour& neighbour, const world::Box& naturalFootprint);

// The largest screen size of the floor's render box at any quarter, so one texture fits all.
world::Xy floorBakeSize(const world::Box& box, const RenderBox& renderBox);

}  // namespace twinnel::render
