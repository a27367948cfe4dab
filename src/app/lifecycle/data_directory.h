#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace twinnel::app {

// Where the player's settings and saves live: $XDG_DATA_HOME/twinnel, else
// ~/.local/share/twinnel. None when the environment names neither (no home at all).
// `environment` reads one variable, none when it is not set or empty.
std::optional<std::filesystem::path> userDataDirectory(
    std::optional<std::string_view> (*environment)(std::string_view name));

// The process's own environment, as userDataDirectory reads it.
std::optional<std::string_view> processEnvironment(std::string_view name);

}  // namespace twinnel::app
