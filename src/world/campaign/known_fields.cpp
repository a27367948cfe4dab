/*
 * Refuses JSON object fields outside a given list, naming the first unknown field and the allowed
 * names in the error.
 */
#include "world/campaign/known_fields.h"

#include <algorithm>

#include "world/error.h"

namespace twinnel::world {

namespace {

// "a", "a and b", "a, b and c".
std::string fieldList(std::initializer_list<std::string_view> names) {
  std::string list;
  std::size_t written = 0;
  for (const std::string_view name : names) {
    // The separator before the last name is " and " and every earlier one ", ": with a, b, c, b
    // gets ", " and c gets " and ".
    if (written > 0) list += written + 1 == names.size() ? " and " : ", ";
    list += name;
    ++written;
  }
  return list;
}

}  // namespace

void requireKnownFields(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                        const std::string& what) {
  for (const auto& [name, value] : object.items()) {
    if (std::ranges::find(known, name) == known.end()) {
      throw Error(what + " has a field other than " + fieldList(known) + ": " + name);
    }
  }
}

}  // namespace twinnel::world
