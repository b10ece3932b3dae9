#include "platform/preferences/store_file.h"

#include <sqlite3.h>

#include <filesystem>

namespace platform {
namespace {

constexpr int kPatienceMilliseconds = 100;  // with another program that is writing

// SQLite has no truth values, so theirs are the only rows that need the column `type`.
constexpr const char* kBoolType = "bool";

std::string ReadBytes(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

StoredValue ReadValue(sqlite3_stmt* row) {
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER: {
      const std::int64_t number = sqlite3_column_int64(row, 1);
      if (ReadBytes(row, 2) == kBoolType && (number == 0 || number == 1)) return number == 1;
      return number;
    }
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, 1);
    case SQLITE_TEXT:
      return ReadBytes(row, 1);
    case SQLITE_BLOB:
      return StoredBlob{ReadBytes(row, 1)};
    default:
      return {};
  }
}

// Binds one parameter of a statement. Texts are not copied, and must outlive its run.
struct Binder {
  int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
  int operator()(bool value) const { return sqlite3_bind_int(statement, index, value); }
  int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
  int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
  int operator()(const std::string& text) const {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  int operator()(const StoredBlob& blob) const {
    return sqlite3_bind_blob64(statement, index, blob.bytes.data(), blob.bytes.size(), SQLITE_STATIC);
  }

  sqlite3_stmt* statement;
  int index;
};

}  // namespace

void StoreFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void StoreFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void StoreFile::Create(const std::string& path) {
  const std::string draft = path + ".new";
  std::error_code error;
  // A log that has outlived its store would be replayed into the new one.
  for (const std::string& stale : {draft, path + "-wal", path + "-shm"}) std::filesystem::remove(stale, error);
  {
    StoreFile file(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    file.Ask("PRAGMA journal_mode = OFF");
    file.Ask("CREATE TABLE preferences (key TEXT PRIMARY KEY, value, type TEXT) WITHOUT ROWID");
    file.Ask("PRAGMA journal_mode = WAL");
  }
  std::filesystem::rename(draft, path, error);
  if (error) throw StoreError(error.message(), false);
}

StoreFile::StoreFile(const std::string& path, int openFlags) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &database, openFlags, nullptr);
  _database.reset(database);
  Check(result);
  sqlite3_busy_timeout(database, kPatienceMilliseconds);
  // The file is data: nothing in it gets to run.
  sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

StoreFile::StoreFile(const std::string& path) : StoreFile(path, SQLITE_OPEN_READWRITE) {
  sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // SQLite itself would take an empty file for a new store, and fill a part of a page up with zeros.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw StoreError(error.message(), false);
  if (size == 0) throw StoreError("the file is empty", true);
  if (Ask("PRAGMA integrity_check(1)") != "ok") throw StoreError("its pages do not fit together", true);
  if (size % std::stoul(Ask("PRAGMA page_size")) != 0) throw StoreError("the file is cut short", true);

  _put = Prepare("INSERT OR REPLACE INTO preferences (key, value, type) VALUES (?, ?, ?)");
  _delete = Prepare("DELETE FROM preferences WHERE key = ?");
  _begin = Prepare("BEGIN IMMEDIATE");
  _commit = Prepare("COMMIT");
  // A commit is in the kernel's hands when it returns, which outlasts a killed process though not a power cut.
  Ask("PRAGMA journal_mode = WAL");
  Ask("PRAGMA synchronous = NORMAL");
  sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

StoredValues StoreFile::ReadAll() {
  StoredValues values;
  const Statement rows = Prepare("SELECT key, value, type FROM preferences");
  while (NextRow(rows)) values.emplace(ReadBytes(rows.get(), 0), ReadValue(rows.get()));
  return values;
}

void StoreFile::Write(bool emptyFirst, std::span<const std::string> keys, const StoredValues& values) {
  try {
    Run(_begin);
    if (emptyFirst) Ask("DELETE FROM preferences");
    for (const std::string& key : keys) WriteKey(key, values);
    Run(_commit);
  } catch (const StoreError&) {
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);  // fails if SQLite has already done so
    throw;
  }
}

void StoreFile::WriteKey(const std::string& key, const StoredValues& values) {
  const auto found = values.find(key);
  const Statement& statement = found == values.end() ? _delete : _put;
  Check(Binder{statement.get(), 1}(key));
  if (found != values.end()) {
    const char* type = std::holds_alternative<bool>(found->second) ? kBoolType : nullptr;
    Check(std::visit(Binder{statement.get(), 2}, found->second));
    Check(sqlite3_bind_text(statement.get(), 3, type, -1, SQLITE_STATIC));
  }
  Run(statement);
}

void StoreFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The statements are fixed, so one that makes no sense has met some other program's tables.
  const bool isDamage = result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
  throw StoreError(sqlite3_errmsg(_database.get()), isDamage);
}

StoreFile::Statement StoreFile::Prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool StoreFile::NextRow(const Statement& statement) const {
  const int result = sqlite3_step(statement.get());
  if (result != SQLITE_ROW) sqlite3_reset(statement.get());
  Check(result);
  return result == SQLITE_ROW;
}

void StoreFile::Run(const Statement& statement) const { NextRow(statement); }

std::string StoreFile::Ask(const char* sql) const {
  const Statement statement = Prepare(sql);
  return NextRow(statement) ? ReadBytes(statement.get(), 0) : std::string();
}

}  // namespace platform
