/*
 * Turns the text of one room source into the room description JSON. The steps are: parse, add the
 * derived structure items ahead of the author's items, settle an id for every item, then write
 * each item record under its id while remembering its source line. Parse problems stop the work
 * before derivation. Derivation or id problems stop it before any room is made, so a CompiledRoom
 * exists only when the problem list is empty.
 */
#include "world/authoring/room_compile.h"

#include "world/authoring/derived_structure.h"
#include "world/authoring/room_source.h"
#include "world/authoring/source_tokens.h"
#include "world/campaign/generated_id.h"
#include "world/campaign/item_record.h"

namespace twinnel::world {

namespace {

// Ids given by the author are claimed first, so that a generated id steers clear of them.
std::vector<std::string> settledItemIds(const RoomSource& room, const std::vector<SourceItem>& items,
                                        std::vector<std::string>& problems) {
  // Two passes: the first claims every given id, and the second generates ids only once all given
  // ones are taken.
  RoomItemIds taken;
  std::map<std::string, int> givenOnLine;
  std::vector<std::string> ids(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].id) continue;
    ids[i] = *items[i].id;
    const auto [first, added] = givenOnLine.try_emplace(ids[i], items[i].line);
    if (!added) {
      problems.push_back(room.at(items[i].line) + "room \"" + room.id + "\": the item id \"" + ids[i] +
                         "\" is already used on line " + std::to_string(first->second));
    }
    taken.claim(ids[i]);
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Generated ids avoid both the given ids and the ids generated earlier in this loop.
    if (!items[i].id) ids[i] = taken.claimGenerated(items[i].type, items[i].position);
  }
  return ids;
}

nlohmann::json roomFields(const RoomSource& room) {
  nlohmann::json description{{"id", room.id}, {"planet", room.planet}, {"color", {{"hue", room.hue}, {"shade", room.shade}}}};
  if (room.height) description["height"] = blockNumberJson(*room.height);
  if (room.meta) description["meta"] = *room.meta;
  return description;
}

}  // namespace

std::string CompiledRoom::at(std::string_view itemId) const {
  const auto line = itemLines.find(itemId);
  // An unknown or empty item id falls back to the room line.
  return file + ":" + std::to_string(line != itemLines.end() ? line->second : roomLine) + ": ";
}

RoomCompilation compileRoomSource(std::string_view text, std::string file) {
  ParsedRoomSource parsed = parseRoomSource(text, std::move(file));
  RoomCompilation compilation{std::nullopt, std::move(parsed.problems)};
  if (!compilation.problems.empty()) return compilation;
  const RoomSource& source = parsed.room;

  // Derived items come first, and the author's items follow, so index i matches across items, ids
  // and the records written below.
  std::vector<SourceItem> items = derivedStructure(source, compilation.problems);
  // This leaves source.items moved from; only the items vector is read afterwards.
  std::move(parsed.room.items.begin(), parsed.room.items.end(), std::back_inserter(items));
  const std::vector<std::string> ids = settledItemIds(source, items, compilation.problems);
  if (!compilation.problems.empty()) return compilation;

  CompiledRoom room{source.file, source.roomLine, roomFields(source), {}};
  // The items object is created even for a room without items, so every description has one.
  nlohmann::json& described = room.description["items"] = nlohmann::json::object();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Each item's config is moved into its record, since items is not used after this loop.
    described[ids[i]] = itemRecord(items[i].type, items[i].position, std::move(items[i].config));
    room.itemLines.emplace(ids[i], items[i].line);
  }
  compilation.room = std::move(room);
  return compilation;
}

}  // namespace twinnel::world
