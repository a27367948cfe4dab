/*
 * Turns stored key-value entries into restored state slices, and builds the text written back.
 * Each entry is a JSON object whose fields are themselves JSON text, plus a "_persist" record
 * holding the version. restoreSlices takes each known key through these steps: parse the fields,
 * read the version, migrate older fields, then hand the fields to that slice's builder. Problems
 * are collected rather than thrown. legacySplit returns the writes that move an old combined entry
 * into separate keys. entryText, savesText and locatorFieldText produce the stored text.
 */
#include "app/persistence/persisted_entries.h"

#include "app/store/settings_record.h"
#include "world/campaign/bounded_json.h"
#include "world/error.h"
#include "world/game/saved_game.h"

namespace twinnel::app {

namespace {

using nlohmann::json;

// In the order the fields have always been written in.
// Storage is outside input: text nested deeper than the game ever writes is refused rather
// than parsed, as it would take the JSON library's recursive parts through the stack.
json parsedOrDiscarded(std::string_view text) {
  try {
    // Any Error from parsing, over-deep nesting included, becomes a discarded value, which callers
    // treat as not parsed.
    return world::parseUntrustedJson(text);
  } catch (const Error&) {
    return json(json::value_t::discarded);
  }
}

// Every written entry carries this record at the current version, so on the next restore no
// migration runs on it.
const std::string kPersistText = "{\"version\":" + std::to_string(kPersistVersion) + ",\"rehydrated\":true}";

// The entry's fields, each parsed from its text; `_persist` stays text. Fields that are not
// JSON text are reported and left out.
std::optional<json> entryFields(std::string_view key, const StoredValue& value, std::vector<std::string>& problems) {
  const std::string name(key);
  if (!value.isText) {
    problems.push_back(name + " is not text but " + value.text);
    return std::nullopt;
  }
  // Size is checked before parsing, so an oversized entry is never parsed.
  if (value.text.size() > kLargestEntryBytes) {
    problems.push_back(name + " is " + std::to_string(value.text.size()) + " bytes long, more than any the game writes");
    return std::nullopt;
  }
  const json outer = parsedOrDiscarded(value.text);
  if (!outer.is_object()) {
    problems.push_back(name + " is not the text of an object");
    return std::nullopt;
  }
  json fields = json::object();
  for (const auto& [field, text] : outer.items()) {
    if (field == "_persist") {
      // Kept as raw text; storedVersion parses it on its own.
      fields[field] = text;
      continue;
    }
    json parsed = text.is_string() ? parsedOrDiscarded(text.get_ref<const std::string&>()) : json();
    // A field that is not a string, or is a string that is not JSON, is reported and left out
    // while the others are kept. For example, {"a":"1","b":2} keeps a = 1 and reports b.
    if (parsed.is_discarded() || !text.is_string()) {
      problems.push_back(name + " field " + field + " is not the text of a JSON value");
    } else {
      fields[field] = std::move(parsed);
    }
  }
  return fields;
}

// The version the entry was stored at: -1 when it says none, nothing when it says something
// that is not a version.
std::optional<int> storedVersion(std::string_view key, const json& fields, std::vector<std::string>& problems) {
  // A missing record or a missing version both give -1, which is below every migration threshold,
  // so all migrations run.
  if (!fields.contains("_persist")) return -1;
  const json& persist = fields.at("_persist");
  const json record = persist.is_string() ? parsedOrDiscarded(persist.get_ref<const std::string&>()) : json();
  if (!record.is_object()) {
    problems.push_back(std::string(key) + " has a _persist record that is not an object");
    return std::nullopt;
  }
  if (!record.contains("version")) return -1;
  // A version such as 2.5 or "22" is refused, and the whole entry is then skipped.
  if (!record.at("version").is_number_integer()) {
    problems.push_back(std::string(key) + " has the version " + record.at("version").dump());
    return std::nullopt;
  }
  const int version = record.at("version").get<int>();
  // A newer version is reported but still returned, so the entry is used and no migration runs.
  if (version > kPersistVersion) {
    problems.push_back(std::string(key) + " was stored by a newer game (version " + std::to_string(version) +
                       "); what this game knows of it is read");
  }
  return version;
}

void migrateTo23(std::string_view sliceKey, json& fields) {
  if (sliceKey == kUserSettingsKey && fields.contains("userSettings") && fields.at("userSettings").is_object()) {
    json& settings = fields.at("userSettings");
    // Each old top-level poke flag moves under pokesEnabled with its new name. For example,
    // infiniteLivesPoke: true becomes pokesEnabled.infiniteLives: true. A pokesEnabled that is not
    // an object is replaced first.
    for (const auto& [old, now] : {std::pair{"infiniteLivesPoke", "infiniteLives"},
                                   std::pair{"infiniteDoughnutsPoke", "infiniteDoughnuts"}}) {
      if (!settings.contains(old)) continue;
      if (!settings.contains("pokesEnabled") || !settings.at("pokesEnabled").is_object()) {
        settings["pokesEnabled"] = json::object();
      }
      settings["pokesEnabled"][now] = settings.at(old);
      settings.erase(old);
    }
  }
  if (sliceKey == kSavedGamesKey && fields.contains("saves") && fields.at("saves").is_object()) {
    for (auto& [campaign, save] : fields.at("saves").items()) {
      if (!save.is_object() || !save.contains("store")) continue;
      // The store is removed from each save that has one, whatever it holds. gameInPlay is taken
      // from /gameInPlay/gameInPlay first, else from /gameMenus/gameInPlay, else the save gets
      // none.
      const json store = std::move(save.at("store"));
      save.erase("store");
      const json::json_pointer own("/gameInPlay/gameInPlay");
      const json::json_pointer old("/gameMenus/gameInPlay");
      if (store.is_object() && store.contains(own)) {
        save["gameInPlay"] = store.at(own);
      } else if (store.is_object() && store.contains(old)) {
        save["gameInPlay"] = store.at(old);
      }
    }
  }
}

SavedGamesState savedGamesFrom(const json& fields, std::vector<std::string>& problems) {
  SavedGamesState slice;
  if (fields.contains("saves")) {
    const json& saves = fields.at("saves");
    if (!saves.is_object()) {
      problems.push_back(std::string(kSavedGamesKey) + " saves are not an object");
    } else {
      for (const auto& [campaign, save] : saves.items()) {
        // A save that fails to convert is dropped on its own, and the other campaigns still load.
        try {
          slice.saves[campaign] = std::make_shared<const world::SavedGame>(world::savedGameFromJson(save));
        } catch (const std::exception& error) {
          problems.push_back(std::string(kSavedGamesKey) + " save for " + campaign + " is left out: " + error.what());
        }
      }
    }
  }
  if (fields.contains("lastSavedCampaignLocator")) {
    try {
      slice.lastSavedCampaignLocator = fields.at("lastSavedCampaignLocator").get<world::CampaignLocator>();
    } catch (const std::exception& error) {
      problems.push_back(std::string(kSavedGamesKey) + " lastSavedCampaignLocator is left out: " + error.what());
    }
  }
  return slice;
}

std::map<std::string, std::string, std::less<>> overridesFrom(const json& fields, std::vector<std::string>& problems) {
  std::map<std::string, std::string, std::less<>> overrides;
  if (!fields.contains("overrides")) return overrides;
  const json& stored = fields.at("overrides");
  if (!stored.is_object()) {
    problems.push_back(std::string(kSpritesheetOverrideKey) + " overrides are not an object");
    return overrides;
  }
  // Overrides that are not text are reported one by one, and the rest are kept.
  for (const auto& [option, dataUrl] : stored.items()) {
    if (dataUrl.is_string()) {
      overrides[option] = dataUrl.get<std::string>();
    } else {
      problems.push_back(std::string(kSpritesheetOverrideKey) + " override for " + option + " is not text");
    }
  }
  return overrides;
}

std::optional<json> parsedObject(const json& text) {
  if (!text.is_string()) return std::nullopt;
  json parsed = parsedOrDiscarded(text.get_ref<const std::string&>());
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

}  // namespace

EntryWrites legacySplit(const StoredEntries& entries) {
  const auto old = entries.find(kLegacyCombinedKey);
  if (old == entries.end()) return {};
  // The combined key is removed even when its text cannot be parsed; in that case nothing replaces
  // it.
  EntryWrites writes{{std::string(kLegacyCombinedKey), std::nullopt}};
  const json combined = old->second.isText ? parsedOrDiscarded(old->second.text) : json();
  if (!combined.is_object()) return writes;
  // The combined entry's record is copied into each new entry, so the split entries migrate from
  // its stored version.
  const json persist = combined.value("_persist", json());
  const auto withPersist = [&](json entry) {
    if (!persist.is_null()) entry["_persist"] = persist;
    return entry.dump();
  };
  // A split entry is written only when its key does not exist yet, so separate data already stored
  // is never overwritten. Missing inner saves become "{}".
  if (combined.contains("savedGames") && combined.at("savedGames").is_string() && !entries.contains(kSavedGamesKey)) {
    const std::optional<json> inner = parsedObject(combined.at("savedGames"));
    json entry{{"saves", (inner && inner->contains("saves") ? inner->at("saves") : json::object()).dump()}};
    if (inner && inner->contains("lastSavedCampaignLocator")) {
      entry["lastSavedCampaignLocator"] = inner->at("lastSavedCampaignLocator").dump();
    }
    writes[std::string(kSavedGamesKey)] = withPersist(std::move(entry));
  }
  if (combined.contains("userSettings") && combined.at("userSettings").is_string() &&
      !entries.contains(kUserSettingsKey)) {
    writes[std::string(kUserSettingsKey)] = withPersist({{"userSettings", combined.at("userSettings")}});
  }
  return writes;
}

void migrate(std::string_view sliceKey, json& fields, int storedVersion) {
  // One migration exists; each would run in turn from the one after the stored version.
  if (storedVersion < 23) migrateTo23(sliceKey, fields);
}

RestoredSlices restoreSlices(const StoredEntries& entries) {
  RestoredSlices restored;
  // Only these three keys are read, in this order; any other stored key is ignored here.
  for (const std::string_view key : {kUserSettingsKey, kSavedGamesKey, kSpritesheetOverrideKey}) {
    const auto entry = entries.find(key);
    if (entry == entries.end()) continue;
    // Comparing problem counts marks an entry as not taken whole when any step reported anything,
    // even the newer-version note.
    const std::size_t problemsBefore = restored.problems.size();
    std::optional<json> fields = entryFields(key, entry->second, restored.problems);
    const std::optional<int> version = fields ? storedVersion(key, *fields, restored.problems) : std::nullopt;
    // When fields or version fail, the slice keeps its default.
    if (fields && version) {
      migrate(key, *fields, *version);
      if (key == kUserSettingsKey && fields->contains("userSettings")) {
        try {
          std::vector<std::string> settingProblems;
          // The sanitiser's problems are kept, each prefixed with the key.
          restored.userSettings = sanitisedSettingsRecord(fields->at("userSettings"), settingProblems);
          for (const std::string& problem : settingProblems) restored.problems.push_back(std::string(key) + " " + problem);
        } catch (const std::exception& error) {
          restored.problems.push_back(std::string(key) + " is left out: " + error.what());
        }
      } else if (key == kSavedGamesKey) {
        restored.savedGames = savedGamesFrom(*fields, restored.problems);
      } else if (key == kSpritesheetOverrideKey) {
        restored.spritesheetOverrides = overridesFrom(*fields, restored.problems);
      }
    }
    if (restored.problems.size() != problemsBefore) restored.entriesNotTakenWhole.emplace_back(key);
  }
  return restored;
}

std::string entryText(const FieldTexts& fields) {
  json entry = json::object();
  for (const auto& [field, text] : fields) {
    // Fields without text are left out rather than written as null.
    if (text) entry[field] = *text;
  }
  // Set after the fields, so it replaces any field of the same name.
  entry["_persist"] = kPersistText;
  return entry.dump();
}

std::optional<std::string> savesText(const SaveMap& saves) {
  // Built by joining each save's own text: no second tree of the whole map is made.
  std::string text = "{";
  for (const auto& [campaign, save] : saves) {
    // A size above 1 means a save was already appended after "{". Campaign names are dumped as
    // JSON strings, so their quotes are escaped.
    if (text.size() > 1) text += ',';
    text += json(campaign).dump() + ":" + world::savedGameText(*save);
  }
  return text + "}";
}

std::optional<std::string> locatorFieldText(const std::optional<world::CampaignLocator>& locator) {
  if (!locator) return std::nullopt;
  return json(*locator).dump();
}

}  // namespace twinnel::app
