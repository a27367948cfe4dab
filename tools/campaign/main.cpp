// twinnel-campaign: converts and inspects campaign files for campaign authors.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "world/error.h"

namespace {

using twinnel::campaign_tool::Command;

// The parsed command line: the chosen table entry, its operands in order, and the --output path if
// one was given.
struct Invocation {
  const Command* command = nullptr;
  std::vector<std::string> operands;
  std::optional<std::string> output;
};

void printHelp(std::ostream& out) {
  out << "usage: twinnel-campaign COMMAND OPERANDS... [--output F]\n"
         "FILE may be - for standard input; without --output the result goes to standard output.\n\n";
  for (const Command& command : twinnel::campaign_tool::commands()) out << "  " << command.usage << "\n";
}

// The first argument names the command. For example, "encode in.json --output out.json" gives
// operands {"in.json"} and output "out.json".
Invocation parseArguments(const std::vector<std::string>& arguments) {
  if (arguments.empty()) throw twinnel::Error("no command given; see --help");
  const auto commands = twinnel::campaign_tool::commands();
  const auto found = std::ranges::find(commands, arguments[0], &Command::name);
  if (found == commands.end()) throw twinnel::Error("unknown command: " + arguments[0]);

  Invocation invocation{&*found, {}, {}};
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    // --output is taken as an option only when the command accepts it and a value follows.
    // Otherwise it falls through and fails as an unknown option.
    if (arguments[i] == "--output" && found->takesOutputFile && i + 1 < arguments.size()) {
      invocation.output = arguments[++i];
    } else if (arguments[i].starts_with("--")) {
      throw twinnel::Error("unknown option for " + arguments[0] + ": " + arguments[i]);
    } else {
      invocation.operands.push_back(arguments[i]);
    }
  }
  // The operand count must match exactly.
  if (invocation.operands.size() != found->operandCount) throw twinnel::Error("usage: " + std::string(found->usage));
  return invocation;
}

void writeOutput(const std::optional<std::string>& path, const std::string& text) {
  if (!path) {
    std::cout << text;
    return;
  }
  std::ofstream file(*path, std::ios::binary);
  // Binary mode writes the text byte for byte, and a failed open or write throws.
  if (!file.write(text.data(), static_cast<std::streamsize>(text.size()))) throw twinnel::Error("cannot write " + *path);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // --help anywhere on the line wins, even next to an unknown command, and exits 0.
  if (std::ranges::find(arguments, "--help") != arguments.end()) {
    printHelp(std::cout);
    return 0;
  }
  try {
    const Invocation invocation = parseArguments(arguments);
    const twinnel::campaign_tool::Outcome outcome = invocation.command->run(invocation.operands);
    writeOutput(invocation.output, outcome.text);
    // The command's own status is returned, for example 1 when validate finds problems.
    return outcome.exitStatus;
  } catch (const std::exception& error) {
    // Parse errors and command errors alike print their whole chain and exit 1.
    std::cerr << "twinnel-campaign: " << twinnel::renderErrorChain(error) << "\n";
    return 1;
  }
}
