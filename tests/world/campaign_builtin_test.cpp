/*
 * Loads the campaign file produced by the build and checks facts about its content: how many rooms
 * each planet has, which rooms are taller, the worked-example room, where the two players start,
 * the items the game relies on, and how many scrolls point at each manual page. builtInCampaign
 * decodes the file once and caches the result, so every test reads the same Campaign. itemsWhere,
 * isType and configOf walk each room's "items" object. The tests only read the campaign; none of
 * them changes it.
 */
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "campaign_test_support.h"
#include "world/campaign/bounded_json.h"
#include "world/campaign/columnar.h"

namespace twinnel::world {
namespace {

using testing::campaignFixture;

// The campaign as the build compiled it from its room sources.
const Campaign& builtInCampaign() {
  // A function-local static initialised by a lambda runs the read and decode only once, on the
  // first call, and C++ makes that first initialisation thread-safe. If parsing or decoding
  // throws, that first call fails and the next call tries again.
  static const Campaign campaign = [] {
    // Binary mode hands the bytes to the parser unchanged, with no newline translation. The path
    // comes from the TWINNEL_BUILT_CAMPAIGN macro.
    std::ifstream file(TWINNEL_BUILT_CAMPAIGN, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return decodeColumnar(parseUntrustedJson(contents.str()));
  }();
  return campaign;
}

// Every item of the campaign that passes the test, as "room/item".
std::set<std::string> itemsWhere(const std::function<bool(const nlohmann::json&)>& test) {
  // A std::set removes duplicate keys and keeps them sorted. Room ids are unique map keys and item
  // ids are unique within a room, so each "room/item" key names exactly one item, and size()
  // counts the matching items.
  std::set<std::string> found;
  for (const auto& [roomId, room] : builtInCampaign().rooms)
    for (const auto& [id, item] : room.at("items").items())
      if (test(item)) found.insert(roomId + "/" + id);
  return found;
}

// at() throws if an item has no "type", so a malformed item fails the test instead of counting as
// a non-match.
bool isType(const nlohmann::json& item, std::string_view type) { return item.at("type") == type; }
const nlohmann::json& configOf(const nlohmann::json& item) {
  // Returns a shared static empty object when an item has no config, so callers can call value()
  // or contains() without checking first. at() on that empty object still throws.
  static const nlohmann::json none = nlohmann::json::object();
  return item.contains("config") ? item.at("config") : none;
}

TEST(BuiltInCampaign, HoldsTheRoomsOfEveryPlanet) {
  const Campaign& campaign = builtInCampaign();
  // The per-planet counts add up to the room total: 41+39+21+9+36+34+59+37 = 276.
  EXPECT_EQ(campaign.locator, originalCampaignLocator());
  std::map<std::string, int> roomsPerPlanet;
  // Every room must have a string "planet"; at() and get<std::string>() throw otherwise.
  for (const auto& [roomId, room] : campaign.rooms) ++roomsPerPlanet[room.at("planet").get<std::string>()];
  EXPECT_EQ(campaign.rooms.size(), 276u);
  EXPECT_EQ(roomsPerPlanet, (std::map<std::string, int>{{"bookworld", 41},
                                                         {"egyptus", 39},
                                                         {"jail", 21},
                                                         {"market", 9},
                                                         {"moonbase", 36},
                                                         {"penitentiary", 34},
                                                         {"ruradorari", 59},
                                                         {"safari", 37}}));
}

// Taller rooms lift the way into the room above: eleven rooms, each 11 to 13 blocks high.
TEST(BuiltInCampaign, RaisesTheCeilingOfElevenRooms) {
  int raised = 0;
  for (const auto& [roomId, room] : builtInCampaign().rooms) {
    // A room without a "height" field keeps the default ceiling and is not counted.
    if (!room.contains("height")) continue;
    ++raised;
    const double height = room.at("height").get<double>();
    EXPECT_TRUE(height >= 11 && height <= 13) << roomId << " is " << height << " blocks high";
  }
  EXPECT_EQ(raised, 11);
}

TEST(BuiltInCampaign, HoldsTheWorkedExampleRoom) {
  // Compares the whole room JSON, including item ids, positions and configs, with the same room
  // decoded from the fixture.
  EXPECT_EQ(builtInCampaign().rooms.at("ruradorari15"),
            decodeColumnar(campaignFixture("worked_example.col1.json")).rooms.at("ruradorari15"));
}

TEST(BuiltInCampaign, StartsBothCharactersInTheirOwnCells) {
  struct Start {
    std::string room;
    nlohmann::json position;
  };
  // Keyed by the player config's "which". A second player with the same "which" would overwrite
  // the first, so the map's size counts distinct characters.
  std::map<std::string, Start> starts;
  for (const auto& [roomId, room] : builtInCampaign().rooms)
    for (const auto& [id, item] : room.at("items").items())
      if (isType(item, "player")) starts[configOf(item).at("which")] = {roomId, item.at("position")};
  // ASSERT stops the test here, so the at() calls below cannot throw on a missing character.
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts.at("zozo").room, "ruradorari1zozo");
  EXPECT_EQ(starts.at("zozo").position, (nlohmann::json{{"x", 2.5}, {"y", 2.5}, {"z", 0}}));
  EXPECT_EQ(starts.at("viroz").room, "ruradorari23viroz");
  EXPECT_EQ(starts.at("viroz").position, (nlohmann::json{{"x", 3}, {"y", 3.5}, {"z", 0}}));
}

// Pairs a label, which is streamed into the failure message, with a predicate over one item and
// the number of campaign items expected to match it.
struct FactCase {
  const char* what;
  std::function<bool(const nlohmann::json&)> test;
  std::size_t count;
};

// The items the rest of the game relies on: the settings they change, the one hooter and bag.
TEST(BuiltInCampaign, HoldsTheItemsTheGameReliesOn) {
  // Builds a predicate for pickups whose "gives" equals what. The captured string_view points at a
  // string literal, so it stays valid for as long as the predicates are used.
  const auto gives = [](std::string_view what) {
    return [what](const nlohmann::json& item) {
      return isType(item, "pickup") && configOf(item).value("gives", "") == what;
    };
  };
  const FactCase facts[] = {
      {"the in-store switch of the CRT filter",
       [](const nlohmann::json& item) {
         // value() with a default of "" makes a missing "type" or "path" a plain non-match.
         return isType(item, "switch") && configOf(item).value("type", "") == "in-store" &&
                configOf(item).value("path", "") == "displaySettings.crtFilter";
       },
       1},
      {"the in-store button that changes the sprites",
       [](const nlohmann::json& item) {
         return isType(item, "button") && configOf(item).value("type", "") == "in-store" &&
                configOf(item).value("action", "") == "nextSpritesOption";
       },
       1},
      {"the switch that steadies b2 and b4, wakes the monsters and limits em",
       [](const nlohmann::json& item) {
         // contains() is checked before at(), so a switch without "modifies" returns false instead
         // of throwing.
         if (!isType(item, "switch") || !configOf(item).contains("modifies")) return false;
         const nlohmann::json& modifies = configOf(item).at("modifies");
         const nlohmann::json blocks{{"expectType", "block"}, {"targets", {"b2", "b4"}}, {"makesStable", true}};
         const nlohmann::json monsters{{"expectType", "monster"}, {"activates", true}};
         const nlohmann::json emitter{{"expectType", "emitter"},
                                      {"targets", {"em"}},
                                      {"leftState", {{"maximum", 6}}},
                                      {"rightState", {{"maximum", 0}}}};
         // Array equality is ordered and exact: the block, monster and emitter entries must appear
         // in this order, and a switch with any extra entry does not match.
         return modifies == nlohmann::json{blocks, monsters, emitter};
       },
       1},
      {"the hooter", gives("hooter"), 1},
      {"the bag", gives("bag"), 1},
      {"the crowns", gives("crown"), 5},
  };
  // Each row is counted over the whole campaign with itemsWhere, and its label names the failing
  // row.
  for (const FactCase& testCase : facts) EXPECT_EQ(itemsWhere(testCase.test).size(), testCase.count) << testCase.what;
}

TEST(BuiltInCampaign, ScrollsNameTheManualPages) {
  std::map<std::string, int> pages;
  // Counts manual-sourced pickups per page. at("page") throws if such a pickup names no page.
  for (const auto& [roomId, room] : builtInCampaign().rooms)
    for (const auto& [id, item] : room.at("items").items())
      if (isType(item, "pickup") && configOf(item).value("source", "") == "manual")
        ++pages[configOf(item).at("page").get<std::string>()];
  // at() fails loudly when a page is missing entirely. The loop below uses operator[], which
  // inserts 0 for a missing page, so an absent page shows up as a count of 0 with its name.
  EXPECT_EQ(pages.at("teleportBack"), 4);
  EXPECT_EQ(pages.at("hushPuppies"), 3);
  EXPECT_EQ(pages.at("reincarnationFish"), 2);
  for (const char* page : {"bag", "ruradorari", "bookWorld", "conveyorBelts", "crowns", "cuddlyStuffedWhiteRabbits",
                           "doughnuts", "egyptus", "zozo", "viroz", "hintsAndTips", "historyOfTheRuradorariEmpire",
                           "hooter", "penitentiary", "safari", "springs", "theEmperorsGuardian", "theGame"})
    EXPECT_EQ(pages[page], 1) << page;
}

}  // namespace
}  // namespace twinnel::world
