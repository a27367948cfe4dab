#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "world/campaign/campaign.h"

namespace twinnel::world {

// A campaign object in either form: decoded when it is columnar, otherwise read as plain.
Campaign campaignFromObject(nlohmann::json object);

// A campaign in any of its written forms: JSON text (columnar or plain) when the text starts
// with "{", otherwise the compressed transport form, with any surrounding white space.
Campaign campaignFromText(std::string_view text);

// The text without leading and trailing white space, which no written form gives meaning to.
std::string_view withoutSurroundingSpace(std::string_view text);

}  // namespace twinnel::world
