#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace twinnel::world {

// Far deeper than any room description needs, and shallow enough that the recursive parts of
// the JSON library (dump, copy, comparison) stay well inside the stack.
inline constexpr std::size_t kMaxJsonDepth = 256;

// How deep a room field or configuration value of a campaign may nest arrays and objects, so
// that whichever form carries it is read back within kMaxJsonDepth: the deepest either form
// writes a value is six levels down (the plain form's file, rooms, room, items, item, config).
inline constexpr std::size_t kMaxCampaignValueDepth = kMaxJsonDepth - 6;

// Parses UTF-8 JSON text that may come from outside the program. Text nested deeper than
// kMaxJsonDepth, invalid UTF-8 and malformed JSON fail with a twinnel::Error.
nlohmann::json parseUntrustedJson(std::string_view text);

// Fails with a twinnel::Error naming `what` when the value nests deeper than
// kMaxCampaignValueDepth.
void checkCampaignValueDepth(const nlohmann::json& value, const std::string& what);

}  // namespace twinnel::world
