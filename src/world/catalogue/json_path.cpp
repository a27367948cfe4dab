/*
 * Turns a JsonPath chain into the message that failAt throws, and renders values for such
 * messages.
 */
#include "world/catalogue/json_path.h"

#include <vector>

#include "world/error.h"

namespace twinnel::world {

namespace {

std::string describe(const JsonPath& path, std::string_view detail) {
  std::vector<const JsonPath*> links;
  // Collects links leaf first, so back() is the root, whose name and suffix open the message.
  for (const JsonPath* link = &path; link != nullptr; link = link->parent) links.push_back(link);
  const JsonPath& root = *links.back();
  std::string text = "invalid ";
  text.append(root.name).append(root.rootSuffix).append(":");
  std::string fieldPath;
  // Walks back from just below the root; links root, field items, element 2, field x give
  // "items[2].x".
  for (auto link = links.rbegin() + 1; link != links.rend(); ++link) {
    if ((*link)->index) {
      fieldPath.append("[").append(std::to_string(*(*link)->index)).append("]");
    } else {
      if (!fieldPath.empty()) fieldPath.append(".");
      fieldPath.append((*link)->name);
    }
  }
  // A root-only path yields just "invalid conveyor config: " followed by the detail.
  if (!fieldPath.empty()) text.append(" ").append(fieldPath);
  text.append(" ").append(detail);
  return text;
}

}  // namespace

void failAt(const JsonPath& path, std::string_view detail) { throw Error(describe(path, detail)); }

void failAt(const JsonPath& path, std::string_view detail, const std::exception& cause) {
  throw Error(describe(path, detail), cause);
}

std::string valueText(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace twinnel::world
