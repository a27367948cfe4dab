/*
 * Runs a fixed list of campaign rules in order over one shared CampaignUnderCheck, each rule
 * adding to a single problem list. It also turns a problem into text prefixed with the location of
 * the room it points at.
 */
#include "world/authoring/campaign_validation.h"

#include <array>

#include "world/authoring/validation_rules.h"

namespace twinnel::world {

namespace {

using Rule = void (*)(const CampaignUnderCheck&, CampaignProblems&);

// Problems come out in the order of this list, rule by rule.
constexpr std::array<Rule, 12> kRules{
    checkRoomIdsMatchFileNames, checkRoomIdsUnique,        checkOnePlayerOfEach,       checkDescriptionsValid,
    checkRoomsBuild,            checkNoStartingOverlaps,   checkDoorDestinationsExist, checkDoorsLeadBack,
    checkModifiedTargetsExist,  checkTeleporterArrivalsExist, checkRoomsReachable,     checkCrownsReachable,
};

}  // namespace

std::vector<CampaignProblem> validateCampaign(const std::vector<CompiledRoom>& rooms) {
  const CampaignUnderCheck check(rooms);
  CampaignProblems problems;
  for (const Rule rule : kRules) rule(check, problems);
  return problems;
}

std::string locatedProblemText(const CampaignProblem& problem, const std::vector<CompiledRoom>& rooms) {
  for (const CompiledRoom& room : rooms) {
    // A problem that names a file is matched by that file, which matters when two files share a
    // room id; otherwise the first room of that id is used, and a problem with an empty room gets
    // no location.
    const bool atFault = problem.file.empty() ? room.id() == problem.room : room.file == problem.file;
    if (!problem.room.empty() && atFault) return room.at(problem.item) + problem.text;
  }
  return problem.text;
}

}  // namespace twinnel::world
