/*
 * Reads and writes one item entry of a room. The type and position are required, and the config is
 * optional and decoded for that type by configFromJson; writing always emits all three keys.
 */
#include "world/catalogue/item_description.h"

#include "world/catalogue/config_json.h"
#include "world/catalogue/json_codec.h"

namespace twinnel::world {

namespace {

template <typename T>
T readRequired(const nlohmann::json& item, std::string_view name, const JsonPath& path) {
  // A missing key is checked against the item's path, and a bad value against the field's own
  // path.
  return Codec<T>::read(requiredField(item, path, name), path.field(name));
}

}  // namespace

ItemDescription itemDescriptionFromJson(const nlohmann::json& item) {
  const JsonPath root{"item", nullptr, " description"};
  requireObject(item, root);
  const auto type = readRequired<ItemType>(item, "type", root);
  const auto position = readRequired<Xyz>(item, "position", root);
  const nlohmann::json* config = findField(item, "config");
  // The type is read before the config because it chooses the config reader; an absent config is
  // read as an empty object, so every field takes its default.
  return {type, position, configFromJson(type, config ? *config : nlohmann::json::object())};
}

nlohmann::json toJson(const ItemDescription& item) {
  return {{"config", toJson(item.config)},
          {"position", Codec<Xyz>::write(item.position)},
          {"type", nameOf(item.type)}};
}

}  // namespace twinnel::world
