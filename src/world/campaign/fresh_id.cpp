/*
 * Hands out short item ids made of a per-type prefix and a counter. shortIdPrefix finds a type's
 * prefix by binary search in a sorted table, and numberedId spells prefix plus number. FreshIds
 * asks an isTaken callback about numbers in rising order and keeps a set of numbers freed below
 * its scan point. That way next returns the lowest number the pass has not used without rescanning
 * from zero.
 */
#include "world/campaign/fresh_id.h"

#include <algorithm>
#include <array>
#include <charconv>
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
  // lower_bound gives the first entry not before type, so it counts only on an exact match: "bloc"
  // lands on "block" but does not equal it and yields nothing.
  const auto found = std::ranges::lower_bound(kShortIdPrefixes, type, {}, &std::pair<std::string_view, std::string_view>::first);
  if (found == kShortIdPrefixes.end() || found->first != type) return std::nullopt;
  return found->second;
}

std::string numberedId(std::string_view prefix, std::uint64_t number) {
  std::string id(prefix);
  // Number 0 gets no digits, so the first id of a sequence is the bare prefix.
  if (number > 0) id += std::to_string(number);
  return id;
}

FreshIds::FreshIds(std::string_view prefix, std::function<bool(const std::string&)> isTaken)
    : prefix_(prefix), isTaken_(std::move(isTaken)) {}

std::string FreshIds::next() {
  // Every freed number lies below scanFrom_, so the smallest one comes before anything the scan
  // could still give, in the same order freshItemId would produce.
  if (!freed_.empty()) return numberedId(prefix_, freed_.extract(freed_.begin()).value());
  while (isTaken_(numberedId(prefix_, scanFrom_))) ++scanFrom_;
  return numberedId(prefix_, scanFrom_++);
}

void FreshIds::freed(std::string_view id) {
  if (!id.starts_with(prefix_)) return;
  const std::string_view digits = id.substr(prefix_.size());
  std::uint64_t number = 0;
  // Only the spellings numberedId gives: no sign, no leading zero.
  if (!digits.empty()) {
    // A leading zero is refused, so "b0" and "b01" are not read as 0 and 1, which numberedId never
    // spells that way; an empty tail stands for 0, the bare prefix.
    if (digits.front() < '1' || digits.front() > '9') return;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return;
  }
  // Numbers at or past scanFrom_ will be found free by the scan itself, so only those it already
  // passed need remembering.
  if (number < scanFrom_) freed_.insert(number);
}

}  // namespace twinnel::world
