/*
 * Implements the three commands that read a folder of room sources through readRoomSourceTree.
 * build and validate both gather problemLines, which lists the tree's compile problems followed by
 * every broken campaign rule. Any line there means failure with exit status 1, and build writes
 * the columnar campaign only when there are none. stats accepts a folder or a campaign file,
 * always exits 0, and counts whatever rooms compiled.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "commands.h"
#include "world/authoring/campaign_validation.h"
#include "world/authoring/room_source_tree.h"
#include "world/campaign/campaign_forms.h"
#include "world/campaign/campaign_stats.h"
#include "world/campaign/columnar.h"
#include "world/error.h"

namespace twinnel::campaign_tool {

namespace {

// Every problem of the sources, one a line: files that do not compile, then the rules broken.
std::string problemLines(const world::RoomSourceTree& tree) {
  std::string lines;
  for (const std::string& problem : tree.problems) lines += problem + "\n";
  for (const world::CampaignProblem& problem : world::validateCampaign(tree.rooms)) {
    lines += world::locatedProblemText(problem, tree.rooms) + "\n";
  }
  return lines;
}

// Counts newlines, one for each problem line: 1 gives "1 problem", while 0 or 3 give "problems".
std::string problemCount(const std::string& lines) {
  const auto count = std::ranges::count(lines, '\n');
  return std::to_string(count) + (count == 1 ? " problem" : " problems");
}

// Binary mode with truncation, and a failed open or write throws.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  if (!file.write(text.data(), static_cast<std::streamsize>(text.size()))) throw Error("cannot write " + path);
}

// The map keeps names sorted, and an empty name prints as "(none)".
void appendCounts(std::string& text, std::string_view heading, const std::map<std::string, std::size_t>& counts) {
  text += std::string(heading) + ":\n";
  for (const auto& [name, count] : counts) text += "  " + (name.empty() ? std::string("(none)") : name) + " " + std::to_string(count) + "\n";
}

std::string statisticsText(const world::Campaign& campaign) {
  const world::CampaignStats counted = world::campaignStats(campaign);
  std::string text = "rooms " + std::to_string(campaign.rooms.size()) + "\n";
  appendCounts(text, "rooms per planet", counted.roomsPerPlanet);
  appendCounts(text, "items per type", counted.itemsPerType);
  appendCounts(text, "monsters per which", counted.monstersPerKind);
  appendCounts(text, "pick-ups per gives", counted.pickupsPerKind);
  text += "ids generated " + std::to_string(counted.generatedIds) + ", stored " + std::to_string(counted.storedIds) + "\n";
  return text;
}

}  // namespace

Outcome buildCampaign(std::span<const std::string> operands) {
  const world::RoomSourceTree tree = world::readRoomSourceTree(operands[0]);
  const std::string problems = problemLines(tree);
  if (!problems.empty()) {
    // With any problem the out-file is never opened, so an existing one stays untouched.
    return {problems + "not built: " + problemCount(problems) + " in " + operands[0] + "\n", 1};
  }
  // Reached only when validation passes; the columnar JSON is dumped with a final newline.
  writeFile(operands[1], world::encodeColumnar(world::campaignFromRooms(tree.rooms)).dump() + "\n");
  return {"built " + operands[1] + " from " + std::to_string(tree.rooms.size()) + " rooms\n", 0};
}

Outcome validateRoomSources(std::span<const std::string> operands) {
  const world::RoomSourceTree tree = world::readRoomSourceTree(operands[0]);
  const std::string problems = problemLines(tree);
  if (!problems.empty()) return {problems + problemCount(problems) + "\n", 1};
  return {std::to_string(tree.rooms.size()) + " rooms, no problems\n", 0};
}

// Rooms still being written may not compile yet; the others are counted all the same.
Outcome campaignStatistics(std::span<const std::string> operands) {
  const std::string& source = operands[0];
  // Anything that is not a directory, "-" included, is read as campaign text through readInput.
  if (!std::filesystem::is_directory(source)) return {statisticsText(world::campaignFromText(readInput(source))), 0};
  const world::RoomSourceTree tree = world::readRoomSourceTree(source);
  std::string text = statisticsText(world::campaignFromRooms(tree.rooms));
  // Only the number of compile problems is reported, not their text, and the status stays 0.
  if (!tree.problems.empty()) text += "files that do not compile: " + std::to_string(tree.problems.size()) + " problems\n";
  return {text, 0};
}

}  // namespace twinnel::campaign_tool
