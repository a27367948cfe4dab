/*
 * Runs validateCampaign over fixture source trees, each folder built to break one rule, and
 * compares the whole list of problems, count and order included. Expected file names are written
 * relative to the fixture and widened to full paths before the comparison. Two more tests check
 * that locatedProblemText puts a path and line in front of a problem's text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "authoring_fixtures.h"
#include "world/authoring/campaign_validation.h"
#include "world/authoring/room_source_tree.h"

namespace twinnel::world {
namespace {

using authoring_fixtures::sourceTreePath;

// Each expected problem lists a room, an item, the text and, in some cases, a file; an empty field
// means none.
struct ValidationCase {
  std::string fixture;
  std::vector<CampaignProblem> problems;  // a file named is relative to the fixture's folder
};

// Reading the tree must raise no problems of its own, so any problem found comes from validation.
std::vector<CampaignProblem> fixtureProblems(const std::string& fixture) {
  const RoomSourceTree tree = readRoomSourceTree(sourceTreePath(fixture));
  EXPECT_EQ(tree.problems, std::vector<std::string>{});
  return validateCampaign(tree.rooms);
}

class CampaignValidationRules : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(CampaignValidationRules, ReportTheRoomAndItemAtFault) {
  std::vector<CampaignProblem> expected = GetParam().problems;
  for (CampaignProblem& problem : expected) {
    // Only problems that name a file get the fixture's path. An empty file stays empty, to match
    // what validation reports.
    if (!problem.file.empty()) problem.file = sourceTreePath(GetParam().fixture) + "/" + problem.file;
  }
  // Comparing vectors fails on any extra, missing or reordered problem.
  EXPECT_EQ(fixtureProblems(GetParam().fixture), expected);
}

// Each case is named after its fixture folder. In crown_out_of_reach, each unreachable thing is
// reported once for zozo's start and once for viroz's.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CampaignValidationRules,
    ::testing::Values(
        ValidationCase{"valid", {}},
        ValidationCase{"id_not_file_name",
                       {{"beta", "", "room \"beta\": the id must be the file's name, but the file is betta.room", "betta.room"}}},
        ValidationCase{"second_zozo",
                       {{"beta", "zozo2", "room \"beta\": player \"zozo2\" is a second player \"zozo\"; the first is in room \"alpha\""}}},
        ValidationCase{"no_viroz", {{"", "", "the campaign has no player \"viroz\""}}},
        ValidationCase{"unknown_monster", {{"beta", "m1", "room \"beta\": monster \"m1\": unknown monster type"}}},
        ValidationCase{"unknown_config_field",
                       {{"beta", "b1", "room \"beta\": block \"b1\" has the config field \"colour\", which a block does not have"}}},
        ValidationCase{"items_overlap", {{"beta", "b1", "room \"beta\": block \"b1\" starts inside monster \"m1\""}}},
        ValidationCase{"door_to_nowhere",
                       {{"alpha", "lost", "room \"alpha\": door \"lost\" leads to \"delta\", which does not exist"}}},
        ValidationCase{"no_door_back",
                       {{"alpha", "toGamma", "room \"alpha\": door \"toGamma\" leads to \"gamma\", which has no door back"},
                        {"gamma", "toBeta", "room \"gamma\": door \"toBeta\" leads to \"beta\", which has no door back"}}},
        ValidationCase{"switch_target_missing",
                       {{"beta", "s1", "room \"beta\": switch \"s1\" modifies \"b9\", which is not in the room"}}},
        ValidationCase{"joystick_target_missing",
                       {{"beta", "j1", "room \"beta\": joystick \"j1\" controls \"c9\", which is not in the room"}}},
        ValidationCase{"teleporter_arrival_missing",
                       {{"beta", "t1", "room \"beta\": teleporter \"t1\" arrives at \"t9\", which is not in room \"alpha\""}}},
        ValidationCase{"crown_out_of_reach",
                       {{"gamma", "", "room \"gamma\" cannot be reached from \"alpha\", where zozo starts"},
                        {"gamma", "", "room \"gamma\" cannot be reached from \"alpha\", where viroz starts"},
                        {"gamma", "crown",
                         "room \"gamma\": the crown pickup \"crown\" cannot be reached from \"alpha\", where zozo starts"},
                        {"gamma", "crown",
                         "room \"gamma\": the crown pickup \"crown\" cannot be reached from \"alpha\", where viroz starts"}}}),
    [](const ::testing::TestParamInfo<ValidationCase>& testCase) { return testCase.param.fixture; });

TEST(CampaignValidation, ASecondRoomOfOneIdPointsAtItsOwnFile) {
  const RoomSourceTree tree = readRoomSourceTree(sourceTreePath("room_id_twice"));
  const std::vector<CampaignProblem> problems = validateCampaign(tree.rooms);
  ASSERT_EQ(problems.size(), 1U);
  EXPECT_EQ(problems[0].text, "room \"beta\": the id is also the id of the room in " +
                                  sourceTreePath("room_id_twice") + "/a/beta.room");
  EXPECT_EQ(locatedProblemText(problems[0], tree.rooms),
            sourceTreePath("room_id_twice") + "/b/beta.room:1: " + problems[0].text);
}

TEST(CampaignValidation, ProblemsPointAtTheLineOfTheItemAtFault) {
  const RoomSourceTree tree = readRoomSourceTree(sourceTreePath("switch_target_missing"));
  const std::vector<CampaignProblem> problems = validateCampaign(tree.rooms);
  ASSERT_EQ(problems.size(), 1U);
  EXPECT_EQ(locatedProblemText(problems[0], tree.rooms),
            sourceTreePath("switch_target_missing") + "/beta.room:6: " + problems[0].text);
}

}  // namespace
}  // namespace twinnel::world
