/*
 * Reads and compiles every room source file under a folder, and gathers the compiled rooms into a
 * campaign. Files are taken in sorted path order, so rooms and problems come out the same way on
 * every run. A file that fails to compile only adds its problems, while a failure to read the
 * folder or any file ends the whole read.
 */
#include "world/authoring/room_source_tree.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "world/error.h"

namespace twinnel::world {

namespace {

constexpr std::string_view kRoomSourceExtension = ".room";

std::vector<std::filesystem::path> roomSourcePaths(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    // Only regular files whose extension is exactly ".room" are taken, in every subfolder.
    if (entry.is_regular_file() && entry.path().extension() == kRoomSourceExtension) paths.push_back(entry.path());
  }
  std::ranges::sort(paths);
  return paths;
}

std::string fileText(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as written, and a '\r' is then split off as a space by
  // sourceLineWords.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error("cannot open " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

RoomSourceTree readRoomSourceTree(const std::filesystem::path& directory) {
  RoomSourceTree tree;
  try {
    if (!std::filesystem::is_directory(directory)) throw Error("it is not a folder");
    for (const std::filesystem::path& path : roomSourcePaths(directory)) {
      RoomCompilation compiled = compileRoomSource(fileText(path), path.string());
      std::ranges::move(compiled.problems, std::back_inserter(tree.problems));
      if (compiled.room) tree.rooms.push_back(std::move(*compiled.room));
    }
  } catch (const std::exception& cause) {
    // Every failure, including fileText's, is rethrown naming the folder, with the original as
    // cause.
    throw Error("cannot read the room sources in " + directory.string(), cause);
  }
  return tree;
}

Campaign campaignFromRooms(const std::vector<CompiledRoom>& rooms) {
  Campaign campaign;
  campaign.locator = originalCampaignLocator();
  // Rooms are added in the vector's order, so that order decides which of two rooms with one id is
  // kept.
  for (const CompiledRoom& room : rooms) campaign.rooms.emplace(room.id(), room.description);
  return campaign;
}

}  // namespace twinnel::world
