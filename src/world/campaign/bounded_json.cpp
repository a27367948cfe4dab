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

}  // namespace

nlohmann::json parseUntrustedJson(std::string_view text) {
  checkNestingDepth(text);
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& cause) {
    throw Error("invalid JSON", cause);
  }
}

}  // namespace twinnel::world
