#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/preferences/stored_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class StoreError : public std::runtime_error {
 public:
  StoreError(const std::string& message, bool isDamage) : runtime_error(message), _isDamage(isDamage) {}

  // Whether the fault is in the file's contents, rather than in reaching them.
  bool IsDamage() const { return _isDamage; }

 private:
  bool _isDamage;
};

// An SQLite file with the table `preferences`. Other processes can read it while it is open. Every failure is a
// StoreError.
class StoreFile {
 public:
  // Makes an empty store. It appears whole or not at all, so a file without the table is always a damaged one.
  static void Create(const std::string& path);

  // Opens a store and checks it. A damaged one is left byte for byte as it was.
  explicit StoreFile(const std::string& path);

  StoredValues ReadAll();

  // In one transaction: empties the table if asked to, then makes each of the keys agree with `values`.
  void Write(bool emptyFirst, std::span<const std::string> keys, const StoredValues& values);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  StoreFile(const std::string& path, int openFlags);

  void Check(int result) const;
  Statement Prepare(const char* sql) const;
  bool NextRow(const Statement& statement) const;
  void Run(const Statement& statement) const;
  std::string Ask(const char* sql) const;  // runs it, and gives the first value of its answer, if any
  void WriteKey(const std::string& key, const StoredValues& values);

  std::unique_ptr<sqlite3, Closer> _database;
  Statement _begin, _commit, _put, _delete;
};

}  // namespace platform
