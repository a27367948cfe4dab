/*
 * Chooses each item's render box by type. Walls and door parts use the door builders, and floors
 * keep their top slab. Other types look up overhang extents under a key built from the type and
 * the config field that shapes the sprite. depthBoxOf then moves the item's box by the render box
 * offset and takes its size, which gives the box used for ordering.
 */
#include "render/depth/render_box.h"

#include "render/depth/camera_angles.h"
#include "render/depth/door_render_boxes.h"
#include "render/depth/item_config.h"
#include "world/catalogue/named_enum.h"
#include "world/geometry/axes.h"

namespace twinnel::render {

using world::ItemType;
using world::Xyz;

namespace {

template <typename Config, typename Field>
std::string keyWith(const world::LiveItem& item, Field Config::*field) {
  std::string key(world::nameOf(item.type));
  const Config* config = configOf<Config>(item);
  if (!config) return key;
  if constexpr (requires(const Field& value) { value.has_value(); }) {
    if (!(config->*field)) return key;
    return key + "." + std::string(world::nameOf(*(config->*field)));
  } else {
    return key + "." + std::string(world::nameOf(config->*field));
  }
}

// Floors take part only with their top slab, widened a little under doors so that a
// character in the doorway is not cut by the floor's edge.
RenderBox floorRenderBox(const world::LiveItem& item, const NearSides& near) {
  constexpr double kDoorWidening = 0.02 * 16;
  constexpr double kTopSlabPx = 10;
  const world::Box& box = item.box();
  // The 10-pixel slab sits at the top of the box, so its offset is zd − 10 in z.
  RenderBox render{{box.xd, box.yd, kTopSlabPx}, {0, 0, box.zd - kTopSlabPx}};
  const auto* floor = payloadOf<world::FloorPayload>(item);
  if (!floor) return render;
  for (const Xyz& side : floor->doorExpandedSides) {
    // Sides whose x+y sum is negative are skipped. Each other side widens its axis by 0.32 pixels,
    // and on a near axis the offset moves back by the same amount, so the widening lands on the
    // negative end.
    if (side.x + side.y < 0) continue;
    const world::Axis axis = world::dominantAxis({side.x, side.y});
    world::component(render.renderAabb, axis) += kDoorWidening;
    if (axis == world::Axis::x ? near.nearX : near.nearY) world::component(render.renderAabbOffset, axis) -= kDoorWidening;
  }
  return render;
}

// When the camera reverses an axis the overhangs swap ends with the sprite.
double overhangOffset(double negative, double positive, bool reversed) { return reversed ? -positive : -negative; }

std::optional<RenderBox> extentsRenderBox(const world::LiveItem& item, const NearSides& near,
                                          const ItemRenderExtents& extents) {
  const auto entry = extents.find(extentsKeyOf(item));
  // Without an entry there is no render box, and the item is ordered by its own box.
  if (entry == extents.end()) return std::nullopt;
  const world::Box& box = item.box();
  // A `none` entry gives a zero-size box at the near corner, e.g. offset xd when x is near.
  if (!entry->second) return RenderBox{{}, {near.nearX ? box.xd : 0, near.nearY ? box.yd : 0, 0}};
  const RenderExtents& e = *entry->second;
  // Each axis grows by both of its overhangs; only the low-z overhang moves the box down.
  return RenderBox{{box.xd + e.xNeg + e.xPos, box.yd + e.yNeg + e.yPos, box.zd + e.zNeg + e.zPos},
                   {overhangOffset(e.xNeg, e.xPos, near.nearX), overhangOffset(e.yNeg, e.yPos, near.nearY), -e.zNeg}};
}

}  // namespace

std::string extentsKeyOf(const world::LiveItem& item) {
  switch (item.type) {
    case ItemType::block: return keyWith(item, &world::BlockConfig::style);
    case ItemType::slidingBlock: return keyWith(item, &world::SlidingBlockConfig::style);
    case ItemType::deadlyBlock: return keyWith(item, &world::DeadlyBlockConfig::style);
    case ItemType::moveableDeadly: return keyWith(item, &world::MoveableDeadlyConfig::style);
    case ItemType::monster: return keyWith(item, &world::MonsterConfig::which);
    case ItemType::sceneryPlayer: return keyWith(item, &world::SceneryPlayerConfig::which);
    case ItemType::pickup: return keyWith(item, &world::PickupConfig::gives);
    // Other types share one key per type.
    default: return std::string(world::nameOf(item.type));
  }
}

std::optional<RenderBox> renderBoxFor(const world::LiveItem& item, const world::Xy& quarter,
                                      const ItemRenderExtents& extents) {
  switch (item.type) {
    case ItemType::wall: return wallRenderBox(item, quarter);
    case ItemType::doorFrame: return doorFrameRenderBox(item, quarter);
    case ItemType::doorLegs: return doorLegsRenderBox(item, quarter);
    case ItemType::floor: return floorRenderBox(item, nearSidesOf(quarter));
    default: return extentsRenderBox(item, nearSidesOf(quarter), extents);
  }
}

world::Box depthBoxOf(const world::Box& box, const std::optional<RenderBox>& renderBox) {
  if (!renderBox) return box;
  const Xyz& offset = renderBox->renderAabbOffset;
  const Xyz& size = renderBox->renderAabb;
  // The position moves by the offset, and the size is replaced outright rather than added to.
  return {box.x + offset.x, box.y + offset.y, box.z + offset.z, size.x, size.y, size.z};
}

}  // namespace twinnel::render
