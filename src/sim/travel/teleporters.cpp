/*
 * Recognises teleporters by their config variant and decides whether one is active now. A
 * teleporter with no gate always is. A gated one is active only when the game in play holds a
 * truthy value at the gate's dotted path.
 */
#include "sim/travel/teleporters.h"

#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "world/catalogue/named_enum.h"

namespace twinnel::sim {

namespace {

constexpr std::string_view kLiberationPath = "planetsLiberated.";

// JSON truthiness: false, 0, the empty string and null are false; arrays and objects, even empty
// ones, are true.
bool truthy(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  if (value.is_string()) return !value.get_ref<const std::string&>().empty();
  return !value.is_null();
}

// Liberation, the only gate the campaign uses, is read directly; any other path goes through
// the record's saved form.
bool storeValueIsTrue(const world::GameInPlay& record, std::string_view path) {
  if (path.starts_with(kLiberationPath)) {
    const auto planet = world::parseName<world::Planet>(path.substr(kLiberationPath.size()));
    // A planet name that does not parse falls through to the generic lookup below.
    if (planet) {
      const auto found = record.planetsLiberated.find(*planet);
      return found != record.planetsLiberated.end() && found->second;
    }
  }
  const nlohmann::json saved = world::toJson(record);
  const nlohmann::json* value = &saved;
  // Example: the path "a.b" looks up key a, then key b inside it; a missing key or a value that is
  // not an object along the way ends in null.
  for (std::string_view rest = path; value != nullptr;) {
    const std::size_t dot = rest.find('.');
    const std::string key(rest.substr(0, dot));
    value = value->is_object() && value->contains(key) ? &value->at(key) : nullptr;
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  return value != nullptr && truthy(*value);
}

}  // namespace

const world::TeleporterConfig* teleporterConfigOf(const world::LiveItem& item) {
  // The portable config is tried first and is returned through its TeleporterConfig base.
  if (const auto* portable = std::get_if<world::PortableTeleporterConfig>(&item.config)) return portable;
  return std::get_if<world::TeleporterConfig>(&item.config);
}

bool isActiveTeleporter(const world::LiveItem& item, const world::GameInPlay* gameInPlay) {
  const world::TeleporterConfig* config = teleporterConfigOf(item);
  if (config == nullptr) return false;
  // A teleporter without a gate is active even when there is no game in play.
  if (!config->activatedOnStoreValue) return true;
  return gameInPlay != nullptr && storeValueIsTrue(*gameInPlay, *config->activatedOnStoreValue);
}

}  // namespace twinnel::sim
