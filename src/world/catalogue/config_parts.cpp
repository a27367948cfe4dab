/*
 * Matches a modification against an item: the type must equal expectType; then an absent target
 * list accepts any id, and otherwise the id must be listed.
 */
#include "world/catalogue/config_parts.h"

#include <algorithm>

namespace twinnel::world {

bool actsOn(const Modification& modification, ItemType type, std::string_view jsonItemId) {
  if (type != modification.expectType) return false;
  if (!modification.targets) return true;
  return std::ranges::find(*modification.targets, jsonItemId) != modification.targets->end();
}

}  // namespace twinnel::world
