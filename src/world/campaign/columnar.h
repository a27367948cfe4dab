#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "world/campaign/campaign.h"

namespace twinnel::world {

inline constexpr std::string_view kColumnarEncoding = "col1";

// The absent marker this program writes unless a value of the campaign is that very text;
// decoding takes whatever marker the file names.
inline constexpr std::string_view kAbsentMarker = "!@";

// True when the object names an encoding; otherwise it is a campaign in plain form.
bool isColumnar(const nlohmann::json& object);

// Decodes a "col1" file. Fails with "unknown columnar encoding version: " and the name for any
// other encoding, and with "invalid columnar campaign" (the reason as its cause) for a file whose
// structure is wrong or that holds what the plain form could not carry. Pass the value as an
// rvalue: its elements are moved into the rooms.
Campaign decodeColumnar(nlohmann::json encoded);

// The "col1" form of a plain campaign, with absent marker kAbsentMarker or, when a value is that
// text, a longer one that no value is. Only ids that decoding would not generate are stored, so
// decodeColumnar(encodeColumnar(c)) == c. Fails, naming what is wrong, for a campaign that holds
// what neither form may carry (checkRoomRecord, checkOtherFields).
nlohmann::json encodeColumnar(const Campaign& campaign);

}  // namespace twinnel::world
