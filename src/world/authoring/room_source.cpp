/*
 * Parses the line-based room source format into a RoomSource. Each line is split into words, its
 * first word is looked up in the keyword table, and the matching reader fills part of the room. A
 * reader fails by throwing, and parseRoomSource turns each throw into one located problem and goes
 * on to the next line. The table also marks which keywords may appear once and which are required;
 * the required ones are checked after the last line. The room line must come before every other
 * keyword line.
 */
#include "world/authoring/room_source.h"

#include <array>
#include <utility>

#include "world/authoring/source_tokens.h"
#include "world/catalogue/item_enums.h"
#include "world/catalogue/item_type.h"
#include "world/catalogue/room_enums.h"
#include "world/error.h"

namespace twinnel::world {

namespace {

using Words = std::vector<std::string>;

// What each reader gets: the room being filled, the words of the current line with the keyword at
// words[0], and the line's number counted from 1.
struct SourceLineReader {
  RoomSource& room;
  const Words& words;
  int line;
};

// Both bounds are inclusive, and SIZE_MAX as most means no upper limit; the message shows the
// expected form.
void requireWordCount(const Words& words, std::size_t least, std::size_t most, std::string_view form) {
  if (words.size() < least || words.size() > most) throw Error("expected \"" + std::string(form) + "\"");
}

// Returns the word unchanged once it names a value of Enum, so the room keeps names rather than
// enum values.
template <NamedEnum Enum>
std::string knownName(const std::string& word) {
  if (!parseName<Enum>(word)) throw Error("\"" + word + "\" is not a known " + std::string(EnumNames<Enum>::kind));
  return word;
}

DirectionXy4 sideNamed(const std::string& word) {
  const auto side = directionXy4FromName(word);
  if (!side) throw Error("\"" + word + "\" is not a side (right, left, towards or away)");
  return *side;
}

double wholeBlocks(const std::string& word, std::string_view what) {
  const double value = blockNumber(word, what);
  // Rounding through long long catches fractions that blockNumber allows: "2.5" is 20 eighths and
  // passes there, but fails here.
  if (value != static_cast<double>(static_cast<long long>(value))) throw Error(std::string(what) + " must be a whole number");
  return value;
}

double positiveWholeBlocks(const std::string& word, std::string_view what) {
  const double value = wholeBlocks(word, what);
  // "0" and negatives fail; "3" gives 3.
  if (value <= 0) throw Error(std::string(what) + " must be more than 0");
  return value;
}

// Splits at the first '=', so "a=b=c" gives key "a" and the value read from "b=c", which is not
// JSON and stays the string "b=c". A word with no '=' or starting with one fails.
std::pair<std::string, nlohmann::json> keyAndValue(const std::string& word) {
  const auto equals = word.find('=');
  if (equals == std::string::npos || equals == 0) throw Error("\"" + word + "\" is not key=value");
  return {word.substr(0, equals), sourceValue(std::string_view(word).substr(equals + 1))};
}

void readRoom(SourceLineReader& reader) {
  requireWordCount(reader.words, 2, 2, "room <id>");
  // roomLine is what CompiledRoom::at falls back to for messages that belong to no item.
  reader.room.id = reader.words[1];
  reader.room.roomLine = reader.line;
}

void readPlanet(SourceLineReader& reader) {
  requireWordCount(reader.words, 2, 2, "planet <planet>");
  reader.room.planet = knownName<Planet>(reader.words[1]);
}

void readColour(SourceLineReader& reader) {
  requireWordCount(reader.words, 3, 3, "colour <hue> <shade>");
  reader.room.hue = knownName<Hue>(reader.words[1]);
  reader.room.shade = knownName<Shade>(reader.words[2]);
}

void readSize(SourceLineReader& reader) {
  requireWordCount(reader.words, 3, 3, "size <x> <y>");
  reader.room.sizeX = positiveWholeBlocks(reader.words[1], "the size along x");
  reader.room.sizeY = positiveWholeBlocks(reader.words[2], "the size along y");
}

void readHeight(SourceLineReader& reader) {
  requireWordCount(reader.words, 2, 2, "height <blocks>");
  // Unlike size, the height may be a fraction of eighths: "1.5" is accepted.
  const double height = blockNumber(reader.words[1], "the height");
  if (height <= 0) throw Error("the height must be more than 0");
  reader.room.height = height;
}

void readMeta(SourceLineReader& reader) {
  requireWordCount(reader.words, 2, 2, "meta <JSON object>");
  // The whole object must be one word; sourceLineWords keeps a braced object together even when it
  // has spaces.
  nlohmann::json meta = sourceValue(reader.words[1]);
  if (!meta.is_object()) throw Error("meta must be a JSON object");
  reader.room.meta = std::move(meta);
}

void readFloor(SourceLineReader& reader) {
  const Words& words = reader.words;
  requireWordCount(words, 6, 7, "floor <x> <y> <timesX> <timesY> <floorType> [scenery]");
  SourceFloor floor{reader.line,
                    blockNumber(words[1], "the floor's x"),
                    blockNumber(words[2], "the floor's y"),
                    positiveWholeBlocks(words[3], "the floor's timesX"),
                    positiveWholeBlocks(words[4], "the floor's timesY"),
                    knownName<FloorType>(words[5]),
                    {}};
  // The optional seventh word is a planet scenery, allowed only on a standable floor.
  if (words.size() == 7) {
    if (floor.floorType != "standable") throw Error("only a standable floor shows a scenery");
    floor.scenery = knownName<Planet>(words[6]);
  }
  reader.room.floors.push_back(std::move(floor));
}

void readWalls(SourceLineReader& reader) {
  requireWordCount(reader.words, 2, SIZE_MAX, "walls <side> <tiles...>");
  const DirectionXy4 side = sideNamed(reader.words[1]);
  // try_emplace makes an empty entry first; on a repeat, the earlier entry's line goes into the
  // message. "walls right" with no tiles is allowed and stores an empty list.
  const auto [given, added] = reader.room.wallTiles.try_emplace(side);
  if (!added) throw Error("the walls of " + reader.words[1] + " were already given on line " + std::to_string(given->second.line));
  given->second = {reader.line, Words(reader.words.begin() + 2, reader.words.end())};
}

void readNoWall(SourceLineReader& reader) {
  requireWordCount(reader.words, 2, 2, "nowall <side>");
  if (!reader.room.openSides.insert(sideNamed(reader.words[1])).second) {
    throw Error("the side " + reader.words[1] + " is already open");
  }
}

void readDoorExtra(SourceDoor& door, const std::string& word) {
  auto [key, value] = keyAndValue(word);
  if (key == "id") {
    if (!value.is_string()) throw Error("a door's id must be text");
    door.id = value.get<std::string>();
  } else if (key == "toDoor") {
    door.toDoor = std::move(value);
  } else if (key == "toSubRoom") {
    door.toSubRoom = std::move(value);
  } else {
    throw Error("a door knows id=, toDoor= and toSubRoom=, not " + key + "=");
  }
}

void readDoor(SourceLineReader& reader) {
  const Words& words = reader.words;
  constexpr std::string_view kForm = "door <side> <offset> [z=<blocks>] -> <room> [id=..] [toDoor=..] [toSubRoom=..]";
  requireWordCount(words, 5, SIZE_MAX, kForm);
  // Fields in order: line, side, offset, z (0 unless given), toRoom, then the three optional
  // extras.
  SourceDoor door{reader.line, sideNamed(words[1]), wholeBlocks(words[2], "the door's offset"), 0, {}, {}, {}, {}};
  std::size_t next = 3;
  // An optional z= may only be the fourth word; next then points one word further.
  if (words[next].starts_with("z=")) door.z = blockNumber(std::string_view(words[next++]).substr(2), "the door's z");
  // For "door right 2 z=1 -> hall id=d1", next is 4, words[4] is "->", toRoom is "hall", and
  // extras start at index 6. The fewest words, five, is "door right 2 -> hall".
  if (next + 1 >= words.size() || words[next] != "->") throw Error("expected \"" + std::string(kForm) + "\"");
  door.toRoom = words[next + 1];
  for (std::size_t extra = next + 2; extra < words.size(); ++extra) readDoorExtra(door, words[extra]);
  reader.room.doors.push_back(std::move(door));
}

// Walls, floors and doors have keywords of their own, which derive what the room builder needs.
std::string describedItemType(const std::string& word) {
  const auto type = parseName<ItemType>(word);
  // Types at or past zozo in the ItemType order are refused as room items.
  if (!type || indexOf(*type) >= indexOf(ItemType::zozo)) throw Error("\"" + word + "\" is not an item type of a room");
  if (*type == ItemType::wall || *type == ItemType::floor || *type == ItemType::door) {
    // Gives "a wall is written with the walls keyword", or the same with "floor" or "door".
    throw Error("a " + word + " is written with the " + (*type == ItemType::wall ? "walls" : word) + " keyword, not as an item");
  }
  return word;
}

void readItemLine(SourceLineReader& reader) {
  const Words& words = reader.words;
  requireWordCount(words, 6, SIZE_MAX, "item <id or -> <type> <x> <y> <z> [key=value...]");
  // An id of "-" leaves the id to be generated; words 3 to 5 are x, y and z in blocks.
  SourceItem item{reader.line,
                  words[1] == "-" ? std::nullopt : std::optional(words[1]),
                  describedItemType(words[2]),
                  {blockNumber(words[3], "x"), blockNumber(words[4], "y"), blockNumber(words[5], "z")},
                  {}};
  for (std::size_t i = 6; i < words.size(); ++i) {
    auto [key, value] = keyAndValue(words[i]);
    // A repeated key fails the whole line, and the item is not added.
    if (item.config.contains(key)) throw Error("the config key " + key + " is given twice");
    item.config.emplace(std::move(key), std::move(value));
  }
  reader.room.items.push_back(std::move(item));
}

struct Keyword {
  std::string_view name;
  void (*read)(SourceLineReader&);
  bool once;       // may be given only once per file
  bool required;
};

// The array size must equal the number of entries. once stops a second line with that keyword, and
// required is checked after the whole file is read.
constexpr std::array<Keyword, 11> kKeywords{{
    {"room", readRoom, true, true},
    {"planet", readPlanet, true, true},
    {"colour", readColour, true, true},
    {"size", readSize, true, true},
    {"height", readHeight, true, false},
    {"meta", readMeta, true, false},
    {"floor", readFloor, false, false},
    {"walls", readWalls, false, false},
    {"nowall", readNoWall, false, false},
    {"door", readDoor, false, false},
    {"item", readItemLine, false, false},
}};

const Keyword& keywordNamed(const std::string& word) {
  for (const Keyword& keyword : kKeywords) {
    if (keyword.name == word) return keyword;
  }
  // An unknown first word becomes that line's problem.
  throw Error("\"" + word + "\" is not a keyword of a room source");
}

}  // namespace

std::string RoomSource::at(int line) const { return file + ":" + std::to_string(line) + ": "; }

ParsedRoomSource parseRoomSource(std::string_view text, std::string file) {
  ParsedRoomSource parsed;
  RoomSource& room = parsed.room;
  room.file = std::move(file);
  // Keys view the keyword names in kKeywords, which live as long as the program, so the views stay
  // valid.
  std::map<std::string_view, int> firstLines;
  int line = 0;
  while (!text.empty()) {
    ++line;
    const auto end = text.find('\n');
    const std::string_view lineText = text.substr(0, end);
    // A final newline leaves text empty, so it adds no extra line; a '\r' before it is dropped by
    // sourceLineWords as a space.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    try {
      const Words words = sourceLineWords(lineText);
      // Blank and comment-only lines still count toward line numbers.
      if (words.empty()) continue;
      const Keyword& keyword = keywordNamed(words[0]);
      if (keyword.name != "room" && !firstLines.contains("room")) throw Error("the file must begin with its room line");
      // A keyword's first line is recorded before its reader runs. A room line that itself fails
      // still counts as given, so later lines are read and it is not reported as missing.
      const auto [first, isFirst] = firstLines.try_emplace(keyword.name, line);
      // A repeat of a once-only keyword is not read; the message names the first line.
      if (keyword.once && !isFirst) throw Error(words[0] + " was already given on line " + std::to_string(first->second));
      SourceLineReader reader{room, words, line};
      keyword.read(reader);
    } catch (const std::exception& problem) {
      parsed.problems.push_back(room.at(line) + problem.what());
    }
  }
  for (const Keyword& keyword : kKeywords) {
    if (keyword.required && !firstLines.contains(keyword.name)) {
      // Missing required keywords are reported against the file, with no line.
      parsed.problems.push_back(room.file + ": the file has no " + std::string(keyword.name) + " line");
    }
  }
  return parsed;
}

}  // namespace twinnel::world
