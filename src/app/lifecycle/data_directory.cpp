/*
 * Finds the per-user data directory through an injected environment reader, so tests can pass
 * their own, and supplies the real reader over the process environment.
 */
#include "app/lifecycle/data_directory.h"

#include <cstdlib>
#include <string>

namespace twinnel::app {

std::optional<std::filesystem::path> userDataDirectory(
    std::optional<std::string_view> (*environment)(std::string_view name)) {
  // Relative values are invalid by the base-directory rules and are ignored.
  if (const auto dataHome = environment("XDG_DATA_HOME"); dataHome && dataHome->starts_with('/')) {
    return std::filesystem::path(*dataHome) / "twinnel";
  }
  if (const auto home = environment("HOME")) return std::filesystem::path(*home) / ".local" / "share" / "twinnel";
  return std::nullopt;
}

std::optional<std::string_view> processEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  // An empty value counts as unset, so an empty XDG_DATA_HOME falls through to HOME.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

}  // namespace twinnel::app
