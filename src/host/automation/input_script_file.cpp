#include "host/automation/input_script.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "world/error.h"

namespace twinnel::host {

namespace {

Error cannotRead(const std::filesystem::path& path, int reason) {
  return Error("cannot read input script " + path.string(), Error(std::strerror(reason)));
}

}  // namespace

InputScript readInputScript(const std::filesystem::path& path) {
  // A directory opens like a file and reads as an empty one. A path that cannot even be looked at
  // is left to the opening to report.
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) throw cannotRead(path, EISDIR);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw cannotRead(path, errno);
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) throw cannotRead(path, errno);
  return parseInputScript(text.str(), path.string());
}

}  // namespace twinnel::host
