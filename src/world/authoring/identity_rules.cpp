/*
 * Rules about room identity and the players. Each source's room id must equal its file's stem, and
 * no two sources may share an id. The campaign must have one player of each of the two kinds, with
 * a problem for each further player and for each missing kind.
 */
#include <filesystem>
#include <map>

#include "world/authoring/validation_rules.h"

namespace twinnel::world {

void checkRoomIdsMatchFileNames(const CampaignUnderCheck& check, CampaignProblems& problems) {
  for (const CompiledRoom& room : check.sources()) {
    const std::filesystem::path file(room.file);
    // The stem drops the directory and the last extension, so a file named a.json must hold the
    // room with id a.
    if (file.stem() != room.id()) {
      problems.push_back({room.id(), {},
                          roomLabel(room.id()) + "the id must be the file's name, but the file is " + file.filename().string(),
                          room.file});
    }
  }
}

void checkRoomIdsUnique(const CampaignUnderCheck& check, CampaignProblems& problems) {
  std::map<std::string, const CompiledRoom*> first;
  for (const CompiledRoom& room : check.sources()) {
    // try_emplace keeps the first source of each id, so every later duplicate is reported against
    // that first file.
    const auto [earlier, added] = first.try_emplace(room.id(), &room);
    if (!added) {
      problems.push_back(
          {room.id(), {}, roomLabel(room.id()) + "the id is also the id of the room in " + earlier->second->file, room.file});
    }
  }
}

void checkOnePlayerOfEach(const CampaignUnderCheck& check, CampaignProblems& problems) {
  std::map<std::string, std::string> firstRoom{{"zozo", ""}, {"viroz", ""}};
  forEachItemOfType(check.campaign(), "player", [&](const std::string& roomId, const std::string& itemId, const nlohmann::json& item) {
    const nlohmann::json* which = configField(item, "which");
    // A player whose which field is missing, is not text, or is neither of the two names is
    // skipped here.
    if (which == nullptr || !which->is_string() || !firstRoom.contains(which->get<std::string>())) return;
    std::string& first = firstRoom[which->get<std::string>()];
    if (first.empty()) {
      first = roomId;
    } else {
      problems.push_back({roomId, itemId, roomLabel(roomId) + itemLabel(item, itemId) + " is a second player " + which->dump() +
                                               "; the first is in room \"" + first + "\""});
    }
  });
  for (const auto& [which, room] : firstRoom) {
    // A kind still mapped to an empty room was never seen in the campaign.
    if (room.empty()) problems.push_back({{}, {}, "the campaign has no player \"" + which + "\""});
  }
}

}  // namespace twinnel::world
