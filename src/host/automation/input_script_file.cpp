#include "host/automation/input_script.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "world/error.h"

namespace twinnel::host {

namespace {

Error cannotRead(const std::filesystem::path& path) {
  return Error("cannot read input script " + path.string(), Error(std::strerror(errno)));
}

}  // namespace

InputScript readInputScript(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw cannotRead(path);
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) throw cannotRead(path);
  return parseInputScript(text.str(), path.string());
}

}  // namespace twinnel::host
