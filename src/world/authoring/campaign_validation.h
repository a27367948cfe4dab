#pragma once

#include <string>
#include <utility>
#include <vector>

#include "world/authoring/room_compile.h"

namespace twinnel::world {

struct CampaignProblem {
  CampaignProblem(std::string atRoom, std::string atItem, std::string message, std::string inFile = {})
      : room(std::move(atRoom)), item(std::move(atItem)), text(std::move(message)), file(std::move(inFile)) {}

  std::string room;  // empty for a problem of the campaign as a whole
  std::string item;  // empty when no one item is at fault
  std::string text;  // plain and whole: names the room and the item
  // The source file at fault, when the room id does not tell which (two files of one id).
  std::string file;
  friend bool operator==(const CampaignProblem&, const CampaignProblem&) = default;
};

// Everything wrong with a campaign made of these rooms (two of which may share an id), rule by
// rule: configurations the game would refuse or rooms it cannot build, doors without a way
// back, rooms or crowns out of reach of either character's start, dangling ids, items that start
// inside one another, and the players.
std::vector<CampaignProblem> validateCampaign(const std::vector<CompiledRoom>& rooms);

// The problem's text after the file and line it points at, when a room of that id has one.
std::string locatedProblemText(const CampaignProblem& problem, const std::vector<CompiledRoom>& rooms);

}  // namespace twinnel::world
