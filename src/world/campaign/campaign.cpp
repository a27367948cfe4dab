/*
 * Reads and writes a campaign in its plain JSON form. campaignFromJson takes the rooms object out
 * first. It then hands the remaining top-level fields to campaignFromTopLevelFields, which reads
 * the locator and optional meta and keeps the rest, and finally converts each room. campaignToJson
 * rebuilds one object with the top-level fields sorted by name and the rooms in the RoomMap's
 * order.
 */
#include "world/campaign/campaign.h"

#include <utility>

#include "world/campaign/columnar_layout.h"
#include "world/campaign/known_fields.h"
#include "world/campaign/room_record.h"
#include "world/error.h"

namespace twinnel::world {

namespace {

CampaignMeta metaFromJson(const nlohmann::json& meta) {
  // A meta that is not an object fails with the same message as one without a boolean published.
  const auto published = meta.is_object() ? meta.find("published") : meta.end();
  if (published == meta.end() || !published->is_boolean()) {
    throw Error("campaign meta needs a boolean published");
  }
  requireKnownFields(meta, {"published"}, "campaign meta");
  return {published->get<bool>()};
}

nlohmann::ordered_json roomsToJson(const RoomMap& rooms) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // Inserted into an ordered object, the rooms keep the NaturalLess order in which the map holds
  // them.
  for (const auto& [id, room] : rooms) json[id] = nlohmann::ordered_json(room);
  return json;
}

}  // namespace

void to_json(nlohmann::json& json, const CampaignMeta& meta) { json = {{"published", meta.published}}; }

nlohmann::ordered_json campaignToJson(const Campaign& campaign) {
  // Gathered in a sorted object first so the top-level fields come out in code-unit order.
  nlohmann::json sortedFields = campaign.otherFields;
  // These are set after copying otherFields, so the locator and meta always come from the typed
  // members.
  sortedFields["locator"] = campaign.locator;
  if (campaign.meta) sortedFields["meta"] = *campaign.meta;
  // A null placeholder reserves the sorted position of rooms; the loop below puts the real rooms
  // object in that slot.
  sortedFields["rooms"] = nullptr;

  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (auto& [name, value] : sortedFields.items()) {
    json[name] = name == "rooms" ? roomsToJson(campaign.rooms) : nlohmann::ordered_json(value);
  }
  return json;
}

std::string campaignToText(const Campaign& campaign, int indent) { return campaignToJson(campaign).dump(indent); }

Campaign campaignFromTopLevelFields(nlohmann::json::object_t fields) {
  Campaign campaign;
  const auto locator = fields.find("locator");
  if (locator == fields.end()) throw Error("campaign has no locator");
  try {
    campaign.locator = locator->second.get<CampaignLocator>();
    requireKnownFields(locator->second, {"userId", "campaignName", "version"}, "campaign locator");
  } catch (const std::exception& cause) {
    throw Error("campaign locator is malformed", cause);
  }
  fields.erase(locator);
  if (const auto meta = fields.find("meta"); meta != fields.end()) {
    campaign.meta = metaFromJson(meta->second);
    fields.erase(meta);
  }
  campaign.otherFields = std::move(fields);
  // The check runs on the fields that remain once the locator and meta have been erased.
  checkOtherFields(campaign.otherFields);
  return campaign;
}

void checkOtherFields(const nlohmann::json& otherFields) {
  for (const auto& [name, value] : otherFields.items()) {
    if (isEncodingField(name)) throw Error("the campaign field " + name + " belongs to the columnar encoding");
  }
}

Campaign campaignFromJson(nlohmann::json plain) {
  if (!plain.is_object()) throw Error("campaign is not a JSON object");
  auto& fields = plain.get_ref<nlohmann::json::object_t&>();
  const auto rooms = fields.find("rooms");
  // The rooms are moved out and erased before the top-level fields are read, so that reader never
  // sees them among the other fields.
  if (rooms == fields.end() || !rooms->second.is_object()) throw Error("campaign has no rooms object");
  nlohmann::json::object_t roomObjects = std::move(rooms->second.get_ref<nlohmann::json::object_t&>());
  fields.erase(rooms);

  Campaign campaign = campaignFromTopLevelFields(std::move(fields));
  // Rooms are read only after the top-level fields have passed their checks.
  for (auto& [id, room] : roomObjects) campaign.rooms.emplace(id, roomRecordFromPlain(id, std::move(room)));
  return campaign;
}

}  // namespace twinnel::world
