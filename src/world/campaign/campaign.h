#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "world/campaign/campaign_locator.h"
#include "world/campaign/natural_order.h"

namespace twinnel::world {

// Room descriptions stay in their canonical JSON form (nlohmann objects keep their fields sorted
// by code unit at every depth); the catalogue makes typed records from them when a room is built.
using RoomMap = std::map<std::string, nlohmann::json, NaturalLess>;

// Present only on campaigns fetched from the online service.
struct CampaignMeta {
  bool published = false;
  friend bool operator==(const CampaignMeta&, const CampaignMeta&) = default;
};

void to_json(nlohmann::json& json, const CampaignMeta& meta);

struct Campaign {
  CampaignLocator locator;
  RoomMap rooms;
  std::optional<CampaignMeta> meta;
  // Every other top-level field of the file, kept as it is.
  nlohmann::json otherFields = nlohmann::json::object();
  friend bool operator==(const Campaign&, const Campaign&) = default;
};

// The plain form: top-level fields sorted by name, rooms in natural order of their ids.
nlohmann::ordered_json campaignToJson(const Campaign& campaign);

// The canonical text of the plain form; `indent` as for nlohmann's dump (-1 for compact).
std::string campaignToText(const Campaign& campaign, int indent = -1);

// Reads the plain form, in which every room is already written out as an object. Refuses what
// the columnar form could not carry (checkRoomRecord), so that the two forms always agree.
Campaign campaignFromJson(nlohmann::json plain);

// A campaign with no rooms yet from the top-level fields that both forms share, once the caller
// has taken out the fields it reads itself: `locator` (required), `meta` (optional) and the rest.
// A locator or meta with fields of its own, or a field that names the columnar encoding, is
// refused rather than dropped.
Campaign campaignFromTopLevelFields(nlohmann::json::object_t fields);

// Fails naming the field when a campaign's other top-level fields hold one that names the
// columnar encoding: neither form could carry it.
void checkOtherFields(const nlohmann::json& otherFields);

}  // namespace twinnel::world
