#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace twinnel::campaign_tool {

// One subcommand: turns the input text into what it writes. Failures throw twinnel::Error.
struct Command {
  std::string_view name;
  std::string_view usage;
  bool takesOutputFile;
  std::string (*run)(std::string_view input);
};

std::span<const Command> commands();

}  // namespace twinnel::campaign_tool
