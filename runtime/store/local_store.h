#pragma once
// Named, persistent key-value records ("path1", "path2", "path3" in the game), kept in one
// SQLite database file.
//
// Values keep their type exactly: numbers (whole or not), texts (the empty text is not 0),
// booleans, null, and lists or objects of any of these, nested. Writes stay in memory until
// flush; a flush is one transaction, so a crash or a kill during it leaves the previous record
// whole. A database that cannot be opened or read is moved aside (kept, never deleted),
// reported once with its path, and the stores start empty.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rt {

using Value = nlohmann::json;
class StoreDatabase;

class LocalStore {
 public:
  // 0 when the store holds nothing, above 0 when it holds content.
  size_t size() const;
  bool has(const std::string& key) const;
  Value get(const std::string& key) const;  // null when the key is absent
  void set(const std::string& key, Value value);
  std::vector<std::string> keys() const;  // in the order they were first written
  // Writes the record as it stands in memory, in one transaction. False when the database
  // refused it (reported in the debug output); the previous record is then still whole.
  bool flush();
  // Empties the store, in memory and in the database, at once.
  void clear();

 private:
  friend class StoreDatabase;
  LocalStore(StoreDatabase& db, std::string name);
  StoreDatabase& db_;
  std::string name_;
  std::vector<std::pair<std::string, Value>> entries_;  // in write order
};

class StoreDatabase {
 public:
  // Opens (or creates) the database file. Never fails: a file that cannot be used is moved
  // aside and the stores start empty (or live in memory only, when even that fails).
  explicit StoreDatabase(const std::filesystem::path& file);
  ~StoreDatabase();
  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;

  // The store of that name, loaded from the database on first use; the same object afterwards.
  LocalStore& store(const std::string& name);
  const std::filesystem::path& file() const { return file_; }

  // Where the game keeps its database: the directory given by --data-dir or ESCAPE_DATA_DIR,
  // else $XDG_DATA_HOME/escape, else ~/.local/share/escape.
  static std::filesystem::path defaultDirectory();
  static constexpr const char* kFileName = "stores.sqlite";

 private:
  friend class LocalStore;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::filesystem::path file_;
  std::map<std::string, std::unique_ptr<LocalStore>> stores_;
};

}  // namespace rt
