/*
 * Writes an id set as an object mapping each member to true, and reads it back. Each value is read
 * through the bool codec at its own key's path, and only keys read as true are kept.
 */
#include "world/game/id_set.h"

#include "world/catalogue/json_codec.h"

namespace twinnel::world {

nlohmann::json toJson(const IdSet& ids) {
  nlohmann::json object = nlohmann::json::object();
  for (const std::string& id : ids) object[id] = true;
  return object;
}

IdSet idSetFromJson(const nlohmann::json& json, const JsonPath& path) {
  requireObject(json, path);
  IdSet ids;
  for (const auto& [id, member] : json.items()) {
    if (Codec<bool>::read(member, path.field(id))) ids.insert(id);
  }
  return ids;
}

}  // namespace twinnel::world
