/*
 * Drives the run entry point with argument lists and captures its exit status, standard output and
 * standard error in string streams. It covers the version, the help text, an unknown option, a
 * headless run that never starts SDL video, and a start-up failure from an asset table without the
 * built-in campaign. A direct headless loop run checks the clock kept for a fixed frame count.
 */
#include "host/run.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "four_room_campaign.h"
#include "host/asset_table.h"
#include "host/headless_loop.h"

namespace twinnel::host {
namespace {

using testing::PackedAssetsFixture;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome runWith(std::vector<std::string_view> arguments, std::span<const PackedAsset> assets) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = run(arguments, assets, out, err);
  return {status, out.str(), err.str()};
}

TEST(Run, PrintsTheVersion) {
  const Outcome outcome = runWith({"--version"}, testing::fourRoomCampaignAssets().packed());
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, "twinnel 27.0.0\n");
  EXPECT_EQ(outcome.err, "");
}

TEST(Run, PrintsTheOptions) {
  const Outcome outcome = runWith({"--help"}, testing::fourRoomCampaignAssets().packed());
  EXPECT_EQ(outcome.status, 0);
  // rfind with a start position of 0 only matches at the front, so this checks that the output
  // begins with the usage line.
  EXPECT_EQ(outcome.out.rfind("usage: twinnel", 0), 0u);
}

TEST(Run, AnswersAnUnknownOptionWithTheUsageAndStatus2) {
  const Outcome outcome = runWith({"--warp"}, testing::fourRoomCampaignAssets().packed());
  EXPECT_EQ(outcome.status, kUsageExitStatus);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err.rfind("twinnel: unknown option \"--warp\"\n\nusage: twinnel", 0), 0u)
      << outcome.err;
}

TEST(Run, RunsHeadlessWithoutStartingVideo) {
  const Outcome outcome = runWith({"--headless", "--frames", "10"}, testing::fourRoomCampaignAssets().packed());
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  // SDL_WasInit returns 0 for a subsystem that was never initialised.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(Run, FailsContextCreationWithoutTheBuiltInCampaign) {
  const PackedAssetsFixture noCampaign({{"/assets/other.json", "{}"}});
  const Outcome outcome = runWith({"--headless", "--frames", "1"}, noCampaign.packed());
  // The message chains the failing stages, from context creation down to the missing campaign
  // path.
  EXPECT_EQ(outcome.status, kStartUpFailureExitStatus);
  EXPECT_EQ(outcome.err,
            "twinnel: context creation failed: the asset table is unusable: the built-in "
            "campaign /assets/campaign.columnar is missing\n");
}

TEST(HeadlessLoop, RunsTheRequestedFramesAt60Hz) {
  LaunchOptions options;
  options.headless = true;
  options.frames = 60;
  const HeadlessOutcome outcome = runHeadless(options, AssetTable(testing::fourRoomCampaignAssets().packed()));
  EXPECT_EQ(outcome.frames, 60);
  // 60 frames at 60 Hz make a clock of exactly 1000 ms.
  EXPECT_DOUBLE_EQ(outcome.clockMs, 1000.0);
}

}  // namespace
}  // namespace twinnel::host
