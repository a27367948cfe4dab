/*
 * Checks that parseInputScript and readInputScript refuse malformed scripts with a message that
 * names the source, the line and the fault. parseError and readError turn a thrown Error into
 * text, or into "no error" when the script is accepted. A script must open with the header
 * "twinnel-input 1", and each later line is an "at <ms>" change or a "frame <ms>" length.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/automation/input_script.h"
#include "world/error.h"

namespace twinnel::host {
namespace {

// One malformed script and the exact message its parse must raise.
struct ErrorCase {
  std::string text;
  std::string message;
};

// An accepted script yields "no error", so it fails the comparison with the expected message
// instead of passing quietly.
std::string parseError(const std::string& text) {
  try {
    parseInputScript(text, "script.txt");
  } catch (const Error& error) {
    return error.message();
  }
  return "no error";
}

class AutomationScriptError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(AutomationScriptError, NamesTheFileTheLineAndTheFault) {
  EXPECT_EQ(parseError(GetParam().text), GetParam().message);
}

constexpr const char* kHeader = "twinnel-input 1\n";

// Blank lines and lines starting with # are skipped, so a script of only those counts as empty and
// gets no line number, while later line numbers still count blank lines. A second header is an
// unknown instruction. "key:" with nothing after it names the empty key. Times must be decimal and
// at least 0, which refuses -1, 10ms and inf. Hold durations and frame lengths must be above 0,
// and a frame length of nan is refused too.
INSTANTIATE_TEST_SUITE_P(
    AutomationFaults, AutomationScriptError,
    ::testing::Values(
        ErrorCase{"", "script.txt: empty, expected the header \"twinnel-input 1\""},
        ErrorCase{"# only a comment\n\n", "script.txt: empty, expected the header \"twinnel-input 1\""},
        ErrorCase{"at 0 press jump\n", "script.txt:1: expected the header \"twinnel-input 1\""},
        ErrorCase{"\ntwinnel-input\n", "script.txt:2: expected the header \"twinnel-input 1\""},
        ErrorCase{"twinnel-input 2\n", "script.txt:1: unsupported version \"2\", expected 1"},
        ErrorCase{std::string(kHeader) + "wait 10\n",
                  "script.txt:2: unknown instruction \"wait\", expected \"at\" or \"frame\""},
        ErrorCase{std::string(kHeader) + "twinnel-input 1\n",
                  "script.txt:2: unknown instruction \"twinnel-input\", expected \"at\" or \"frame\""},
        ErrorCase{std::string(kHeader) + "\nat 4 press jmup\n", "script.txt:3: unknown action \"jmup\""},
        ErrorCase{std::string(kHeader) + "at 4 press key:Spacebar\n", "script.txt:2: unknown key \"Spacebar\""},
        ErrorCase{std::string(kHeader) + "at 4 press key:\n", "script.txt:2: unknown key \"\""},
        ErrorCase{std::string(kHeader) + "at 4 press pad0:button1\n", "script.txt:2: unknown action \"pad0:button1\""},
        ErrorCase{std::string(kHeader) + "at 4\n",
                  "script.txt:2: expected \"at <ms> press|release|hold <input>\", \"at <ms> pointer <x> <y>\" or "
                  "\"at <ms> click\""},
        ErrorCase{std::string(kHeader) + "at 4 press\n", "script.txt:2: expected \"at <ms> press <input>\""},
        ErrorCase{std::string(kHeader) + "at 4 push jump\n",
                  "script.txt:2: unknown change \"push\", expected press, release, hold, pointer or click"},
        ErrorCase{std::string(kHeader) + "at 4 pointer 10\n", "script.txt:2: expected \"at <ms> pointer <x> <y>\""},
        ErrorCase{std::string(kHeader) + "at 4 pointer left 10\n",
                  "script.txt:2: invalid pointer coordinate \"left\", expected a decimal number of emulated pixels"},
        ErrorCase{std::string(kHeader) + "at 4 click twice\n", "script.txt:2: unexpected \"twice\" after \"click\""},
        ErrorCase{std::string(kHeader) + "at 4 press jump fire\n", "script.txt:2: unexpected \"fire\" after the input"},
        ErrorCase{std::string(kHeader) + "at 4 hold jump\n",
                  "script.txt:2: expected \"at <ms> hold <input> <durationMs>\""},
        ErrorCase{std::string(kHeader) + "at 4 hold jump 10 20\n",
                  "script.txt:2: expected \"at <ms> hold <input> <durationMs>\""},
        ErrorCase{std::string(kHeader) + "at soon press jump\n",
                  "script.txt:2: invalid time \"soon\", expected milliseconds as a decimal number of at least 0"},
        ErrorCase{std::string(kHeader) + "at -1 press jump\n",
                  "script.txt:2: invalid time \"-1\", expected milliseconds as a decimal number of at least 0"},
        ErrorCase{std::string(kHeader) + "at 10ms press jump\n",
                  "script.txt:2: invalid time \"10ms\", expected milliseconds as a decimal number of at least 0"},
        ErrorCase{std::string(kHeader) + "at inf press jump\n",
                  "script.txt:2: invalid time \"inf\", expected milliseconds as a decimal number of at least 0"},
        ErrorCase{std::string(kHeader) + "at 1 hold jump 0\n",
                  "script.txt:2: invalid duration \"0\", expected milliseconds as a decimal number above 0"},
        ErrorCase{std::string(kHeader) + "frame\n", "script.txt:2: expected \"frame <ms>\""},
        ErrorCase{std::string(kHeader) + "frame 16 17\n", "script.txt:2: expected \"frame <ms>\""},
        ErrorCase{std::string(kHeader) + "frame nan\n",
                  "script.txt:2: invalid frame length \"nan\", expected milliseconds as a decimal number above 0"},
        ErrorCase{std::string(kHeader) + "frame 0\n",
                  "script.txt:2: invalid frame length \"0\", expected milliseconds as a decimal number above 0"}));

TEST(AutomationScriptFile, ReadsAScriptNamedByItsPath) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "twinnel-automation-script.txt";
  {
    std::ofstream file(path);
    // The misspelt action is on the third line of a real file.
    file << "twinnel-input 1\nat 10 press jump\nat 20 press jmup\n";
  }
  try {
    readInputScript(path);
    ADD_FAILURE() << "the misspelt action was read";
  } catch (const Error& error) {
    // The path takes the place of a label, ahead of the line number.
    EXPECT_EQ(error.message(), path.string() + ":3: unknown action \"jmup\"");
  }
  // Removal comes after the try, so the file goes whether the read threw or not.
  std::filesystem::remove(path);
}

std::string readError(const std::filesystem::path& path) {
  try {
    readInputScript(path);
  } catch (const Error& error) {
    // Unlike parseError, this renders the whole chain, so the system's reason appears after
    // "caused by".
    return renderErrorChain(error);
  }
  return "no error";
}

TEST(AutomationScriptFile, NamesAMissingFileAndWhy) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "twinnel-no-such-script.txt";
  EXPECT_EQ(readError(path), "cannot read input script " + path.string() + "\ncaused by: No such file or directory");
}

TEST(AutomationScriptFile, RefusesADirectory) {
  const std::filesystem::path path = std::filesystem::temp_directory_path();
  // A directory passes the path check but cannot be read as a script, and is reported in the same
  // form as a missing file.
  EXPECT_EQ(readError(path), "cannot read input script " + path.string() + "\ncaused by: Is a directory");
}

}  // namespace
}  // namespace twinnel::host
