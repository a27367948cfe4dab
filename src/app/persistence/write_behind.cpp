/*
 * Runs one worker thread that takes the pending field encoders in batches, turns them into text
 * and writes each touched entry whole in a single database write. Callers and the worker share
 * pending_, toRelease_, the counters and the flags under mutex_; wake_ rouses the worker and
 * written_ rouses flush. changesMade_ and changesSettled_ let flush wait for exactly the changes
 * made before it was called.
 */
#include "app/persistence/write_behind.h"

namespace twinnel::app {

WriteBehind::WriteBehind(KeyValueDatabase& database, std::chrono::milliseconds gatherFor, Reports reports)
    : database_(database), gatherFor_(gatherFor), reports_(std::move(reports)), worker_([this] { work(); }) {}

WriteBehind::~WriteBehind() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void WriteBehind::fieldsChanged(const std::string& entryKey, std::map<std::string, FieldEncoder, std::less<>> fields) {
  {
    const std::lock_guard lock(mutex_);
    auto& pending = pending_[entryKey];
    for (auto& [field, encoder] : fields) pending[field] = std::move(encoder);
    // The gathering window runs from the first change of a batch, and later changes do not extend
    // it: with gatherFor at 250 ms and changes at 0 and 200 ms, both are written at about 250 ms.
    if (!firstPendingAt_) firstPendingAt_ = std::chrono::steady_clock::now();
    ++changesMade_;
  }
  wake_.notify_all();
}

void WriteBehind::releaseLater(std::shared_ptr<const void> resource) {
  const std::lock_guard lock(mutex_);
  toRelease_.push_back(std::move(resource));
}

void WriteBehind::flush() {
  std::unique_lock lock(mutex_);
  const std::uint64_t target = changesMade_;
  flushWanted_ = true;
  wake_.notify_all();
  // flushWanted_ also wakes a worker with nothing pending; its pass then retries any entries a
  // failed write left unwritten.
  written_.wait(lock, [&] { return changesSettled_ >= target && !flushWanted_; });
}

void WriteBehind::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || flushWanted_ || !pending_.empty(); });
    // Gather what else changes shortly, unless someone is waiting.
    if (!pending_.empty() && !stopping_ && !flushWanted_) {
      wake_.wait_until(lock, *firstPendingAt_ + gatherFor_, [&] { return stopping_ || flushWanted_; });
    }
    auto batch = std::move(pending_);
    pending_.clear();
    auto released = std::move(toRelease_);
    toRelease_.clear();
    firstPendingAt_.reset();
    // The count is captured before unlocking, so changes arriving during the write are not counted
    // as settled.
    const std::uint64_t settling = changesMade_;
    flushWanted_ = false;
    const bool last = stopping_;
    lock.unlock();
    writeBatch(std::move(batch));
    // Freed here, after the write, still on the worker.
    released.clear();
    lock.lock();
    changesSettled_ = settling;
    written_.notify_all();
    // A change made during the final write causes one more pass before the thread ends.
    if (last && pending_.empty()) return;
  }
}

void WriteBehind::writeBatch(std::map<std::string, std::map<std::string, FieldEncoder, std::less<>>> batch) {
  for (auto& [entry, fields] : batch) {
    for (auto& [field, encode] : fields) {
      try {
        // An encoder that gives none stores none, which entryText leaves out; if it throws, the
        // field keeps the text it had before.
        fieldTexts_[entry][field] = encode();
      } catch (const std::exception& error) {
        reports_.fieldSkipped(entry + " field " + field + " could not be turned into text: " + error.what());
      }
    }
    unwritten_.insert(entry);
  }
  if (unwritten_.empty()) return;
  EntryWrites writes;
  // Each entry is rebuilt whole from all its field texts, including entries whose earlier write
  // failed.
  for (const std::string& entry : unwritten_) writes[entry] = entryText(fieldTexts_[entry]);
  try {
    database_.write(writes);
    unwritten_.clear();
    if (failing_) reports_.storage(std::nullopt);
    failing_ = false;
  } catch (const std::exception& error) {
    if (!failing_) reports_.storage(errorChainLine(error));
    failing_ = true;
  }
}

}  // namespace twinnel::app
