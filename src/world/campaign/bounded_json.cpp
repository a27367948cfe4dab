#include "world/campaign/bounded_json.h"

#include <string>

#include "world/campaign/json_text_scanner.h"
#include "world/error.h"

namespace twinnel::world {

namespace {

// Scans brackets outside strings before the parser sees the text, so a deeply nested value is
// never built. Malformed text is left for the parser to report.
void checkNestingDepth(std::string_view text) {
  JsonTextScanner scanner;
  for (const char c : text) {
    scanner.take(c);
    if (scanner.depth() > static_cast<int>(kMaxJsonDepth)) {
      throw Error("JSON is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
  }
}

// Arrays and objects count one level each; a value within the limit is walked only as deep as it
// goes, so the recursion stays as shallow as the value.
bool nestsDeeperThan(const nlohmann::json& value, std::size_t levels) {
  if (!value.is_structured()) return false;
  if (levels == 0) return true;
  for (const nlohmann::json& element : value) {
    if (nestsDeeperThan(element, levels - 1)) return true;
  }
  return false;
}

}  // namespace

nlohmann::json parseUntrustedJson(std::string_view text) {
  checkNestingDepth(text);
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& cause) {
    throw Error("invalid JSON", cause);
  }
}

void checkCampaignValueDepth(const nlohmann::json& value, const std::string& what) {
  if (nestsDeeperThan(value, kMaxCampaignValueDepth)) {
    throw Error(what + " is nested deeper than " + std::to_string(kMaxCampaignValueDepth) + " levels");
  }
}

}  // namespace twinnel::world
