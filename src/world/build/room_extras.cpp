/*
 * Adds room items not described one by one: portals to the rooms above and below for each sub-room
 * listed in meta, hidden shadow casters at wall corners beside doors, an optional entry jingle and
 * the out-of-bounds slab. Sub-room portals take the already generated items, since the sub-room
 * "*" covers the floors' combined natural footprint. Corner casters read walls and doors from the
 * layout only. roomEntryJingle picks a sound id, which jingleItem turns into an item.
 */
#include "world/build/room_extras.h"

#include <algorithm>
#include <array>

#include "world/build/new_item.h"
#include "world/build/shadows.h"
#include "world/catalogue/json_codec.h"
#include "world/catalogue/room_description.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/units.h"

namespace twinnel::world {

namespace {

// A plan rectangle in pixels: origin x, y and extents xd, yd.
struct Rect {
  double x = 0;
  double y = 0;
  double xd = 0;
  double yd = 0;
};

// Bounding rectangle of every floor's natural footprint; empty when no generated item has a
// FloorPayload, e.g. floors spanning x 0 to 96 and 96 to 192 give x = 0 and xd = 192.
std::optional<Rect> floorExtent(std::span<const LiveItem> generated) {
  std::optional<Rect> extent;
  double maxX = 0;
  double maxY = 0;
  for (const LiveItem& item : generated) {
    const auto* floor = std::get_if<FloorPayload>(&item.payload);
    if (floor == nullptr) continue;
    const Box& natural = floor->naturalFootprint;
    if (!extent) {
      // The first floor seeds both the minimum and the maxima, so the zero-initialised maxima
      // never win over negative coordinates.
      extent = Rect{natural.x, natural.y, 0, 0};
      maxX = natural.x + natural.xd;
      maxY = natural.y + natural.yd;
    }
    extent->x = std::min(extent->x, natural.x);
    extent->y = std::min(extent->y, natural.y);
    maxX = std::max(maxX, natural.x + natural.xd);
    maxY = std::max(maxY, natural.y + natural.yd);
  }
  if (extent) {
    extent->xd = maxX - extent->x;
    extent->yd = maxY - extent->y;
  }
  return extent;
}

// Converts the from/to block coordinates to pixels; e.g. from x = 2 to x = 5 gives x at two block
// widths and xd of three.
Rect physicalRect(const nlohmann::json& subRoom) {
  const nlohmann::json& physical = subRoom.at("physicalPosition");
  const Xy from{physical.at("from").at("x").get<double>(), physical.at("from").at("y").get<double>()};
  const Xy to{physical.at("to").at("x").get<double>(), physical.at("to").at("y").get<double>()};
  return {from.x * blockSizePx.x, from.y * blockSizePx.y, (to.x - from.x) * blockSizePx.x,
          (to.y - from.y) * blockSizePx.y};
}

LiveItem verticalPortal(const std::string& id, const std::string& toRoom, const Rect& rect, double z, double relativeZ,
                        DirectionXyz direction) {
  // A 12 px tall slab over the rectangle at height z.
  LiveItem portal = newItem(id, ItemType::portal, {rect.x, rect.y, z, rect.xd, rect.yd, 12});
  portal.fixedZIndex = kBehindEverything;
  // The portal's relative position is the rectangle's centre at relativeZ.
  portal.payload = PortalPayload{toRoom, std::nullopt, {rect.xd / 2, rect.yd / 2, relativeZ}, unitVectorOf(direction)};
  return portal;
}

// A wall W of `side` with one end on the corner coordinate, and a door facing the same way
// adjoining its other end.
bool wallEndsAtCornerBesideDoor(const SideItem& wall, Axis along, double corner, const RoomLayout& layout) {
  // Example: a wall starting at 2 with length 2 ends at corner 4, so a door is looked for at 0,
  // two blocks before its start; a wall starting at the corner looks for a door just past its end.
  const double start = component(wall.item->position, along);
  double doorAt = 0;
  if (start == corner) {
    doorAt = start + wall.length;
  } else if (start + wall.length == corner) {
    doorAt = start - 2;
  } else {
    return false;
  }
  // The door must face the same way as the wall and lie on the same line across.
  return std::any_of(layout.doors().begin(), layout.doors().end(), [&](const SideItem& door) {
    return door.direction == wall.direction && component(door.item->position, along) == doorAt &&
           component(door.item->position, otherAxis(along)) == component(wall.item->position, otherAxis(along));
  });
}

// True when a wall lies on the cell's line across and spans it along; e.g. a wall along x at y = 0
// from x = 2 with length 3 covers cells x = 2, 3 and 4.
bool anyWallCovers(const RoomLayout& layout, double x, double y) {
  return std::any_of(layout.walls().begin(), layout.walls().end(), [&](const SideItem& wall) {
    const Axis along = perpendicularAxisOfDirection(wall.direction);
    const Xyz& p = wall.item->position;
    const double acrossCell = along == Axis::x ? y : x;
    const double alongCell = along == Axis::x ? x : y;
    return component(p, otherAxis(along)) == acrossCell && component(p, along) <= alongCell &&
           alongCell < component(p, along) + wall.length;
  });
}

}  // namespace

void appendSubRoomPortals(const nlohmann::json& room, std::span<const LiveItem> generated, std::vector<LiveItem>& out) {
  const std::optional<Rect> extent = floorExtent(generated);
  const nlohmann::json* meta = findField(room, "meta");
  const nlohmann::json* subRooms = meta != nullptr && meta->is_object() ? findField(*meta, "subRooms") : nullptr;
  if (!extent || subRooms == nullptr) return;
  const nlohmann::json* heightField = findField(room, "height");
  const double height = heightField != nullptr ? heightField->get<double>() : kDefaultRoomHeightBlocks;
  for (const auto& [subRoomId, subRoom] : subRooms->get_ref<const nlohmann::json::object_t&>()) {
    const Rect rect = subRoomId == "*" ? *extent : physicalRect(subRoom);
    if (const nlohmann::json* below = findField(subRoom, "below")) {
      out.push_back(verticalPortal("portal/toRoomBelow/" + subRoomId, below->at("room").get<std::string>(), rect, -24,
                                   24, DirectionXyz::down));
      out.back().renders = false;
    }
    if (const nlohmann::json* above = findField(subRoom, "above")) {
      out.push_back(verticalPortal("portal/toRoomAbove/" + subRoomId, above->at("room").get<std::string>(), rect,
                                   blockSizePx.z * height, -12, DirectionXyz::up));
    }
  }
}

void appendCornerShadowCasters(const RoomLayout& layout, std::vector<LiveItem>& out) {
  using enum DirectionXy4;
  // Each right or left wall is paired with each towards or away wall to test every corner.
  constexpr std::array<std::array<DirectionXy4, 2>, 4> kCorners{{{right, towards}, {right, away}, {left, towards},
                                                                 {left, away}}};
  for (const auto& [first, second] : kCorners) {
    for (const SideItem& w1 : layout.walls()) {
      if (w1.direction != first) continue;
      for (const SideItem& w2 : layout.walls()) {
        if (w2.direction != second) continue;
        const double cx = w1.item->position.x;
        const double cy = w2.item->position.y;
        // Both walls must end at the shared corner with a matching door beyond their other end.
        if (!wallEndsAtCornerBesideDoor(w1, Axis::y, cy, layout) || !wallEndsAtCornerBesideDoor(w2, Axis::x, cx, layout)) {
          continue;
        }
        // The outside cell is one block less on the right and towards sides.
        const double outsideX = first == left ? cx : cx - 1;
        const double outsideY = second == away ? cy : cy - 1;
        // No caster where a wall already fills the outside cell.
        if (anyWallCovers(layout, outsideX, outsideY)) continue;
        // The 12 px caster is set 0.75 block in from the corner on the right and towards sides.
        const Xyz blocks{first == right ? cx - 0.75 : cx, second == towards ? cy - 0.75 : cy, 0};
        LiveItem caster = newItem("extraCornerShadow-" + numberJson(cx).dump() + "," + numberJson(cy).dump(),
                                  ItemType::blocker, boxFrom(blocksToPixels(blocks), {12, 12, 12}));
        caster.fixedZIndex = kBehindEverything;
        caster.shadowCastTexture = shadowTexture("shadow.wallCorner");
        caster.hintShadowDirections = std::vector<Xyz>{unitVectorOf(first), unitVectorOf(second)};
        out.push_back(std::move(caster));
      }
    }
  }
}

std::optional<std::string> roomEntryJingle(const nlohmann::json& room, std::span<const DescribedItem> items,
                                           const BuildInputs& inputs) {
  const BuildSettings& settings = inputs.settings;
  // A muted game gets no jingle at all.
  if (settings.mute) return std::nullopt;
  const std::string& planet = room.at("planet").get_ref<const std::string&>();
  const bool holdsZozoStart = std::any_of(items.begin(), items.end(), [](const DescribedItem& item) {
    if (item.type != ItemType::player) return false;
    const nlohmann::json* config = findField(*item.json, "config");
    const nlohmann::json* which = config != nullptr ? findField(*config, "which") : nullptr;
    return which != nullptr && *which == "zozo";
  });
  // A new game in a room holding a zozo start plays the fanfare before any tune setting applies.
  if (inputs.newGame && holdsZozoStart) return "fanfare";
  // No tune with the never setting or without a previous room; with sparse, only when the planet
  // changes.
  if (settings.roomEntryTunes == RoomEntryTunes::never || !inputs.previousRoomPlanet) return std::nullopt;
  if (settings.roomEntryTunes == RoomEntryTunes::sparse && *inputs.previousRoomPlanet == planet) return std::nullopt;
  // Every planet has its tune but the jail, which is silent.
  if (planet == "jail") return std::nullopt;
  // The sound id is the planet's name.
  return planet;
}

LiveItem jingleItem(const std::string& soundId) {
  // Placed outside the room with an empty box.
  LiveItem jingle = newItem("roomEntrySound", ItemType::soundEffect, {-32, -32, -24, 0, 0, 0});
  jingle.jsonItemId = jingle.id;
  jingle.payload = SoundEffectPayload{{soundId, 1, 1.2}, false};
  jingle.noSoundPan = true;
  jingle.fixedZIndex = kBehindEverything;
  return jingle;
}

LiveItem outOfBoundsItem() {
  // A 224 px square slab, 12 px deep, starting at z = -120.
  LiveItem slab = newItem("outOfBounds", ItemType::outOfBounds, {-64, -64, -120, 224, 224, 12});
  slab.jsonItemId = slab.id;
  slab.fixedZIndex = kBehindEverything;
  return slab;
}

}  // namespace twinnel::world
