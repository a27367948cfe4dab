#pragma once

#include <nlohmann/json.hpp>

#include "world/catalogue/item_type.h"
#include "world/room/item_payloads.h"

// The payload of a live item in a save: its state fields merge into the item's `state`, the
// builder's additions to the configuration into its `config`.

namespace twinnel::world {

void writePayload(const ItemPayload& payload, nlohmann::json& state, nlohmann::json& config);

// The payload of the item's type, from the fields of `state` and `config` it owns.
ItemPayload readPayload(ItemType type, const nlohmann::json& state, const nlohmann::json& config);

// Takes out of `config` the fields the payload owns, leaving the description's configuration.
void erasePayloadConfigFields(const ItemPayload& payload, nlohmann::json& config);

}  // namespace twinnel::world
