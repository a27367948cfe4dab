#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The project's own sources (the font, the manual's pages), read where they stand in the tree.

namespace twinnel::app::bench {

inline const std::filesystem::path kSourceFolder =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace twinnel::app::bench
