#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/persistence/key_value_database.h"
#include "app/persistence/persisted_entries.h"

namespace twinnel::app {

// The text of one persisted field, made when the worker gets to it.
using FieldEncoder = std::function<std::optional<std::string>()>;

// Writes the persisted entries on a worker thread of its own, so that the frame never waits
// for storage. Changes are gathered for a short while and written together, one transaction
// a batch. A batch that fails stays pending and is tried again with the next change or flush,
// so the last good value stays in storage meanwhile.
class WriteBehind {
 public:
  // Told on the worker: a write failed (with the reason; once, until writes succeed again),
  // writes succeed again (none), or a field could not be turned into text and was skipped.
  struct Reports {
    std::function<void(const std::optional<std::string>& failure)> storage = [](const auto&) {};
    std::function<void(const std::string& problem)> fieldSkipped = [](const auto&) {};
  };

  WriteBehind(KeyValueDatabase& database, std::chrono::milliseconds gatherFor, Reports reports);
  // Writes what is pending, then stops the worker.
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  // The entry's fields changed: their texts are made and the whole entry written shortly.
  // Fields not given keep the text they last had.
  void fieldsChanged(const std::string& entryKey, std::map<std::string, FieldEncoder, std::less<>> fields);

  // Lets go of the resource on the worker, so that freeing large records costs the frame
  // nothing.
  void releaseLater(std::shared_ptr<const void> resource);

  // Returns once every change made before the call has been written, or has failed to be.
  void flush();

 private:
  void work();
  // Encodes and writes everything pending; called on the worker without the lock held.
  void writeBatch(std::map<std::string, std::map<std::string, FieldEncoder, std::less<>>> batch);

  KeyValueDatabase& database_;
  const std::chrono::milliseconds gatherFor_;
  Reports reports_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::map<std::string, std::map<std::string, FieldEncoder, std::less<>>> pending_;
  std::vector<std::shared_ptr<const void>> toRelease_;
  std::optional<std::chrono::steady_clock::time_point> firstPendingAt_;
  std::uint64_t changesMade_ = 0;     // counts calls to fieldsChanged
  std::uint64_t changesSettled_ = 0;  // the changes whose writing has been tried
  bool flushWanted_ = false;
  bool stopping_ = false;

  // The worker's own: each entry's field texts as last written or tried.
  std::map<std::string, FieldTexts, std::less<>> fieldTexts_;
  std::set<std::string, std::less<>> unwritten_;  // entries whose latest texts are not stored yet
  bool failing_ = false;

  std::thread worker_;
};

}  // namespace twinnel::app
