/*
 * Builds a floating text through the generic JSON-config path with its lines and appearance time,
 * then sets it to expire one lifetime later; e.g. appearing at room time 5000 it expires at 8000.
 */
#include "world/build/floating_text.h"

#include <nlohmann/json.hpp>

#include "world/build/add_json_item.h"

namespace twinnel::world {

LiveItem floatingTextItem(std::string id, const std::vector<std::string>& lines, double roomTime) {
  const nlohmann::json config = {{"textLines", lines}, {"appearanceRoomTime", roomTime}};
  LiveItem text = itemFromJsonConfig(std::move(id), ItemType::floatingText, config, {});
  text.state.expires = roomTime + kFloatingTextLifetimeMs;
  return text;
}

}  // namespace twinnel::world
