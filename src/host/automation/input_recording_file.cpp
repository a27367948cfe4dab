/*
 * Wraps an InputRecorder around a file stream. The stream is flushed after the header and after
 * every frame, and writing stops with an Error naming the path and errno's message as soon as the
 * stream fails.
 */
#include "host/automation/input_recording_file.h"

#include <cerrno>
#include <cstring>

#include "world/error.h"

namespace twinnel::host {

// out_ is declared before recorder_, so the file is open before the recorder writes its header
// into it.
InputRecordingFile::InputRecordingFile(const std::filesystem::path& path)
    : path_(path), out_(path, std::ios::binary), recorder_(out_) {
  out_.flush();
  check();
}

void InputRecordingFile::recordFrame(const input::InputDevices& devices, double elapsedMs) {
  recorder_.recordFrame(devices, elapsedMs);
  out_.flush();
  check();
}

void InputRecordingFile::check() const {
  if (!out_) throw Error("cannot write input recording " + path_.string(), Error(std::strerror(errno)));
}

}  // namespace twinnel::host
