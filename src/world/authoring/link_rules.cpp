/*
 * Rules about links between items by id. Doors must lead to an existing room, or to the final
 * exit, and that room must have a door back. Switches, buttons, timers and joysticks must name
 * targets in their own room, and teleporters must arrive at an item that exists. Each rule walks
 * the items of one type through forEachItemOfType and skips config values of the wrong JSON type.
 */
#include "world/authoring/validation_rules.h"
#include "world/catalogue/json_codec.h"

namespace twinnel::world {

namespace {

// Doors may lead to this id without any room of that id existing.
constexpr std::string_view kFinalExit = "$$final";

std::string textOr(const nlohmann::json* value, std::string fallback) {
  // A missing or non-text field yields the fallback, so a door without toRoom is checked as
  // leading to the empty id.
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::move(fallback);
}

bool hasItem(const nlohmann::json& room, const std::string& itemId) { return room.at("items").contains(itemId); }

// A door back: one leading to `fromRoom`, or the one `toDoor` names.
bool hasDoorBack(const nlohmann::json& destination, const std::string& fromRoom, const nlohmann::json* toDoor) {
  for (const auto& [id, item] : destination.at("items").items()) {
    if (item.value("type", std::string()) != "door") continue;
    if (textOr(configField(item, "toRoom"), {}) == fromRoom) return true;
    if (toDoor != nullptr && toDoor->is_string() && toDoor->get<std::string>() == id) return true;
  }
  return false;
}

// Calls `visit` with every id in the list, skipping anything that is not text.
template <typename Visit>
void forEachListedId(const nlohmann::json* list, Visit&& visit) {
  if (list == nullptr || !list->is_array()) return;
  for (const nlohmann::json& id : *list) {
    if (id.is_string()) visit(id.get<std::string>());
  }
}

void checkModificationTargets(const CampaignUnderCheck& check, std::string_view type, CampaignProblems& problems) {
  forEachItemOfType(check.campaign(), type, [&](const std::string& roomId, const std::string& itemId, const nlohmann::json& item) {
    const nlohmann::json* modifies = configField(item, "modifies");
    if (modifies == nullptr || !modifies->is_array()) return;
    // The room always exists, because the item was found by walking the campaign's rooms.
    const nlohmann::json& room = *check.room(roomId);
    for (const nlohmann::json& entry : *modifies) {
      // Entries that are not objects, and targets lists that are absent or are not arrays, are
      // skipped rather than reported.
      if (!entry.is_object()) continue;
      forEachListedId(findField(entry, "targets"), [&](const std::string& target) {
        if (!hasItem(room, target)) {
          problems.push_back({roomId, itemId, roomLabel(roomId) + itemLabel(item, itemId) + " modifies \"" + target +
                                                  "\", which is not in the room"});
        }
      });
    }
  });
}

void checkArrivals(const CampaignUnderCheck& check, std::string_view type, CampaignProblems& problems) {
  forEachItemOfType(check.campaign(), type, [&](const std::string& roomId, const std::string& itemId, const nlohmann::json& item) {
    const nlohmann::json* toItemId = configField(item, "toItemId");
    // Only teleporters that name a text arrival item are checked; one without toItemId passes.
    if (toItemId == nullptr || !toItemId->is_string()) return;
    // Without toRoom, the teleporter arrives in its own room, so the arrival item is looked up
    // there.
    const std::string destinationId = textOr(configField(item, "toRoom"), roomId);
    const nlohmann::json* destination = check.room(destinationId);
    const std::string what = roomLabel(roomId) + itemLabel(item, itemId);
    if (destination == nullptr) {
      problems.push_back({roomId, itemId, what + " leads to \"" + destinationId + "\", which does not exist"});
    } else if (!hasItem(*destination, toItemId->get<std::string>())) {
      problems.push_back({roomId, itemId, what + " arrives at " + toItemId->dump() + ", which is not in room \"" +
                                              destinationId + "\""});
    }
  });
}

}  // namespace

void checkDoorDestinationsExist(const CampaignUnderCheck& check, CampaignProblems& problems) {
  forEachItemOfType(check.campaign(), "door", [&](const std::string& roomId, const std::string& itemId, const nlohmann::json& item) {
    const std::string toRoom = textOr(configField(item, "toRoom"), {});
    // A missing toRoom reads as the empty id, so a door without one is reported as leading to ""
    // unless some room has that id.
    if (toRoom != kFinalExit && check.room(toRoom) == nullptr) {
      problems.push_back({roomId, itemId, roomLabel(roomId) + itemLabel(item, itemId) + " leads to \"" + toRoom +
                                              "\", which does not exist"});
    }
  });
}

void checkDoorsLeadBack(const CampaignUnderCheck& check, CampaignProblems& problems) {
  forEachItemOfType(check.campaign(), "door", [&](const std::string& roomId, const std::string& itemId, const nlohmann::json& item) {
    const std::string toRoom = textOr(configField(item, "toRoom"), {});
    const nlohmann::json* destination = check.room(toRoom);
    // Destinations that do not exist, the final exit among them, are left to
    // checkDoorDestinationsExist.
    if (destination != nullptr && !hasDoorBack(*destination, roomId, configField(item, "toDoor"))) {
      problems.push_back({roomId, itemId, roomLabel(roomId) + itemLabel(item, itemId) + " leads to \"" + toRoom +
                                              "\", which has no door back"});
    }
  });
}

void checkModifiedTargetsExist(const CampaignUnderCheck& check, CampaignProblems& problems) {
  for (const std::string_view type : {"switch", "button", "timer"}) checkModificationTargets(check, type, problems);
  forEachItemOfType(check.campaign(), "joystick", [&](const std::string& roomId, const std::string& itemId, const nlohmann::json& item) {
    forEachListedId(configField(item, "controls"), [&](const std::string& target) {
      // Joysticks list their targets directly in controls, not inside modifies entries.
      if (!hasItem(*check.room(roomId), target)) {
        problems.push_back({roomId, itemId, roomLabel(roomId) + itemLabel(item, itemId) + " controls \"" + target +
                                                "\", which is not in the room"});
      }
    });
  });
}

void checkTeleporterArrivalsExist(const CampaignUnderCheck& check, CampaignProblems& problems) {
  for (const std::string_view type : {"teleporter", "portableTeleporter"}) checkArrivals(check, type, problems);
}

}  // namespace twinnel::world
