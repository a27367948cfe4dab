/*
 * Turns the written text of a campaign into a Campaign. Surrounding white space is trimmed first.
 * Text that starts with a brace is parsed as bounded JSON, and any other text is read as the
 * compressed transport form. The resulting object goes to the columnar decoder when it names an
 * encoding, and to the plain reader otherwise.
 */
#include "world/campaign/campaign_forms.h"

#include "world/campaign/bounded_json.h"
#include "world/campaign/columnar.h"
#include "world/campaign/transport.h"

namespace twinnel::world {

std::string_view withoutSurroundingSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // This cannot be npos, because first already found a non-space character; "  a b \n" gives "a
  // b".
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

Campaign campaignFromObject(nlohmann::json object) {
  return isColumnar(object) ? decodeColumnar(std::move(object)) : campaignFromJson(std::move(object));
}

Campaign campaignFromText(std::string_view text) {
  const std::string_view written = withoutSurroundingSpace(text);
  return campaignFromObject(written.starts_with('{') ? parseUntrustedJson(written) : decompressObject(written));
}

}  // namespace twinnel::world
