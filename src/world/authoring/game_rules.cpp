/*
 * Rules that check the campaign against the game's own readers and builder. Each room's fields and
 * each item's description must parse, and every config field must be one that the catalogue reads.
 * Every room whose description reads must build, and no two described items may start overlapping
 * where each is solid for the other. A parse failure becomes a problem carrying its error chain
 * instead of stopping the check.
 */
#include <set>
#include <utility>

#include "world/authoring/validation_rules.h"
#include "world/catalogue/config_json.h"
#include "world/catalogue/item_description.h"
#include "world/catalogue/room_description.h"
#include "world/room/box_overlap.h"
#include "world/room/type_rules.h"

namespace twinnel::world {

namespace {

// Config fields the catalogue does not read: misspelt or meant for another type.
void checkConfigFieldsKnown(const std::string& roomId, const std::string& itemId, const nlohmann::json& item,
                            const ItemDescription& read, CampaignProblems& problems) {
  // The config the catalogue parsed, written back to JSON, gives the field names it reads; any
  // source field name that is not among them is reported.
  const nlohmann::json known = toJson(read.config);
  const nlohmann::json config = item.value("config", nlohmann::json::object());
  for (const auto& [name, value] : config.items()) {
    if (!known.contains(name)) {
      problems.push_back({roomId, itemId, roomLabel(roomId) + itemLabel(item, itemId) + " has the config field \"" + name +
                                              "\", which a " + item.value("type", std::string()) + " does not have"});
    }
  }
}

// Structure the builder fits together by design: floors under doors, walls beside door frames.
bool isRoomStructure(ItemType type) {
  using enum ItemType;
  return type == wall || type == floor || type == doorFrame || type == doorLegs || type == blocker || type == portal;
}

bool blockEachOther(const LiveItem& a, const LiveItem& b) {
  // Both items must come from different described items, so pieces built from one description are
  // never compared with each other. Pairs where both items are structure are skipped, and each
  // item must be solid for the other before the boxes are tested.
  return a.jsonItemId && b.jsonItemId && *a.jsonItemId != *b.jsonItemId && !(isRoomStructure(a.type) && isRoomStructure(b.type)) &&
         isSolidFor(a, &b) && isSolidFor(b, &a) && boxesOverlap(a.box(), b.box());
}

// The description item a live item came from, as messages name it.
std::string describedLabel(const nlohmann::json& room, const std::string& jsonItemId) {
  const nlohmann::json& items = room.at("items");
  const auto item = items.find(jsonItemId);
  return item != items.end() ? itemLabel(*item, jsonItemId) : "\"" + jsonItemId + "\"";
}

}  // namespace

void checkDescriptionsValid(const CampaignUnderCheck& check, CampaignProblems& problems) {
  for (const auto& [roomId, room] : check.campaign().rooms) {
    nlohmann::json roomFields = room;
    // The items are emptied so that the room-level parse reports only room fields; each item is
    // parsed separately below and reported under its own id.
    roomFields["items"] = nlohmann::json::object();
    try {
      roomDescriptionFromJson(roomFields);
    } catch (const std::exception& failure) {
      problems.push_back({roomId, {}, roomLabel(roomId) + oneLineErrorChain(failure)});
    }
    for (const auto& [itemId, item] : room.at("items").items()) {
      try {
        checkConfigFieldsKnown(roomId, itemId, item, itemDescriptionFromJson(item), problems);
      } catch (const std::exception& failure) {
        problems.push_back({roomId, itemId, roomLabel(roomId) + itemLabel(item, itemId) + ": " + oneLineErrorChain(failure)});
      }
    }
  }
}

void checkRoomsBuild(const CampaignUnderCheck& check, CampaignProblems& problems) {
  for (const auto& [roomId, room] : check.campaign().rooms) {
    const BuiltRoomResult& built = check.built(roomId);
    // A room whose description failed to read is left to checkDescriptionsValid, so it is not
    // reported twice.
    if (built.describedWell && !built.live) {
      problems.push_back({roomId, {}, roomLabel(roomId) + "the room does not build: " + built.failure});
    }
  }
}

void checkNoStartingOverlaps(const CampaignUnderCheck& check, CampaignProblems& problems) {
  for (const auto& [roomId, room] : check.campaign().rooms) {
    const BuiltRoomResult& built = check.built(roomId);
    if (!built.live) continue;
    const LiveRoom& live = *built.live;
    const auto handles = live.itemsInOrder();
    // Live items built from the same two descriptions can overlap many times over; this set makes
    // each (a, b) pair of description ids reported once.
    std::set<std::pair<std::string, std::string>> reported;
    for (std::size_t i = 0; i < handles.size(); ++i) {
      const LiveItem& a = live.item(handles[i]);
      for (std::size_t j = i + 1; j < handles.size(); ++j) {
        const LiveItem& b = live.item(handles[j]);
        if (!blockEachOther(a, b) || !reported.emplace(*a.jsonItemId, *b.jsonItemId).second) continue;
        problems.push_back({roomId, *a.jsonItemId, roomLabel(roomId) + describedLabel(room, *a.jsonItemId) + " starts inside " +
                                                        describedLabel(room, *b.jsonItemId)});
      }
    }
  }
}

}  // namespace twinnel::world
