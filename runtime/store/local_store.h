#pragma once
// Named, persistent key-value records ("path1", "path2", "path3" in the game), kept in one
// SQLite database file.
//
// Values keep their type exactly: numbers (whole or not), texts (the empty text is not 0),
// booleans, null, and lists or objects of any of these, nested. Writes stay in memory until
// flush; a flush is one transaction, so a crash or a kill during it leaves the previous record
// whole. A database that is not a readable store file is moved aside (kept, never deleted),
// reported once with its path, and the stores start empty; journals beside it that are another
// database's are moved aside the same way, and the stores keep its records. Only regular files
// inside the database's folder are used.
//
// A file that is whole but cannot be written (a read-only folder or file, a full disk, another
// program holding it, a path longer than SQLite takes) is read all the same, and every later
// write tries to open it for writing again. A write that fails is not forgotten: the next write
// of any store (or the database's closing) writes it again, so the file never goes on offering a
// record the player has since replaced or cleared. One process at a time writes the stores of a
// folder: the first to open them holds a lock on the folder for as long as it keeps them open,
// and a database opened while another holds it only ever reads.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

using Value = nlohmann::json;
class StoreDatabase;
namespace store {
struct Row;
}

class LocalStore {
 public:
  // 0 when the store holds nothing, above 0 when it holds content.
  size_t size() const;
  bool has(const std::string& key) const;
  // The value as it is saved: null when the key is absent.
  Value get(const std::string& key) const;
  // The value's saved form (JSON), which tells its size before it is decoded; empty when the key
  // is absent.
  std::string_view savedText(const std::string& key) const;
  // Encodes the value at once; the store keeps only its saved form. A value that would take the
  // store past its limits (runtime/store/store_limits.h) is not kept (reported in the debug output).
  void set(const std::string& key, const Value& value);
  std::vector<std::string> keys() const;  // in the order they were first written
  // Writes the record as it stands in memory, in one transaction (together with any earlier
  // write that failed). False when it could not be written (reported in the debug output); the
  // file then keeps its previous record, and the next write writes this one again.
  bool flush();
  // Empties the store in memory at once, and in the file as a write does (with the same
  // guarantees when the file refuses).
  void clear();

 private:
  friend class StoreDatabase;
  struct Entry {
    std::string key;
    std::string text;  // the value's saved form
  };
  LocalStore(StoreDatabase& db, std::string name);
  void put(const std::string& key, std::string text);
  std::vector<store::Row> rows() const;  // the record as a write writes it

  StoreDatabase& db_;
  std::string name_;
  std::vector<Entry> entries_;                     // in write order
  std::unordered_map<std::string, size_t> index_;  // key -> its place in entries_
  size_t bytes_ = 0;                               // of every key and saved text
};

class StoreDatabase {
 public:
  // Opens (or creates) the database file. Never fails: a file that cannot be used is moved
  // aside and the stores start empty, or is read without being written, or the stores live in
  // memory only when even that fails (`notSaving` says why).
  explicit StoreDatabase(const std::filesystem::path& file);
  // Writes what earlier writes failed to write, if it can.
  ~StoreDatabase();
  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;

  // The store of that name, loaded from the database on first use; the same object afterwards.
  LocalStore& store(const std::string& name);
  const std::filesystem::path& file() const { return file_; }

  // Why the stores cannot be saved at the moment, in plain words that fit after "because" ("the
  // disk is full"); empty while they can. Not reported by the database itself: whoever shows the
  // player a line chooses where it goes.
  const std::string& notSaving() const;

  // Where the game keeps its database: the directory given by --data-dir or ESCAPE_DATA_DIR,
  // else $XDG_DATA_HOME/escape, else ~/.local/share/escape.
  static std::filesystem::path defaultDirectory();
  static constexpr const char* kFileName = "stores.sqlite";
  static constexpr const char* kLockFileName = "stores.lock";

 private:
  friend class LocalStore;
  struct Impl;
  bool write(const LocalStore& store, const char* doing);

  std::unique_ptr<Impl> impl_;
  std::filesystem::path file_;
  std::map<std::string, std::unique_ptr<LocalStore>> stores_;
};

}  // namespace rt
