/*
 * Checks the two steps that build the crash report. First, caughtErrors flattens a chain of
 * wrapped Error objects into a list. Then errorReportText turns that list into the text the dialog
 * shows: the host facts, the campaign locator, and each caught error, innermost first, with
 * 48-underscore rules between the parts.
 */
#include <gtest/gtest.h>

#include "app/lifecycle/error_report.h"
#include "world/error.h"

// The report the error dialog shows and copies.

namespace twinnel::app {
namespace {

TEST(ErrorReport, ListsTheCaughtErrorsOutermostFirst) {
  // Three levels of nesting give three entries: the outermost message is at the front and the
  // deepest cause at the back.
  const Error error("error in loading game assets or state", Error("could not load campaign", Error("bad rooms")));
  const std::vector<actions::CaughtError> caught = caughtErrors(error);
  ASSERT_EQ(caught.size(), 3U);
  EXPECT_EQ(caught.front().message, "error in loading game assets or state");
  EXPECT_EQ(caught.back().message, "bad rooms");
}

TEST(ErrorReport, PutsTheInnermostErrorFirstWithCleanedStacks) {
  // The inner stack's leading spaces and blank line are expected to vanish, leaving "at room" and
  // "at tick" each on its own line.
  const std::vector<actions::CaughtError> caught{
      {"outer", ""}, {"inner", "TypeError: inner\n    at room (rooms.cpp:3)\n\n   at tick\n"}};
  const std::string report = errorReportText(caught, "desktop-host", "twinnel 27.0.0", world::originalCampaignLocator());
  const std::string rule(48, '_');
  EXPECT_EQ(report, "running as: desktop-host\nuser agent: twinnel 27.0.0\n" + rule +
                        "\nCampaign Locator: {\"userId\":\"@@original\",\"campaignName\":\"original\",\"version\":-1}\n" +
                        rule + "\ninner\nat room (rooms.cpp:3)\nat tick\n" + rule +
                        "\n⬆ ERROR        CAUGHT, WRAPPED, & RETHROWN ⬇\n" + rule + "\nouter\n" + rule +
                        "\nNo store actions were captured for this report.\n");
}

TEST(ErrorReport, SaysWhenNoGameWasLoaded) {
  // Passing std::nullopt in place of a campaign locator makes the report say that no game was
  // loaded.
  const std::string report = errorReportText({{"broken", ""}}, "desktop-host", "twinnel", std::nullopt);
  EXPECT_NE(report.find("\nNo game api loaded\n"), std::string::npos) << report;
}

}  // namespace
}  // namespace twinnel::app
