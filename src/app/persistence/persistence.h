#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/persistence/key_value_database.h"
#include "app/persistence/persisted_entries.h"
#include "app/persistence/write_behind.h"
#include "app/store/store.h"

namespace twinnel::app {

// Where the player's settings and saves are kept between runs.
struct StorageOptions {
  // The folder that holds `twinnel.db`; none keeps everything in memory for this run only.
  std::optional<std::filesystem::path> directory;
  // How long changes are gathered before they are written together.
  std::chrono::milliseconds gatherFor{250};
};

inline constexpr std::string_view kDatabaseFileName = "twinnel.db";

// The store's memory between runs. Opening reads what the last run left, splitting the old
// combined entry and migrating older versions; afterwards every change of a persisted slice is
// written back shortly after it is made, off the frame's thread. Storage that cannot be used
// never stops the game: a database that cannot be read is moved aside (never deleted) and the
// game starts afresh; storage that cannot be written leaves the game playing on with what it
// holds in memory. Either way the player is told in one line, and the log says why.
class Persistence {
 public:
  Persistence(const StorageOptions& options, std::ostream& log);
  ~Persistence();
  Persistence(const Persistence&) = delete;
  Persistence& operator=(const Persistence&) = delete;

  // The persisted slices as stored, put into a state not yet changed by any action.
  void restoreInto(StoreState& state) const;

  // Writes the store's persisted slices back whenever they change, for as long as the
  // subscription lives; it must go before the store and this.
  [[nodiscard]] Store::Subscription watch(Store& store);

  // Returns once every change so far is in storage, or has failed to get there.
  void flush();

  // What the player should know about storage, in one line; none while all is well.
  std::optional<std::string> notice() const;

  // Where storage stands, for state dumps: the file (or none), and the notice.
  nlohmann::json status() const;

 private:
  void openDatabase(const std::filesystem::path& directory);
  void keepAside(const std::vector<std::string>& keys);
  void setNotice(std::optional<std::string> notice);
  void changed(const StoreState& state);

  std::ostream& log_;
  const StorageOptions options_;
  std::unique_ptr<KeyValueDatabase> database_;
  RestoredSlices restored_;
  std::unique_ptr<WriteBehind> writes_;

  mutable std::mutex noticeMutex_;  // the worker reports failures
  std::optional<std::string> notice_;

  // The persisted fields as last handed to the worker, to tell what an action changed.
  nlohmann::json lastSettings_;
  SavedGamesState lastSavedGames_;
  std::map<std::string, std::string, std::less<>> lastOverrides_;
  // The first write of the saves entry after start gives both its fields, so no text read from
  // an older version survives beside a new one.
  bool savedGamesSentWhole_ = false;
};

}  // namespace twinnel::app
