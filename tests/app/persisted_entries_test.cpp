/*
 * Tests for how the persisted slices are stored and read back at start-up. An entry is a JSON
 * object whose fields each hold the JSON text of a value, plus a "_persist" field carrying the
 * version. restoreSlices takes a map from keys to StoredValues. It returns the slices it could
 * rebuild, a list of problems and the keys not taken whole. Entries from older versions are
 * migrated on the way in. legacySplit turns the old combined entry into the separate saved-games
 * and settings entries and always asks for the old one's removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/persistence/persisted_entries.h"
#include "app/store/settings_record.h"
#include "world/game/saved_game.h"

// The stored form of the persisted slices: the entry format, the old combined entry, migration,
// and what start-up does with entries it cannot take whole.

namespace twinnel::app {
namespace {

using nlohmann::json;

// A _persist marker at version 23, which is stored as text rather than as a nested object.
const std::string kPersist = R"({"version":23,"rehydrated":true})";

// The true flag marks a text value; {false, ...} stands for a blob, which restoreSlices reports as
// a problem.
StoredValue textValue(std::string value) { return {true, std::move(value)}; }

// An entry whose fields are each stored as text.
StoredValue storedEntryOf(const json& fields, const std::string& persist = kPersist) {
  json outer = json::object();
  for (const auto& [field, value] : fields.items()) outer[field] = value.dump();
  if (!persist.empty()) outer["_persist"] = persist;
  return textValue(outer.dump());
}

// A minimal save whose gameTime and explored "cell" can be checked after a round trip.
json aSaveJson(double gameTime) {
  world::SavedGame save;
  save.gameState.gameTime = gameTime;
  save.gameInPlay.roomsExplored = {"cell"};
  return world::toJson(save);
}

TEST(PersistedEntries, SettingsComeBackAsStored) {
  const json settings{{"soundSettings", {{"mute", true}}}, {"gameSpeed", 2}};
  const RestoredSlices restored = restoreSlices({{std::string(kUserSettingsKey), storedEntryOf({{"userSettings", settings}})}});
  ASSERT_TRUE(restored.userSettings);
  EXPECT_EQ(effectiveSetting(*restored.userSettings, "soundSettings.mute"), true);
  EXPECT_EQ(effectiveSetting(*restored.userSettings, "gameSpeed"), 2);
  EXPECT_TRUE(restored.problems.empty());
}

TEST(PersistedEntries, AnEntryIsTheTextOfItsFieldsTextsWithTheVersion) {
  // entryText leaves out a field whose text is nullopt and adds _persist as kPersist.
  const std::string written = entryText({{"saves", "{}"}, {"lastSavedCampaignLocator", std::nullopt}});
  EXPECT_EQ(json::parse(written), json({{"saves", "{}"}, {"_persist", kPersist}}));
}

TEST(PersistedEntries, SavesRoundTripThroughTheirText) {
  SaveMap saves;
  // Saves are keyed by the JSON text of a campaign locator.
  saves[R"({"campaignName":"original","userId":"@@original"})"] =
      std::make_shared<const world::SavedGame>(world::savedGameFromJson(aSaveJson(42)));
  const world::CampaignLocator last = world::originalCampaignLocator();
  const StoredValue stored =
      textValue(entryText({{"saves", savesText(saves)}, {"lastSavedCampaignLocator", locatorFieldText(last)}}));
  const RestoredSlices restored = restoreSlices({{std::string(kSavedGamesKey), stored}});
  ASSERT_TRUE(restored.savedGames);
  ASSERT_EQ(restored.savedGames->saves.size(), 1U);
  EXPECT_EQ(restored.savedGames->saves.begin()->second->gameState.gameTime, 42);
  EXPECT_EQ(restored.savedGames->lastSavedCampaignLocator, last);
}

TEST(PersistedEntries, Version22SettingsMoveThePokesIntoTheirGroup) {
  const json old{{"infiniteLivesPoke", true}, {"infiniteDoughnutsPoke", false}, {"showFps", true}};
  // Version 22 keeps each poke as a top-level flag. On restore the flags move under pokesEnabled
  // and the old keys disappear, while unrelated settings such as showFps stay.
  const RestoredSlices restored = restoreSlices(
      {{std::string(kUserSettingsKey), storedEntryOf({{"userSettings", old}}, R"({"version":22,"rehydrated":true})")}});
  ASSERT_TRUE(restored.userSettings);
  EXPECT_EQ(effectiveSetting(*restored.userSettings, "pokesEnabled.infiniteLives"), true);
  EXPECT_EQ(effectiveSetting(*restored.userSettings, "pokesEnabled.infiniteDoughnuts"), false);
  EXPECT_EQ(effectiveSetting(*restored.userSettings, "showFps"), true);
  EXPECT_EQ(storedSetting(*restored.userSettings, "infiniteLivesPoke"), nullptr);
  // front() is only streamed when the check fails, which means there is a problem.
  EXPECT_TRUE(restored.problems.empty()) << restored.problems.front();
}

TEST(PersistedEntries, MigratingACurrentEntryChangesNothing) {
  json fields{{"userSettings", {{"infiniteLivesPoke", true}}}};
  const json before = fields;
  // At version 23 migrate leaves the fields untouched, even an old-style poke key.
  migrate(kUserSettingsKey, fields, 23);
  EXPECT_EQ(fields, before);
}

// Without a _persist marker, a save lacking top-level gameInPlay has its progress taken from its
// store snapshot. That snapshot may be under gameInPlay.gameInPlay or under gameMenus.gameInPlay,
// and both forms must restore the explored "cell".
TEST(PersistedEntries, OldSavesTakeTheirProgressFromTheStoreSnapshot) {
  json ownSlice = aSaveJson(1);
  const json progress = ownSlice.at("gameInPlay");
  ownSlice.erase("gameInPlay");
  json menusSlice = ownSlice;
  ownSlice["store"] = {{"gameInPlay", {{"gameInPlay", progress}}}};
  menusSlice["store"] = {{"gameMenus", {{"gameInPlay", progress}}}};
  const RestoredSlices restored = restoreSlices(
      {{std::string(kSavedGamesKey), storedEntryOf({{"saves", {{"a", ownSlice}, {"b", menusSlice}}}}, "")}});
  ASSERT_TRUE(restored.savedGames);
  ASSERT_EQ(restored.savedGames->saves.size(), 2U) << (restored.problems.empty() ? "" : restored.problems.front());
  for (const auto& [campaign, save] : restored.savedGames->saves) {
    EXPECT_TRUE(save->gameInPlay.roomsExplored.contains("cell")) << campaign;
  }
}

TEST(LegacySplit, MakesBothNewEntriesFromTheOldOneAndRemovesIt) {
  const json saves{{"k", aSaveJson(7)}};
  const json oldSaved{{"saves", saves}, {"lastSavedCampaignLocator", world::originalCampaignLocator()}};
  const StoredValue old =
      textValue(json{{"savedGames", oldSaved.dump()}, {"userSettings", R"({"showFps":true})"}, {"_persist", kPersist}}.dump());
  // In the EntryWrites map, text means write the entry and nullopt means remove the key. Here the
  // result has two new entries plus one removal.
  const EntryWrites writes = legacySplit({{std::string(kLegacyCombinedKey), old}});
  ASSERT_EQ(writes.size(), 3U);
  EXPECT_FALSE(writes.at(std::string(kLegacyCombinedKey)).has_value());
  const json savedEntry = json::parse(*writes.at(std::string(kSavedGamesKey)));
  // Each field of the new entry is text that parses back to the old value.
  EXPECT_EQ(json::parse(savedEntry.at("saves").get<std::string>()), saves);
  EXPECT_EQ(json::parse(savedEntry.at("lastSavedCampaignLocator").get<std::string>()),
            json(world::originalCampaignLocator()));
  EXPECT_EQ(savedEntry.at("_persist"), kPersist);
  const json settingsEntry = json::parse(*writes.at(std::string(kUserSettingsKey)));
  EXPECT_EQ(settingsEntry.at("userSettings"), R"({"showFps":true})");
}

TEST(LegacySplit, LeavesExistingEntriesAloneAndStillRemovesTheOldOne) {
  const StoredValue old = textValue(json{{"savedGames", "{}"}, {"userSettings", "{}"}}.dump());
  // When both new entries already exist they are not overwritten; only the removal of the old
  // entry is written.
  const EntryWrites writes = legacySplit({{std::string(kLegacyCombinedKey), old},
                                          {std::string(kSavedGamesKey), textValue("kept")},
                                          {std::string(kUserSettingsKey), textValue("kept")}});
  EXPECT_EQ(writes, (EntryWrites{{std::string(kLegacyCombinedKey), std::nullopt}}));
}

TEST(LegacySplit, IgnoresAnUnreadableOldEntryButRemovesIt) {
  // Bad JSON and a blob give no new entries, yet the old key is still removed. An empty store asks
  // for nothing at all.
  EXPECT_EQ(legacySplit({{std::string(kLegacyCombinedKey), textValue("{not json")}}),
            (EntryWrites{{std::string(kLegacyCombinedKey), std::nullopt}}));
  EXPECT_EQ(legacySplit({{std::string(kLegacyCombinedKey), {false, "a blob"}}}),
            (EntryWrites{{std::string(kLegacyCombinedKey), std::nullopt}}));
  EXPECT_TRUE(legacySplit({}).empty());
}

struct UntrustedCase {
  std::string name;
  std::string key;
  StoredValue value;
  std::string problemMentions;
};

class UntrustedEntry : public ::testing::TestWithParam<UntrustedCase> {};

// restoreSlices must not throw. Its first problem names both the key and the case's phrase, and
// that key alone is listed as not taken whole.
TEST_P(UntrustedEntry, IsReportedByKeyAndLeftOutWithoutThrowing) {
  const UntrustedCase& c = GetParam();
  const RestoredSlices restored = restoreSlices({{c.key, c.value}});
  ASSERT_FALSE(restored.problems.empty());
  EXPECT_NE(restored.problems.front().find(c.key), std::string::npos) << restored.problems.front();
  EXPECT_NE(restored.problems.front().find(c.problemMentions), std::string::npos) << restored.problems.front();
  EXPECT_EQ(restored.entriesNotTakenWhole, std::vector<std::string>{c.key});
}

std::vector<UntrustedCase> untrustedCases() {
  const std::string settings(kUserSettingsKey);
  const std::string saves(kSavedGamesKey);
  const StoredValue aBlob{false, "a blob"};
  // nestedTooDeep stores 100,000 '[' as a field's text; hugeValue is one byte over
  // kLargestEntryBytes.
  return {
      {"notText", settings, aBlob, "not text but a blob"},
      {"notJson", settings, textValue("{\"userSettings\":"), "not the text of an object"},
      {"fieldNotJson", saves, textValue(R"({"saves":"{oops"})"), "saves"},
      {"settingsNotAnObject", settings, storedEntryOf({{"userSettings", 5}}), "not an object"},
      {"settingOfTheWrongType", settings, storedEntryOf({{"userSettings", {{"soundSettings", {{"mute", "loud"}}}}}}),
       "soundSettings.mute"},
      {"unknownSetting", settings, storedEntryOf({{"userSettings", {{"warp", 9}}}}), "warp names no setting"},
      {"saveThatDoesNotRead", saves, storedEntryOf({{"saves", {{"k", {{"saveTime", "x"}}}}}}),
       "save for k is left out"},
      {"versionNotANumber", saves, storedEntryOf({{"saves", json::object()}}, R"({"version":"new"})"), "version"},
      {"newerVersion", settings, storedEntryOf({{"userSettings", json::object()}}, R"({"version":99})"), "newer game"},
      {"nestedTooDeep", settings, textValue(json{{"userSettings", std::string(100'000, '[')}}.dump()),
       "field userSettings is not the text of a JSON value"},
      {"hugeValue", std::string(kSpritesheetOverrideKey), textValue(std::string(kLargestEntryBytes + 1, ' ')),
       "bytes long"},
  };
}

INSTANTIATE_TEST_SUITE_P(PersistedEntries, UntrustedEntry, ::testing::ValuesIn(untrustedCases()),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

TEST(PersistedEntries, TheUsablePartOfAnEntryIsKept) {
  const RestoredSlices restored = restoreSlices({{std::string(kUserSettingsKey),
                                                  storedEntryOf({{"userSettings", {{"showFps", true}, {"gameSpeed", 7}}}})}});
  ASSERT_TRUE(restored.userSettings);
  EXPECT_EQ(effectiveSetting(*restored.userSettings, "showFps"), true);
  // showFps comes back as stored, but the stored gameSpeed of 7 is not what effectiveSetting
  // reports: the test expects 1.2.
  EXPECT_EQ(effectiveSetting(*restored.userSettings, "gameSpeed"), 1.2);
}

}  // namespace
}  // namespace twinnel::app
