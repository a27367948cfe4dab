#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "world/error.h"

struct sqlite3;

namespace twinnel::app {

// A value as storage holds it. Storage is outside input: a value may be of any type.
struct StoredValue {
  bool isText = true;
  std::string text;  // the text, or the name of the type it has instead
  friend bool operator==(const StoredValue&, const StoredValue&) = default;
};

using StoredEntries = std::map<std::string, StoredValue, std::less<>>;

// What one write-back changes: each entry's new text, or none to remove it.
using EntryWrites = std::map<std::string, std::optional<std::string>, std::less<>>;

// The database the database could not be read from: corrupt, or not a database at all.
class UnreadableDatabase : public Error {
 public:
  using Error::Error;
};

// One SQLite file holding a table of text entries by key, in WAL mode, so a write either
// lands whole or not at all, even when the program is killed half way.
class KeyValueDatabase {
 public:
  // Opens or creates the file and its table. Throws UnreadableDatabase when the file holds
  // something other than a sound database, and Error for anything else (no permission, no
  // room), each with SQLite's own explanation as the cause.
  explicit KeyValueDatabase(const std::filesystem::path& file);
  ~KeyValueDatabase();
  KeyValueDatabase(const KeyValueDatabase&) = delete;
  KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;

  StoredEntries readAll() const;

  // In one transaction: all of it lands, or none.
  void write(const EntryWrites& writes);

  // Keeps an entry's value under another key, replacing whatever that key held.
  void copyEntry(const std::string& from, const std::string& to);

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  sqlite3* connection_ = nullptr;
};

}  // namespace twinnel::app
