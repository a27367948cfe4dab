// Feeds arbitrary text to the campaign readers the way downloads reach them: as JSON text or as
// the compressed transport form, then through decoding and the clean-up. Any failure must be a
// twinnel::Error; a campaign that decodes must survive an encode and decode unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "world/campaign/campaign_forms.h"
#include "world/campaign/cleanup.h"
#include "world/campaign/columnar.h"
#include "world/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    twinnel::world::Campaign campaign = twinnel::world::campaignFromText(text);
    if (twinnel::world::decodeColumnar(twinnel::world::encodeColumnar(campaign)) != campaign) std::abort();
    twinnel::world::cleanUpDownloadedCampaign(campaign);
  } catch (const twinnel::Error&) {
    // Refusing bad input is the expected outcome.
  }
  return 0;
}
