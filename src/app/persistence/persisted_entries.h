#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/persistence/key_value_database.h"
#include "app/store/store_state.h"

// The stored form of the persisted slices. Each slice is one entry, "persist:zolvo/" and the
// slice's name; its value is the text of an object whose fields are the slice's persisted
// fields, each itself as text, plus `_persist`, the text of {"version": 23, "rehydrated": true}.

namespace twinnel::app {

inline constexpr int kPersistVersion = 23;
inline constexpr std::string_view kUserSettingsKey = "persist:zolvo/userSettings";
inline constexpr std::string_view kSavedGamesKey = "persist:zolvo/savedGames";
inline constexpr std::string_view kSpritesheetOverrideKey = "persist:zolvo/spritesheetOverride";
// The combined entry of old versions, split into the two above at start-up.
inline constexpr std::string_view kLegacyCombinedKey = "persist:zolvo/gameMenus/userSettings";
// An entry is kept only while it is at most this long; nothing the game writes comes near.
inline constexpr std::size_t kLargestEntryBytes = 16 * 1024 * 1024;

// The writes that split the old combined entry: each new entry it can give that does not exist
// yet, and the old entry's removal. Errors in the old entry are ignored.
EntryWrites legacySplit(const StoredEntries& entries);

// What start-up takes from storage. A slice left out keeps its initial state. Anything that
// could not be taken whole is named in `problems`, with the keys of the entries concerned in
// `entriesNotTakenWhole`, so that their stored form can be kept aside before it is replaced.
struct RestoredSlices {
  std::optional<nlohmann::json> userSettings;
  std::optional<SavedGamesState> savedGames;
  std::optional<std::map<std::string, std::string, std::less<>>> spritesheetOverrides;
  std::vector<std::string> problems;
  std::vector<std::string> entriesNotTakenWhole;
};

// Reads, migrates and checks the persisted slices. Never throws: what cannot be read is
// reported and left out.
RestoredSlices restoreSlices(const StoredEntries& entries);

// Brings the parsed fields of a slice stored at an older version to the current one.
void migrate(std::string_view sliceKey, nlohmann::json& fields, int storedVersion);

// One persisted field as it is stored: the text of its value. None: the field is left out.
using FieldTexts = std::map<std::string, std::optional<std::string>, std::less<>>;

// The entry's value from its fields' texts, `_persist` added.
std::string entryText(const FieldTexts& fields);

// The texts of the persisted fields.
std::optional<std::string> savesText(const SaveMap& saves);
std::optional<std::string> locatorFieldText(const std::optional<world::CampaignLocator>& locator);

}  // namespace twinnel::app
