/*
 * Tests parseCommandLine and the texts around it. Each option sets its field in the launch
 * options, or sets the request, and options not given stay at their defaults. Bad arguments or
 * combinations throw UsageError with the exact message the user sees. usageText must name every
 * option with its placeholder, and versionLine must give the game and its version.
 */
#include "host/command_line.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

namespace twinnel::host {
namespace {

// Takes the list by value so that tests can pass brace lists of string literals straight in.
CommandLine parse(std::vector<std::string_view> arguments) { return parseCommandLine(arguments); }

// One accepted command line, a predicate on what it must parse to, and a label that SCOPED_TRACE
// attaches to any failure.
struct ParseCase {
  std::vector<std::string_view> arguments;
  std::function<bool(const CommandLine&)> holds;
  const char* what;
};

TEST(CommandLine, StoresEveryOption) {
  const std::vector<ParseCase> cases{
      {{}, [](const CommandLine& c) { return c.request == CommandLineRequest::run; }, "no options"},
      {{"--version"},
       [](const CommandLine& c) { return c.request == CommandLineRequest::showVersion; },
       "--version"},
      {{"--help"}, [](const CommandLine& c) { return c.request == CommandLineRequest::showHelp; },
       "--help"},
      {{"--headless", "--frames", "10"},
       [](const CommandLine& c) { return c.launch.headless && c.launch.frames == 10; },
       "--headless --frames"},
      {{"--headless", "--script", "walk.txt"},
       [](const CommandLine& c) { return c.launch.headless && !c.launch.frames && c.launch.script; },
       "--headless --script, stopping where the script ends"},
      {{"--frames", "5", "--screenshot", "shot.png"},
       [](const CommandLine& c) { return c.launch.screenshot == "shot.png"; }, "--screenshot"},
      {{"--campaign-name", "data:H4sI"},
       [](const CommandLine& c) { return c.launch.game.campaignName == "data:H4sI"; },
       "--campaign-name"},
      {{"--campaign-author", "u123"},
       [](const CommandLine& c) { return c.launch.game.campaignAuthor == "u123"; }, "--campaign-author"},
      {{"--cheats", "--room", "blacktooth1"},
       [](const CommandLine& c) { return c.launch.game.cheats && c.launch.game.room == "blacktooth1"; },
       "--cheats --room"},
      {{"--play-as-viroz"}, [](const CommandLine& c) { return c.launch.game.playAsViroz; },
       "--play-as-viroz"},
      {{"--script", "a.txt"}, [](const CommandLine& c) { return c.launch.script == "a.txt"; },
       "--script"},
      {{"--record", "r.txt"}, [](const CommandLine& c) { return c.launch.record == "r.txt"; },
       "--record"},
      {{"--replay", "r.txt"}, [](const CommandLine& c) { return c.launch.replay == "r.txt"; },
       "--replay"},
      {{"--dump-state", "s.json"},
       [](const CommandLine& c) { return c.launch.dumpState == "s.json"; }, "--dump-state"},
      {{"--room", "--cheats"},
       [](const CommandLine& c) { return c.launch.game.room == "--cheats" && !c.launch.game.cheats; },
       "a value that looks like an option is still the value"},
      {{"--new-game"}, [](const CommandLine& c) { return c.launch.game.newGame; }, "--new-game"},
      {{"--window-size", "1280x800"},
       [](const CommandLine& c) { return c.launch.windowSize == PixelSize{1280, 800}; }, "--window-size"},
      {{"--data-dir", "saves"}, [](const CommandLine& c) { return c.launch.dataDir == "saves"; }, "--data-dir"},
      {{"--setting", "soundSettings.mute=true", "--setting", R"(displaySettings.emulatedResolution="handheld")"},
       [](const CommandLine& c) {
         // Each repeated --setting adds its own entry to one JSON object keyed by the dotted path,
         // holding the value parsed as JSON. Text therefore has to be quoted, as in "handheld".
         return c.launch.game.settingOverrides ==
                nlohmann::json{{"soundSettings.mute", true}, {"displaySettings.emulatedResolution", "handheld"}};
       },
       "--setting, repeated"},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.holds(parse(c.arguments)));
  }
}

TEST(CommandLine, LeavesUnusedOptionsAtTheirDefaults) {
  // Optional fields hold no value when their option is absent. EXPECT_FALSE on an optional checks
  // for emptiness, not for a false or zero value.
  const LaunchOptions launch = parse({}).launch;
  EXPECT_FALSE(launch.headless);
  EXPECT_FALSE(launch.frames);
  EXPECT_FALSE(launch.game.cheats);
  EXPECT_FALSE(launch.game.playAsViroz);
  EXPECT_FALSE(launch.game.campaignName);
  EXPECT_FALSE(launch.screenshot);
  EXPECT_FALSE(launch.windowSize);
}

struct UsageCase {
  std::vector<std::string_view> arguments;
  const char* message;
};

TEST(CommandLine, RefusesWhatItDoesNotUnderstand) {
  // Options must match whole: "--frames=5", "-h" and bare file names are all unknown. Values are
  // checked for form and range. --frames needs a whole number of at least 1 that fits, so
  // 99999999999 is refused. --window-size needs exactly two parts joined by a lowercase x, of at
  // least 400x300. Combinations are checked next: headless needs a source of frames, and a
  // screenshot needs both a window and a frame count. Settings are checked against the type and
  // allowed values of the setting named.
  const std::vector<UsageCase> cases{
      {{"--fly"}, "unknown option \"--fly\""},
      {{"campaign.json"}, "unknown option \"campaign.json\""},
      {{"-h"}, "unknown option \"-h\""},
      {{"--frames=5"}, "unknown option \"--frames=5\""},
      {{"--room"}, "--room needs ID"},
      {{"--frames"}, "--frames needs N"},
      {{"--frames", "0"}, "--frames needs a whole number of at least 1, not \"0\""},
      {{"--frames", "-3"}, "--frames needs a whole number of at least 1, not \"-3\""},
      {{"--frames", "5x"}, "--frames needs a whole number of at least 1, not \"5x\""},
      {{"--frames", "99999999999"},
       "--frames needs a whole number of at least 1, not \"99999999999\""},
      {{"--headless"}, "--headless needs --frames N, --script FILE or --replay FILE"},
      {{"--headless", "--frames", "2", "--screenshot", "a.png"},
       "--screenshot needs a window and cannot be used with --headless"},
      {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
      {{"--window-size", "1280"}, "--window-size needs WxH in whole pixels, not \"1280\""},
      {{"--window-size", "1280x"}, "--window-size needs WxH in whole pixels, not \"1280x\""},
      {{"--window-size", "1280X800"}, "--window-size needs WxH in whole pixels, not \"1280X800\""},
      {{"--window-size", "1280x800x2"}, "--window-size needs WxH in whole pixels, not \"1280x800x2\""},
      {{"--window-size", "320x200"}, "--window-size needs WxH of at least 400x300, not \"320x200\""},
      {{"--headless", "--frames", "2", "--window-size", "800x600"},
       "--window-size needs a window and cannot be used with --headless"},
      {{"--setting", "showFps"}, "--setting needs PATH=JSON, not \"showFps\""},
      {{"--setting", "showFps=yes"},
       "--setting showFps needs a JSON value, not \"yes\" (text is written in quotes: showFps=\"text\")"},
      {{"--setting", "showFps=1"}, "--setting showFps=1: showFps is not true or false"},
      {{"--setting", "gameSpeed=3"}, "--setting gameSpeed=3: gameSpeed is not one of [1,1.2,1.5,2]"},
      {{"--setting", "displaySettings=true"}, "--setting displaySettings=true: displaySettings names no setting"},
  };
  // Each case must throw. ADD_FAILURE records a case that parsed, and the loop still goes on to
  // the rest.
  for (const UsageCase& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      parse(c.arguments);
      ADD_FAILURE() << "expected a usage error";
    } catch (const UsageError& error) {
      EXPECT_EQ(error.message(), c.message);
    }
  }
}

// --headless alone would be refused, so help must be recognised before the combination rules run.
TEST(CommandLine, HelpAndVersionNeedNoRunnableCombination) {
  EXPECT_EQ(parse({"--headless", "--help"}).request, CommandLineRequest::showHelp);
}

TEST(CommandLine, UsageListsEveryOption) {
  // Each option is looked up together with its placeholder as a substring of the usage text.
  const std::string usage = usageText();
  for (const char* option :
       {"--help", "--version", "--campaign-name NAME", "--campaign-author USER", "--cheats",
        "--play-as-viroz", "--room ID", "--headless", "--frames N", "--screenshot FILE.png",
        "--script FILE", "--record FILE", "--replay FILE", "--dump-state FILE", "--new-game", "--data-dir DIR",
        "--setting PATH=JSON", "--window-size WxH"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

TEST(CommandLine, VersionLineNamesTheGameAndItsVersion) {
  // The whole line is compared, so any version change must be made here too.
  EXPECT_EQ(versionLine(), "twinnel 27.0.0");
}

}  // namespace
}  // namespace twinnel::host
