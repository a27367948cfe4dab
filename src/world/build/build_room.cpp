#include "world/build/build_room.h"

#include "world/build/items_from_json.h"
#include "world/build/room_extras.h"
#include "world/catalogue/json_codec.h"
#include "world/light/lamp_beams.h"
#include "world/room/room_operations.h"
#include "world/room/standing.h"
#include "world/room/type_rules.h"

namespace twinnel::world {

namespace {

void copyRoomFields(const nlohmann::json& room, LiveRoom& live) {
  live.id = room.at("id").get<std::string>();
  live.planet = Codec<Planet>::read(room.at("planet"), {"planet"});
  const nlohmann::json& color = room.at("color");
  live.color = {Codec<Hue>::read(color.at("hue"), {"hue"}), Codec<Shade>::read(color.at("shade"), {"shade"})};
  if (const nlohmann::json* meta = findField(room, "meta")) live.meta = *meta;
  if (const nlohmann::json* height = findField(room, "height")) live.height = height->get<double>();
}

// Every free item rests on whatever holds it up as the room starts. A support shares a cell
// with the item, and in a fresh room handle order is insertion order, so the neighbourhood
// holds every candidate in the order the rule needs.
void settleFreeItems(LiveRoom& room) {
  Neighbourhood neighbourhood;
  for (const ItemHandle handle : room.itemsInOrder()) {
    if (!isFreeItem(room.item(handle))) continue;
    room.spatialIndex().getItemCuboidNeighbourhood(handle, neighbourhood);
    const ItemHandle support = findSupport(room, handle, neighbourhood.items());
    if (support != kNoItem) startStandingOn(room, handle, support);
  }
}

}  // namespace

LiveRoom buildRoom(std::shared_ptr<const nlohmann::json> roomJson, const BuildInputs& inputs) {
  const nlohmann::json& room = *roomJson;
  const std::vector<DescribedItem> described = describedItems(room);
  const RoomLayout layout(described);

  std::vector<LiveItem> generated;
  generated.reserve(described.size() * 2);
  for (const DescribedItem& item : described) itemsFromJson(item.id, item, layout, inputs, "", generated);

  std::vector<LiveItem> items;
  items.reserve(generated.size() + 8);
  appendSubRoomPortals(room, generated, items);
  std::move(generated.begin(), generated.end(), std::back_inserter(items));
  appendCornerShadowCasters(layout, items);
  if (const auto jingle = roomEntryJingle(room, described, inputs)) items.push_back(jingleItem(*jingle));
  items.push_back(outOfBoundsItem());

  LiveRoom live;
  copyRoomFields(room, live);
  live.roomJson = std::move(roomJson);
  for (LiveItem& item : items) addItemToRoom(live, std::move(item));
  settleFreeItems(live);
  // Building starts the room afresh: nothing has moved yet.
  live.progression = 0;
  for (const ItemHandle handle : live.itemsInOrder()) live.item(handle).state.movedOrResizedOnProgression = 0;
  castEveryLampsBeams(live);
  return live;
}

}  // namespace twinnel::world
