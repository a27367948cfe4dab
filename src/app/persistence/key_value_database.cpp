#include "app/persistence/key_value_database.h"

#include <sqlite3.h>

#include <utility>

namespace twinnel::app {

namespace {

// The connection's last error, with the operation that met it.
Error sqliteError(sqlite3* connection, const std::string& what) {
  return Error(what, Error(sqlite3_errmsg(connection)));
}

bool isUnreadable(int code) { return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT; }

// Throws the right kind of error for a failed call.
void check(sqlite3* connection, int code, const std::string& what) {
  if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return;
  if (isUnreadable(code)) throw UnreadableDatabase(what, Error(sqlite3_errmsg(connection)));
  throw sqliteError(connection, what);
}

// A prepared statement that finalises itself.
class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : connection_(connection) {
    check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr),
          std::string("cannot prepare \"") + sql + "\"");
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void bindText(int index, const std::string& text) {
    check(connection_, sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC),
          "cannot bind a value");
  }

  // True while there is a row to read.
  bool step(const std::string& what) {
    const int code = sqlite3_step(statement_);
    check(connection_, code, what);
    return code == SQLITE_ROW;
  }

  void reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
};

void execute(sqlite3* connection, const char* sql) {
  check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), std::string("cannot run \"") + sql + "\"");
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return bytes == nullptr ? std::string() : std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::string typeName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a floating-point number";
    case SQLITE_BLOB: return "a blob";
    case SQLITE_NULL: return "null";
    default: return "text";
  }
}

}  // namespace

KeyValueDatabase::KeyValueDatabase(const std::filesystem::path& file) : file_(file) {
  const int opened = sqlite3_open_v2(file.c_str(), &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  try {
    if (connection_ == nullptr) throw Error("cannot open " + file.string() + ": out of memory");
    check(connection_, opened, "cannot open " + file.string());
    sqlite3_busy_timeout(connection_, 2000);
    // WAL: a write that is cut short never touches what was committed before it. NORMAL
    // syncing keeps every commit through a crash of the program; the last ones may be lost to
    // a power cut, but never half of one.
    execute(connection_, "PRAGMA journal_mode=WAL");
    execute(connection_, "PRAGMA synchronous=NORMAL");
    // No type on the value: storage is read as it is found, and a value of another type is
    // reported rather than converted.
    execute(connection_, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
  } catch (...) {
    sqlite3_close(connection_);
    throw;
  }
}

KeyValueDatabase::~KeyValueDatabase() { sqlite3_close(connection_); }

StoredEntries KeyValueDatabase::readAll() const {
  Statement select(connection_, "SELECT key, value, typeof(value) FROM entries");
  StoredEntries entries;
  while (select.step("cannot read the entries of " + file_.string())) {
    const int type = sqlite3_column_type(select.get(), 1);
    std::string key = columnText(select.get(), 0);
    if (type == SQLITE_TEXT) {
      entries[std::move(key)] = {true, columnText(select.get(), 1)};
    } else {
      entries[std::move(key)] = {false, typeName(type)};
    }
  }
  return entries;
}

void KeyValueDatabase::write(const EntryWrites& writes) {
  execute(connection_, "BEGIN IMMEDIATE");
  try {
    Statement upsert(connection_, "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                                  "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    Statement remove(connection_, "DELETE FROM entries WHERE key = ?1");
    for (const auto& [key, text] : writes) {
      Statement& statement = text ? upsert : remove;
      statement.bindText(1, key);
      if (text) statement.bindText(2, *text);
      statement.step("cannot write " + key + " to " + file_.string());
      statement.reset();
    }
    execute(connection_, "COMMIT");
  } catch (...) {
    sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void KeyValueDatabase::copyEntry(const std::string& from, const std::string& to) {
  Statement copy(connection_, "INSERT OR REPLACE INTO entries (key, value) SELECT ?2, value FROM entries WHERE key = ?1");
  copy.bindText(1, from);
  copy.bindText(2, to);
  copy.step("cannot keep " + from + " aside in " + file_.string());
}

}  // namespace twinnel::app
