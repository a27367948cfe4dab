#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/automation/input_recording_file.h"
#include "host/automation/input_script.h"
#include "host/automation/script_numbers.h"
#include "world/error.h"

namespace twinnel::host {
namespace {

TEST(AutomationRecordingFile, WritesARecordingTheScriptReaderReads) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "twinnel-automation-recording.txt";
  {
    InputRecordingFile recording(path);
    input::InputDevices devices;
    devices.keys.press(input::keyNamed("Enter"));
    recording.recordFrame(devices, 16);
    recording.recordFrame({}, 17);
  }
  const InputScript script = readInputScript(path);
  std::filesystem::remove(path);
  EXPECT_EQ(script.frameMs, (std::vector<double>{16, 17}));
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[1].atMs, 16);
  EXPECT_EQ(script.events[1].change, ScriptChange::release);
  EXPECT_EQ(script.events[1].input, ScriptInput(input::keyNamed("Enter")));
}

TEST(AutomationRecordingFile, NamesAFileItCannotWriteAndWhy) {
  const std::filesystem::path path = "/nonexistent-directory/recording.txt";
  try {
    InputRecordingFile recording(path);
    ADD_FAILURE() << "the file was opened";
  } catch (const Error& error) {
    EXPECT_EQ(renderErrorChain(error),
              "cannot write input recording " + path.string() + "\ncaused by: No such file or directory");
  }
}

struct NumberCase {
  double ms;
  std::string text;
};

class AutomationScriptNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(AutomationScriptNumber, IsWrittenPlainlyAndReadsBackExactly) {
  EXPECT_EQ(formatMs(GetParam().ms), GetParam().text);
  EXPECT_EQ(parseMs(GetParam().text), GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(Values, AutomationScriptNumber,
                         testing::Values(NumberCase{0, "0"}, NumberCase{100000, "100000"},
                                         NumberCase{0.1, "0.1"}, NumberCase{1000.0 / 60.0, "16.666666666666668"},
                                         NumberCase{0.1 + 0.2, "0.30000000000000004"},
                                         NumberCase{1e-7, "0.0000001"}, NumberCase{86400000.125, "86400000.125"}));

}  // namespace
}  // namespace twinnel::host
