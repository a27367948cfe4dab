/*
 * Keeps a floor's scene subtree under a parent node and rebuilds it only when the context's
 * quarter changes. build assembles tiles masked to the top face and lip inside an outlined node,
 * then edge sprites, then a clip mask derived from the room's walls and door frames. update swaps
 * the new tree in for the old one, first baking it into one sprite sized by floorBakeSize when a
 * baker is given. The destructor removes whatever node is still shown.
 */
#include "render/architecture/floor_view.h"

#include <cmath>
#include <vector>

#include "render/architecture/floor_geometry.h"
#include "render/architecture/floor_texture.h"
#include "render/architecture/side_facing.h"
#include "render/depth/fixed_z_index.h"
#include "render/depth/item_config.h"
#include "render/depth/standard_render_extents.h"
#include "world/geometry/boxes.h"

namespace twinnel::render {

namespace {

Vec2 floorScreenPoint(const world::Xy& point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

// Near walls stand flat against the edge they close; the rest by where their art stands.
world::Box floorNeighbourBox(const world::LiveItem& item, const SideFacing& facing, const world::Xy& quarter) {
  // A near wall is flattened to zero depth along its facing axis and moved to its far face when it
  // points negative. A wall at x 0 and 16 wide becomes x 16 with a depth of 0.
  if (item.type == world::ItemType::wall && isNearWall(item, quarter)) {
    world::Box flat = item.box();
    if (facing.pointsNegative) {
      (facing.direction == world::Axis::x ? flat.x : flat.y) = world::boxMax(flat, facing.direction);
    }
    (facing.direction == world::Axis::x ? flat.xd : flat.yd) = 0;
    return flat;
  }
  return depthBoxOf(item.box(), renderBoxFor(item, quarter, standardItemRenderExtents()));
}

// Walks the room's items in order and keeps only walls and door frames that have a side facing.
std::vector<FloorNeighbour> floorNeighboursIn(const world::LiveRoom& room, const world::Xy& quarter) {
  std::vector<FloorNeighbour> neighbours;
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    const world::LiveItem& item = room.item(handle);
    if (item.type != world::ItemType::wall && item.type != world::ItemType::doorFrame) continue;
    const std::optional<SideFacing> facing = sideFacingOf(item);
    if (!facing) continue;
    neighbours.push_back({floorNeighbourBox(item, *facing, quarter), facing->vector});
  }
  return neighbours;
}

void addFloorTiles(SceneNode& outlined, const world::LiveItem& floor, const FloorTopFace& face, const FloorDrawing& drawing) {
  const auto* config = configOf<world::FloorConfig>(floor);
  // A floor config with no scenery of its own takes the room's planet.
  const world::Planet scenery = config->scenery.value_or(drawing.context.room.planet);
  const std::optional<TextureFrame> tile = drawing.sheet.frame(
      floorTextureId(config->floorType, scenery, drawing.context.dimmed, drawing.context.sheet));
  // A missing or empty tile frame leaves the floor with no tiles and no top-face mask.
  if (!tile || tile->width <= 0 || tile->height <= 0) return;
  // Start a whole number of tiles before the rectangle so the repetition covers it from its origin.
  const double tileWidth = tile->width;
  const double tileHeight = tile->height;
  // Steps back a whole number of tiles from the origin so the start never lies right of the
  // rectangle. With left 0, origin 20 and tile width 16, that is 20 - 2 × 16 = -12. The size then
  // reaches one tile past the right edge.
  const double startX = face.tiles.left + face.tileOrigin.x - std::ceil(face.tileOrigin.x / tileWidth) * tileWidth;
  const double startY = face.tiles.top + face.tileOrigin.y - std::ceil(face.tileOrigin.y / tileHeight) * tileHeight;
  auto& tiles = outlined.emplaceChild<TilingSprite>(*tile, static_cast<float>(face.tiles.right - startX + tileWidth),
                                                    static_cast<float>(face.tiles.bottom - startY + tileHeight));
  tiles.label = "floorTiles";
  tiles.position = {static_cast<float>(startX), static_cast<float>(startY)};
  std::vector<Vec2> topFace;
  for (const world::Xy& corner : face.withLip) topFace.push_back(floorScreenPoint(corner));
  // The mask is an invisible sibling of the tiles inside the same node, so it lives exactly as
  // long as they do.
  auto& mask = outlined.emplaceChild<PolygonShape>(drawing.solid, std::move(topFace), 0xffffff);
  mask.label = "floorTopFace";
  mask.visible = false;
  tiles.mask = &mask;
}

void addFloorEdges(SceneNode& drawn, const world::LiveItem& floor, const RenderBox& renderBox, const FloorDrawing& drawing) {
  for (const FloorEdgeRun& run : floorFrontEdges(floor.box(), renderBox, drawing.context.quarter)) {
    // Runs with art 4 use the d4 edge and all others use d6; a run whose frame the sheet lacks is
    // skipped.
    const std::optional<TextureFrame> edge = drawing.sheet.frame(run.art == 4 ? "floorEdge.d4" : "floorEdge.d6");
    if (!edge) continue;
    for (const world::Xy& cell : run.cells) {
      auto& sprite = drawn.emplaceChild<Sprite>(*edge);
      sprite.label = "floorEdge";
      sprite.flipX = run.flipX;
      sprite.position = floorScreenPoint(cell);
    }
  }
}

}  // namespace

FloorView::FloorView(SceneNode& parent) : parent_(parent) {}

FloorView::~FloorView() {
  // Only the node this view added is removed; the parent outlives the view.
  if (shown_ != nullptr) parent_.removeChild(*shown_);
}

void FloorView::update(const world::LiveItem& floor, const FloorDrawing& drawing) {
  // Rebuilding is keyed on the address of the context's quarter, so a different quarter object
  // triggers it, while changing the same object in place does not.
  if (builtFor_ == &drawing.context.quarter) return;
  builtFor_ = &drawing.context.quarter;
  std::unique_ptr<SceneNode> live = build(floor, drawing);
  // The old node is detached before the new one is added. It is handed to the baker together with
  // the new tree and released when the call ends.
  std::unique_ptr<SceneNode> replaced = shown_ != nullptr ? parent_.removeChild(*shown_) : nullptr;
  if (drawing.baker != nullptr) {
    const RenderBox renderBox = renderBoxFor(floor, *builtFor_, standardItemRenderExtents()).value_or(RenderBox{});
    const world::Xy size = floorBakeSize(floor.box(), renderBox);
    // The bake size is already rounded up, so converting it to int drops nothing.
    const BakeOptions options{static_cast<int>(size.x), static_cast<int>(size.y)};
    shown_ = &parent_.addChild(bakeToSprite(*drawing.baker, std::move(live), replaced.get(), options));
  } else {
    shown_ = &parent_.addChild(std::move(live));
  }
}

std::unique_ptr<SceneNode> FloorView::build(const world::LiveItem& floor, const FloorDrawing& drawing) const {
  auto root = std::make_unique<SceneNode>("floorAppearance");
  const auto* config = configOf<world::FloorConfig>(floor);
  const auto* payload = payloadOf<world::FloorPayload>(floor);
  // No config or a floor of type none gives an empty root, which also keeps floorTextureId from
  // being called with a type it rejects.
  if (config == nullptr || config->floorType == world::FloorType::none) return root;
  const world::Xy& quarter = drawing.context.quarter;
  const RenderBox renderBox = renderBoxFor(floor, quarter, standardItemRenderExtents()).value_or(RenderBox{});
  // Without a floor payload, the box itself serves as the natural footprint.
  const world::Box footprint = payload != nullptr ? payload->naturalFootprint : floor.box();
  const FloorTopFace face = floorTopFace(floor.box(), footprint, renderBox, quarter);
  auto& outlined = root->emplaceChild<SceneNode>("floorOutline");
  // The outline filter applies only to the tiles' node; the edges are added to the root outside
  // it.
  outlined.filters.push_back(&drawing.filters.outline(drawing.outlineColour));
  addFloorTiles(outlined, floor, face, drawing);
  addFloorEdges(*root, floor, renderBox, drawing);
  const std::vector<FloorNeighbour> neighbours = floorNeighboursIn(drawing.context.room, quarter);
  if (const std::optional<ScreenRect> clip = floorClip(floor.box(), footprint, neighbours, quarter)) {
    auto& clipRect = root->emplaceChild<RectangleShape>(drawing.solid, static_cast<float>(clip->width()),
                                                        static_cast<float>(clip->height()), 0xffffff);
    clipRect.label = "floorClip";
    clipRect.position = {static_cast<float>(clip->left), static_cast<float>(clip->top)};
    clipRect.visible = false;
    // The clip masks the whole root, so it cuts the tiles and the edges alike.
    root->mask = &clipRect;
  }
  return root;
}

}  // namespace twinnel::render
