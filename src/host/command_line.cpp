/*
 * Turns the program's arguments into a CommandLine by looking each one up in a fixed table of
 * options. Each entry's apply function writes into the request or the launch options, and an entry
 * with a value name takes the following argument as its value. Checks of frame counts, window
 * sizes and setting overrides throw UsageError quoting the text that was refused. Once every
 * argument is read, a run request is checked for combinations that cannot work; help and version
 * requests skip that check. The same table prints the usage text, so an entry added there is both
 * accepted and listed.
 */
#include "host/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include <nlohmann/json.hpp>

#include "app/store/settings_record.h"
#include "host/game_window.h"

namespace twinnel::host {

namespace {

// One accepted option. Options with a valueName take the next argument as their value.
struct OptionDescription {
  // Matched whole and exactly, dashes included, so "--frames=10" or "--Frames" is an unknown
  // option.
  std::string_view name;
  // Empty for a flag that takes no value; otherwise printed after the name in the usage synopsis.
  std::string_view valueName;
  std::string_view help;
  // A plain function pointer keeps the table constexpr, which is why every lambda in it captures
  // nothing.
  void (*apply)(CommandLine& commandLine, std::string_view value);
};

// from_chars must consume the whole text and give at least 1: "10" gives 10, while "10x" stops
// early, "0" and "-3" are below 1, "+5" is not a number to from_chars, and a number too large for
// int reports an error.
int parseFrameCount(std::string_view value) {
  int frames = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
  if (error != std::errc{} || end != value.data() + value.size() || frames < 1) {
    throw UsageError("--frames needs a whole number of at least 1, not \"" + std::string(value) +
                     "\"");
  }
  return frames;
}

// WxH in logical pixels, at least the smallest window the game allows.
PixelSize parseWindowSize(std::string_view value) {
  // Builds the error without throwing it, so each check below throws one whose message still
  // quotes the whole original text.
  const auto refuse = [&](const std::string& why) {
    return UsageError("--window-size needs WxH " + why + ", not \"" + std::string(value) + "\"");
  };
  PixelSize size;
  const char* const end = value.data() + value.size();
  // For "640x480", width is 640 and widthEnd points at 'x'; widthEnd is compared with end before
  // it is read, so "640" alone is refused without reading past the text.
  const auto [widthEnd, widthError] = std::from_chars(value.data(), end, size.width);
  if (widthError != std::errc{} || widthEnd == end || *widthEnd != 'x') throw refuse("in whole pixels");
  // The height starts after the 'x' and must reach the end: "640x" fails on the empty rest, and
  // "640x480px" fails because "px" is left over.
  const auto [heightEnd, heightError] = std::from_chars(widthEnd + 1, end, size.height);
  if (heightError != std::errc{} || heightEnd != end) throw refuse("in whole pixels");
  // The same minimum the window itself enforces, so a size given here is never shrunk or grown by
  // the window system.
  if (size.width < kMinimumWindowWidth || size.height < kMinimumWindowHeight) {
    throw refuse("of at least " + std::to_string(kMinimumWindowWidth) + "x" + std::to_string(kMinimumWindowHeight));
  }
  return size;
}

// PATH=JSON: one setting for this run, checked as the game would check a stored one.
void addSettingOverride(LaunchOptions& launch, std::string_view assignment) {
  // The first '=' splits, so a path cannot hold '=' but a JSON value can, as in a={"k":"="}.
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) {
    throw UsageError("--setting needs PATH=JSON, not \"" + std::string(assignment) + "\"");
  }
  const std::string path(assignment.substr(0, equals));
  // Parsing with exceptions off returns a discarded value on bad JSON; a bare word such as
  // name=hello is not JSON, hence the hint about quotes.
  const nlohmann::json value = nlohmann::json::parse(assignment.substr(equals + 1), nullptr, false);
  if (value.is_discarded()) {
    throw UsageError("--setting " + path + " needs a JSON value, not \"" + std::string(assignment.substr(equals + 1)) +
                     "\" (text is written in quotes: " + path + "=\"text\")");
  }
  // A value that parses can still be refused: settingProblem gives the reason, and it is appended
  // to the path.
  if (const std::optional<std::string> problem = app::settingProblem(path, value)) {
    throw UsageError("--setting " + path + "=" + value.dump() + ": " + path + " " + *problem);
  }
  // Keyed by path, so a later --setting for the same path replaces an earlier one.
  launch.game.settingOverrides[path] = value;
}

// The 19 must equal the number of entries: more will not compile, fewer leaves blank entries at
// the end. Entries are listed in usage in this order.
constexpr std::array<OptionDescription, 19> kOptions{{
    {"--help", "", "show this help and exit",
     [](CommandLine& c, std::string_view) { c.request = CommandLineRequest::showHelp; }},
    {"--version", "", "print the version and exit",
     [](CommandLine& c, std::string_view) { c.request = CommandLineRequest::showVersion; }},
    {"--campaign-name", "NAME", "play this campaign (\"data:...\" for an inline one)",
     [](CommandLine& c, std::string_view v) { c.launch.game.campaignName = v; }},
    {"--campaign-author", "USER", "the user who published the campaign",
     [](CommandLine& c, std::string_view v) { c.launch.game.campaignAuthor = v; }},
    {"--cheats", "", "turn the cheats panel on",
     [](CommandLine& c, std::string_view) { c.launch.game.cheats = true; }},
    {"--play-as-viroz", "", "start a new game as Zevur",
     [](CommandLine& c, std::string_view) { c.launch.game.playAsViroz = true; }},
    {"--room", "ID", "with --cheats, start a new game in this room",
     [](CommandLine& c, std::string_view v) { c.launch.game.room = v; }},
    {"--new-game", "", "start a new game of the campaign at once, without menus",
     [](CommandLine& c, std::string_view) { c.launch.game.newGame = true; }},
    {"--data-dir", "DIR", "keep settings and saves in DIR instead of the player's data folder",
     [](CommandLine& c, std::string_view v) { c.launch.dataDir = v; }},
    {"--setting", "PATH=JSON", "use this setting for this run only (repeatable)",
     [](CommandLine& c, std::string_view v) { addSettingOverride(c.launch, v); }},
    {"--headless", "", "run without window, GPU or sound on a fixed 60 Hz clock",
     [](CommandLine& c, std::string_view) { c.launch.headless = true; }},
    {"--menus", "", "headless, play through the menus as in a window instead of at once",
     [](CommandLine& c, std::string_view) { c.launch.menus = true; }},
    {"--frames", "N", "stop after N frames",
     [](CommandLine& c, std::string_view v) { c.launch.frames = parseFrameCount(v); }},
    {"--screenshot", "FILE.png", "after the last frame, save the window as PNG",
     [](CommandLine& c, std::string_view v) { c.launch.screenshot = v; }},
    {"--window-size", "WxH", "open the window at this size in logical pixels",
     [](CommandLine& c, std::string_view v) { c.launch.windowSize = parseWindowSize(v); }},
    {"--script", "FILE", "play the timed input actions in FILE",
     [](CommandLine& c, std::string_view v) { c.launch.script = v; }},
    {"--record", "FILE", "write the input of this session to FILE",
     [](CommandLine& c, std::string_view v) { c.launch.record = v; }},
    {"--replay", "FILE", "replay a recorded session",
     [](CommandLine& c, std::string_view v) { c.launch.replay = v; }},
    {"--dump-state", "FILE", "write the game state as JSON to FILE at the end",
     [](CommandLine& c, std::string_view v) { c.launch.dumpState = v; }},
}};

// Linear search by name; the pointer returned is into the static table, so it stays valid for the
// whole program.
const OptionDescription* findOption(std::string_view name) {
  const auto option = std::ranges::find(kOptions, name, &OptionDescription::name);
  return option == kOptions.end() ? nullptr : &*option;
}

// Combinations that cannot work are refused up front rather than ignored.
void requireCoherent(const LaunchOptions& launch) {
  // A headless run must know when to stop: after N frames, or where its input ends.
  if (launch.headless && !launch.frames && !launch.script && !launch.replay) {
    throw UsageError("--headless needs --frames N, --script FILE or --replay FILE");
  }
  // Both options need a real window, which a headless run never opens.
  if (launch.headless && launch.screenshot) {
    throw UsageError("--screenshot needs a window and cannot be used with --headless");
  }
  if (launch.headless && launch.windowSize) {
    throw UsageError("--window-size needs a window and cannot be used with --headless");
  }
  // The screenshot is taken after the last frame, which only --frames fixes.
  if (launch.screenshot && !launch.frames) {
    throw UsageError("--screenshot needs --frames N");
  }
}

}  // namespace

// Arguments are read left to right and a repeated option overwrites the earlier value. A value is
// taken whatever it looks like, so "--frames --help" fails as a bad frame count. An unknown option
// throws even if --help comes before it.
CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine commandLine;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const OptionDescription* option = findOption(*argument);
    if (!option) {
      throw UsageError("unknown option \"" + std::string(*argument) + "\"");
    }
    std::string_view value;
    if (!option->valueName.empty()) {
      // Checked before stepping, so the loop's own increment never moves past the end.
      if (std::next(argument) == arguments.end()) {
        throw UsageError(std::string(option->name) + " needs " + std::string(option->valueName));
      }
      // Pre-increment consumes the value here; the loop's increment then steps past it to the next
      // option.
      value = *++argument;
    }
    option->apply(commandLine, value);
  }
  // The request stays run unless --help or --version came; given both, the later one wins.
  // "--headless --help" therefore shows help instead of failing.
  if (commandLine.request == CommandLineRequest::run) {
    requireCoherent(commandLine.launch);
  }
  return commandLine;
}

std::string usageText() {
  // Help text starts in this column when the synopsis is short enough.
  constexpr std::size_t kHelpColumn = 30;
  std::string text = "usage: twinnel [OPTION]...\n\noptions:\n";
  for (const OptionDescription& option : kOptions) {
    std::string synopsis = "  " + std::string(option.name);
    if (!option.valueName.empty()) synopsis += " " + std::string(option.valueName);
    // Pads to column 30 but keeps at least two spaces: "  --campaign-name NAME" (22 chars) is
    // padded to 30, while a 29-char synopsis grows to 31.
    synopsis.resize(std::max(synopsis.size() + 2, kHelpColumn), ' ');
    text += synopsis + std::string(option.help) + "\n";
  }
  return text;
}

// TWINNEL_VERSION must be defined as a string when this file is compiled.
std::string versionLine() { return "twinnel " + std::string(TWINNEL_VERSION); }

}  // namespace twinnel::host
