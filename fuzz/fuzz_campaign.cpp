// Feeds arbitrary text to the campaign readers the way downloads reach them: as JSON text or as
// the compressed transport form, then through decoding and the clean-up. Any failure to read
// must be a twinnel::Error. A campaign that reads must read back from each written form, plain
// and columnar, to the letter: as read, and as cleaned up, which is how the game caches it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "finding.h"
#include "world/campaign/campaign_forms.h"
#include "world/campaign/cleanup.h"
#include "world/campaign/columnar.h"
#include "world/error.h"

namespace {

using twinnel::world::Campaign;

void requireReadsBack(const std::string& written, const std::string& plainText, const char* form) {
  try {
    if (twinnel::world::campaignToText(twinnel::world::campaignFromText(written)) != plainText) {
      reportFinding(std::string("the ") + form + " form reads back as another campaign");
    }
  } catch (const twinnel::Error& error) {
    reportFinding(std::string("the ") + form + " form does not read back:\n" + twinnel::renderErrorChain(error));
  }
}

void requireWrittenFormsReadBack(const Campaign& campaign) {
  const std::string plainText = twinnel::world::campaignToText(campaign);
  requireReadsBack(plainText, plainText, "plain");
  try {
    requireReadsBack(twinnel::world::encodeColumnar(campaign).dump(), plainText, "columnar");
  } catch (const twinnel::Error& error) {
    reportFinding("a campaign that reads cannot be encoded:\n" + twinnel::renderErrorChain(error));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Campaign campaign;
  try {
    campaign = twinnel::world::campaignFromText(text);
  } catch (const twinnel::Error&) {
    return 0;  // Refusing bad input is the expected outcome.
  }
  requireWrittenFormsReadBack(campaign);
  try {
    twinnel::world::cleanUpDownloadedCampaign(campaign);
  } catch (const twinnel::Error&) {
    return 0;  // So is refusing a download that cannot be cleaned up.
  }
  requireWrittenFormsReadBack(campaign);
  return 0;
}
