#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/launch_options.h"
#include "world/error.h"

namespace twinnel::host {

// What the command line asks for: play (with its options), or print something and leave.
enum class CommandLineRequest { run, showVersion, showHelp };

struct CommandLine {
  CommandLineRequest request = CommandLineRequest::run;
  LaunchOptions launch;
};

// A command line the game does not understand; the program answers with its usage.
class UsageError : public Error {
 public:
  using Error::Error;
};

// Parses the arguments after the program name; throws UsageError.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

// The usage line and one line per option.
std::string usageText();

// The line --version prints.
std::string versionLine();

}  // namespace twinnel::host
