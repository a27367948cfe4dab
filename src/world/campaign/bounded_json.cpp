#include "world/campaign/bounded_json.h"

#include <string>

#include "world/error.h"

namespace twinnel::world {

namespace {

// Scans brackets outside strings before the parser sees the text, so a deeply nested value is
// never built. Malformed text is left for the parser to report.
void checkNestingDepth(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) {
        throw Error("JSON is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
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
