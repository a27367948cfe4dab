#pragma once

#include <span>
#include <string>
#include <string_view>

namespace twinnel::campaign_tool {

// What a command prints, and the exit status: non-zero when it found the campaign wanting.
struct Outcome {
  std::string text;
  int exitStatus = 0;
};

// One subcommand. Its operands are files (- for standard input) or folders, as its usage says.
// Failures throw twinnel::Error.
struct Command {
  std::string_view name;
  std::string_view usage;
  std::size_t operandCount;
  bool takesOutputFile;
  Outcome (*run)(std::span<const std::string> operands);
};

std::span<const Command> commands();

// The text of a file, or of standard input for "-".
std::string readInput(const std::string& path);

// The commands that read room sources.
Outcome buildCampaign(std::span<const std::string> operands);
Outcome validateRoomSources(std::span<const std::string> operands);
Outcome campaignStatistics(std::span<const std::string> operands);

}  // namespace twinnel::campaign_tool
