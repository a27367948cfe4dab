/*
 * Builds single live items outside room loading. A type and its config are wrapped into a one-item
 * description at the origin and run through the same itemsFromJson path rooms use. That path gets
 * an empty layout and inputs that hold only the collected pick-ups.
 */
#include "world/build/add_json_item.h"

#include <iostream>
#include <vector>

#include "world/build/items_from_json.h"
#include "world/error.h"
#include "world/room/room_operations.h"

namespace twinnel::world {

LiveItem itemFromJsonConfig(std::string id, ItemType type, const nlohmann::json& config,
                            const std::set<std::string, std::less<>>& collectedPickups) {
  // The item starts at the origin; addJsonItemToRoom moves it afterwards when a position is given.
  const nlohmann::json description = {
      {"type", nameOf(type)}, {"config", config}, {"position", {{"x", 0}, {"y", 0}, {"z", 0}}}};
  const DescribedItem item{id, type, {}, &description};
  BuildInputs inputs;
  inputs.collectedPickups = collectedPickups;
  std::vector<LiveItem> generated;
  // itemsFromJson may append several items; only the first is returned, and the rest are dropped.
  itemsFromJson(id, item, RoomLayout({}), inputs, "", generated);
  if (generated.empty()) {
    // The description is logged before throwing, so the config that made nothing can be seen.
    std::clog << "failed to generate any items for json " << id << " " << description.dump() << "\n";
    throw Error("failed to generate any items");
  }
  return std::move(generated.front());
}

ItemHandle addJsonItemToRoom(LiveRoom& room, const std::set<std::string, std::less<>>& collectedPickups,
                             ItemType type, const nlohmann::json& config, const std::optional<Xyz>& position,
                             std::string_view idPart) {
  // The id is the type name, "/" and idPart; for a bubble with idPart "3", it is "bubble/3".
  LiveItem item = itemFromJsonConfig(std::string(nameOf(type)) + "/" + std::string(idPart), type, config,
                                     collectedPickups);
  return addItemToRoom(room, std::move(item), position);
}

}  // namespace twinnel::world
