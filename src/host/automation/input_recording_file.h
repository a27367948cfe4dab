#pragma once

#include <filesystem>
#include <fstream>

#include "host/automation/input_recorder.h"

// An input recording written to a file as play goes on. Each frame reaches the file as it is
// recorded, so a run that crashes still leaves the recording that leads up to the crash.

namespace twinnel::host {

class InputRecordingFile {
 public:
  // Throws Error naming the file and the reason it cannot be written.
  explicit InputRecordingFile(const std::filesystem::path& path);

  // As InputRecorder::recordFrame; also throws Error naming the file when writing fails.
  void recordFrame(const input::InputDevices& devices, double elapsedMs);

 private:
  void check() const;

  std::filesystem::path path_;
  std::ofstream out_;
  InputRecorder recorder_;
};

}  // namespace twinnel::host
