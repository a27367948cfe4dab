/*
 * Tests InputRecordingFile, which writes a recording to a path. What it writes must read back
 * through readInputScript, and a path it cannot open raises an Error naming the file and the
 * system's reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/automation/input_recording_file.h"
#include "host/automation/input_script.h"
#include "world/error.h"

namespace twinnel::host {
namespace {

TEST(AutomationRecordingFile, WritesARecordingTheScriptReaderReads) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "twinnel-automation-recording.txt";
  {
    // The inner scope ends the recording before it is read back, so the file must be complete once
    // the object is gone.
    InputRecordingFile recording(path);
    input::InputDevices devices;
    devices.keys.press(input::keyNamed("Enter"));
    recording.recordFrame(devices, 16);
    recording.recordFrame({}, 17);
  }
  const InputScript script = readInputScript(path);
  std::filesystem::remove(path);
  EXPECT_EQ(script.frameMs, (std::vector<double>{16, 17}));
  // Two events: Enter pressed at 0, and Enter released at 16, where the second frame with nothing
  // held begins.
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
    // renderErrorChain puts each cause on its own line after "caused by: ".
    EXPECT_EQ(renderErrorChain(error),
              "cannot write input recording " + path.string() + "\ncaused by: No such file or directory");
  }
}

}  // namespace
}  // namespace twinnel::host
