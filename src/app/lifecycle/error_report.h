#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/store/actions.h"
#include "world/campaign/campaign_locator.h"

namespace twinnel::app {

// The error first, then each of its causes in turn.
std::vector<actions::CaughtError> caughtErrors(const std::exception& error);

// The text the error dialog shows and copies: where the game runs, the campaign, and the
// errors innermost first, each followed by its stack.
std::string errorReportText(const std::vector<actions::CaughtError>& errors, std::string_view deployment,
                            std::string_view userAgent, const std::optional<world::CampaignLocator>& gameCampaign);

}  // namespace twinnel::app
