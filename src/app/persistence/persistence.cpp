/*
 * Connects the store to a key-value database file. At construction it opens or creates the
 * database, moves an unreadable file aside, splits the legacy entry, restores the slices and
 * starts a WriteBehind worker. Afterwards, watch and changed compare each persisted slice with the
 * copy last handed to the worker and queue only the changed fields. The notice is the one piece of
 * state shared with the worker: its report callbacks set it under noticeMutex_, so notice and
 * status can be read from any thread. watch takes the store's current slices as its baseline, so
 * slices put in by restoreInto before it are not written back unchanged.
 */
#include "app/persistence/persistence.h"

#include <ctime>
#include <system_error>

namespace twinnel::app {

namespace {

namespace fs = std::filesystem;

// Now, in UTC, for the names of things kept aside: 20261214T183000Z.
std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // 32 bytes is ample for the 16 characters the format produces plus the terminator.
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Moves the database and its journal files aside under one new name; answers where it went.
fs::path moveAside(const fs::path& file) {
  // For example, twinnel.db becomes twinnel.db.corrupt-<stamp>, and its journals follow as the
  // same name plus -wal and -shm, so the three files stay together.
  const fs::path aside = file.string() + ".corrupt-" + utcStamp();
  // This overload throws on failure, which reaches the constructor's catch and leaves storage in
  // memory only; the journal renames below ignore their errors instead.
  fs::rename(file, aside);
  for (const char* journal : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (fs::exists(file.string() + journal)) fs::rename(file.string() + journal, aside.string() + journal, ignored);
  }
  return aside;
}

// Takes the value by copy and binds it with its encoder, so the text is made later on the worker
// from the value as it stood at the change, whatever the store does meanwhile.
template <class Value>
FieldEncoder encoderOf(Value value, std::optional<std::string> (*encode)(const Value&)) {
  return [value = std::move(value), encode] { return encode(value); };
}

std::optional<std::string> jsonText(const nlohmann::json& value) { return value.dump(); }

std::optional<std::string> overridesText(const std::map<std::string, std::string, std::less<>>& overrides) {
  return nlohmann::json(overrides).dump();
}

}  // namespace

// Without a directory there is no database and no worker: restoreInto changes nothing, watch gives
// an empty subscription and status names no file. Any failure while opening is caught here, and
// the database and everything restored are dropped, so the game runs from memory alone.
Persistence::Persistence(const StorageOptions& options, std::ostream& log) : log_(log), options_(options) {
  if (!options.directory) return;
  try {
    openDatabase(*options.directory);
  } catch (const std::exception& error) {
    database_.reset();
    restored_ = {};
    log_ << "twinnel: storage: " << errorChainLine(error) << "\n";
    setNotice("Settings and saves cannot be kept in " + options.directory->string() +
              ", so they last only until the game closes (" + errorChainLine(error) + ")");
  }
}

Persistence::~Persistence() = default;

// The order matters: the folder exists before the file opens, the legacy split is written and
// reread before restoring, and rejected entries are copied aside before the worker exists to write
// over them.
void Persistence::openDatabase(const fs::path& directory) {
  std::error_code created;
  fs::create_directories(directory, created);
  if (created) throw Error("cannot make the folder " + directory.string(), Error(created.message()));
  const fs::path file = directory / kDatabaseFileName;
  StoredEntries entries;
  try {
    database_ = std::make_unique<KeyValueDatabase>(file);
    // Reading is inside the try, so an UnreadableDatabase from either opening or reading leads to
    // moving the file aside; any other exception goes on to the constructor.
    entries = database_->readAll();
  } catch (const UnreadableDatabase& error) {
    database_.reset();
    const fs::path aside = moveAside(file);
    log_ << "twinnel: storage: " << errorChainLine(error) << "; moved it to " << aside.string() << "\n";
    setNotice("The saved settings and games could not be read, so the game starts afresh; the old file is kept as " +
              aside.string());
    // entries is left as declared, so the legacy split finds nothing and every slice keeps its
    // initial state.
    database_ = std::make_unique<KeyValueDatabase>(file);
  }
  const EntryWrites split = legacySplit(entries);
  if (!split.empty()) {
    database_->write(split);
    // Reread so that restoreSlices sees the split entries rather than the combined one.
    entries = database_->readAll();
  }
  restored_ = restoreSlices(entries);
  for (const std::string& problem : restored_.problems) log_ << "twinnel: storage: " << problem << "\n";
  keepAside(restored_.entriesNotTakenWhole);
  // writes_ is declared after database_, so it is destroyed first, and its worker finishes writing
  // before the database it refers to goes away. The storage report comes only when writing turns
  // from succeeding to failing or back, so the notice is set once per outage and cleared on
  // recovery.
  writes_ = std::make_unique<WriteBehind>(
      *database_, options_.gatherFor,
      WriteBehind::Reports{
          [this](const std::optional<std::string>& failure) {
            if (failure) {
              log_ << "twinnel: storage: " << *failure << "\n";
              setNotice("Could not save (" + *failure + "); the game plays on and the last good save is kept");
            } else {
              setNotice(std::nullopt);
            }
          },
          [this](const std::string& problem) { log_ << "twinnel: storage: " << problem << "\n"; }});
}

// What could not be taken whole is kept under another key, so replacing it loses nothing.
void Persistence::keepAside(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    // For example, a rejected savedGames entry is copied to "rejected/" + kSavedGamesKey + "/" +
    // the stamp; each key gives a distinct name.
    const std::string aside = "rejected/" + key + "/" + utcStamp();
    database_->copyEntry(key, aside);
    log_ << "twinnel: storage: " << key << " as it was stored is kept as " << aside << "\n";
  }
}

void Persistence::restoreInto(StoreState& state) const {
  if (restored_.userSettings) state.userSettings.userSettings = *restored_.userSettings;
  if (restored_.savedGames) state.savedGames = *restored_.savedGames;
  if (restored_.spritesheetOverrides) state.spritesheetOverrides = *restored_.spritesheetOverrides;
}

Store::Subscription Persistence::watch(Store& store) {
  // The baseline is taken even without a worker, so changed always compares against the store as
  // it was when watching began.
  lastSettings_ = store.state().userSettings.userSettings;
  lastSavedGames_ = store.state().savedGames;
  lastOverrides_ = store.state().spritesheetOverrides;
  if (!writes_) return {};
  return store.subscribe([this](const Action&, const StoreState& state) { changed(state); });
}

void Persistence::changed(const StoreState& state) {
  if (state.userSettings.userSettings != lastSettings_) {
    lastSettings_ = state.userSettings.userSettings;
    writes_->fieldsChanged(std::string(kUserSettingsKey), {{"userSettings", encoderOf(lastSettings_, jsonText)}});
  }
  const SavedGamesState& saved = state.savedGames;
  if (saved != lastSavedGames_) {
    std::map<std::string, FieldEncoder, std::less<>> fields;
    // On the first change after start, both fields are sent even if only one differs; after that,
    // a field is sent only when it differs from the last copy.
    if (saved.saves != lastSavedGames_.saves || !savedGamesSentWhole_) fields["saves"] = encoderOf(saved.saves, savesText);
    if (saved.lastSavedCampaignLocator != lastSavedGames_.lastSavedCampaignLocator || !savedGamesSentWhole_) {
      fields["lastSavedCampaignLocator"] = encoderOf(saved.lastSavedCampaignLocator, locatorFieldText);
    }
    savedGamesSentWhole_ = true;
    // The saves replaced are often the last copies: they are freed on the worker.
    writes_->releaseLater(std::make_shared<const SaveMap>(std::move(lastSavedGames_.saves)));
    lastSavedGames_ = saved;
    writes_->fieldsChanged(std::string(kSavedGamesKey), std::move(fields));
  }
  if (state.spritesheetOverrides != lastOverrides_) {
    lastOverrides_ = state.spritesheetOverrides;
    writes_->fieldsChanged(std::string(kSpritesheetOverrideKey), {{"overrides", encoderOf(lastOverrides_, overridesText)}});
  }
}

void Persistence::flush() {
  if (writes_) writes_->flush();
}

void Persistence::setNotice(std::optional<std::string> notice) {
  const std::lock_guard lock(noticeMutex_);
  notice_ = std::move(notice);
}

std::optional<std::string> Persistence::notice() const {
  const std::lock_guard lock(noticeMutex_);
  return notice_;
}

// Both keys are always present, and each is null when there is no file or no notice.
nlohmann::json Persistence::status() const {
  nlohmann::json status{{"file", nullptr}, {"notice", nullptr}};
  if (database_) status["file"] = database_->file().string();
  if (const std::optional<std::string> line = notice()) status["notice"] = *line;
  return status;
}

}  // namespace twinnel::app
