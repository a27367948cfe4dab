#include "world/campaign/campaign_forms.h"

#include "world/campaign/bounded_json.h"
#include "world/campaign/columnar.h"
#include "world/campaign/transport.h"

namespace twinnel::world {

namespace {

bool looksLikeJsonObject(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '{';
}

}  // namespace

Campaign campaignFromObject(nlohmann::json object) {
  return isColumnar(object) ? decodeColumnar(std::move(object)) : campaignFromJson(std::move(object));
}

Campaign campaignFromText(std::string_view text) {
  return campaignFromObject(looksLikeJsonObject(text) ? parseUntrustedJson(text) : decompressObject(text));
}

}  // namespace twinnel::world
