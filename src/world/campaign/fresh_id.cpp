#include "world/campaign/fresh_id.h"

#include <algorithm>
#include <array>
#include <utility>

namespace twinnel::world {

namespace {

// Sorted by type, for binary search.
constexpr std::array<std::pair<std::string_view, std::string_view>, 41> kShortIdPrefixes{{
    {"ball", "bl"},           {"barrier", "br"},        {"block", "b"},           {"blocker", "bl"},
    {"bubbles", "bb"},        {"button", "bu"},         {"charles", "ch"},        {"conveyor", "co"},
    {"deadlyBlock", "db"},    {"door", "d"},            {"doorFrame", "df"},      {"doorLegs", "dl"},
    {"emitter", "e"},         {"firedDoughnut", "fd"},  {"floatingText", "ft"},   {"floor", "f"},
    {"hushPuppy", "h"},       {"joystick", "j"},        {"lamp", "la"},           {"lift", "l"},
    {"lightBeam", "lb"},      {"mirror", "mr"},         {"monster", "m"},         {"moveableDeadly", "md"},
    {"movingPlatform", "mp"}, {"outOfBounds", "oo"},    {"particle", "pa"},       {"pickup", "pi"},
    {"player", "pl"},         {"portableBlock", "pr"},  {"portableTeleporter", "pt"}, {"portal", "po"},
    {"pushableBlock", "pu"},  {"sceneryCrown", "sc"},   {"sceneryPlayer", "sp"},  {"slidingBlock", "sb"},
    {"slidingDeadly", "sd"},  {"soundEffect", "se"},    {"spikes", "sk"},         {"spring", "sg"},
    {"stopAutowalk", "sa"},
}};

static_assert(std::ranges::is_sorted(kShortIdPrefixes, {}, &std::pair<std::string_view, std::string_view>::first));

}  // namespace

std::optional<std::string_view> shortIdPrefix(std::string_view type) {
  const auto found = std::ranges::lower_bound(kShortIdPrefixes, type, {}, &std::pair<std::string_view, std::string_view>::first);
  if (found == kShortIdPrefixes.end() || found->first != type) return std::nullopt;
  return found->second;
}

}  // namespace twinnel::world
