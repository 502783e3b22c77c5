// Fuzzes what the game reads back from its stores. The input is first a stored value's text, as
// the database holds it: it decodes to a value or to nothing, as its check without decoding
// says, and a value saved again without loss decodes to the same value. When the value is an object, the level records of levels 1
// and 3 are decoded from a store holding its members as keys, and from one holding the level's
// starting record with the members written over it (which reaches deep into a whole record): a
// record is either refused with a reason or taken exactly as stored, a taken record saved and
// decoded again is the same, and so is one saved after a second of play on it.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/level_record.h"
#include "levels/level1/level1.h"
#include "levels/level3/level3.h"
#include "runtime/core/debug.h"
#include "runtime/store/local_store.h"
#include "runtime/store/value_codec.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;
using escape::LevelRecord;
using escape::LevelTables;
using escape::fuzz::require;

// One database per process in a directory of its own, removed at the end of the process.
class Stores {
 public:
  Stores() : dir_(fs::temp_directory_path() / ("escape-fuzz-store-" + std::to_string(getpid()))) {
    rt::Debug::setSink([](std::string_view) {});  // skipped keys are reported; the fuzzer needs no output
    fs::create_directories(dir_);
    db_ = std::make_unique<rt::StoreDatabase>(dir_ / rt::StoreDatabase::kFileName);
  }
  ~Stores() {
    db_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  rt::LocalStore& fuzzed() { return db_->store("path1"); }
  rt::LocalStore& resaved() { return db_->store("path2"); }

 private:
  fs::path dir_;
  std::unique_ptr<rt::StoreDatabase> db_;
};

Stores& stores() {
  static Stores s;
  return s;
}

void checkValueRoundTrip(const rt::Value& value) {
  const rt::store::EncodedValue saved = rt::store::encodeValue(value);
  const std::optional<rt::Value> again = rt::store::decodeValue(saved.text);
  require(again.has_value(), "a saved value decodes again: " + saved.text);
  if (saved.loss.empty()) require(again->dump() == value.dump(), "a value saved without loss comes back the same");
}

// The keys whose stored values a taken record holds as they are; the others are the level's
// constant tables, or display and unused keys that are read but not kept.
bool keptAsStored(const std::string& key) {
  static const std::set<std::string> notKept = {"BTN_Array",      "Btn_Nav_Array",      "GAME_Total",
                                                "GME_IN_WIN_ARR", "GME_IN_WIN_OBJ_ARR", "SAMEOBJHITVALArr",
                                                "ARROW_BTN_ARRAY", "HIT_CLIP"};
  return notKept.count(key) == 0 && key.rfind("ZOOM_COMPLETE_ARR", 0) != 0;
}

using Entries = std::vector<std::pair<std::string, rt::Value>>;

// Empties the store, then writes the entries and those written over them.
void fill(rt::LocalStore& store, const Entries& entries, const Entries& over = {}) {
  store.clear();
  for (const auto& [key, value] : entries) store.set(key, value);
  for (const auto& [key, value] : over) store.set(key, value);
}

void checkRecord(const LevelTables& tables, const std::string& level, const rt::LocalStore& store) {
  std::string why;
  const std::optional<LevelRecord> record = LevelRecord::decode(tables, store, why);
  if (!record) {
    require(!why.empty(), "a refused record of " + level + " says why");
    return;
  }
  require(why.empty(), "a taken record of " + level + " has no complaint: " + why);
  const auto encoded = record->encode(tables);
  for (const auto& [key, value] : encoded) {
    if (keptAsStored(key)) {
      require(value.dump() == store.get(key).dump(),
              level + ": key " + key + " taken as " + value.dump() + " from the stored " + store.get(key).dump());
    }
  }
  rt::LocalStore& resaved = stores().resaved();
  fill(resaved, encoded);
  const std::optional<LevelRecord> again = LevelRecord::decode(tables, resaved, why);
  require(again.has_value(), "a record of " + level + " saved again is taken again: " + why);
  const auto reencoded = again->encode(tables);
  require(reencoded == encoded, "a record of " + level + " saved again comes back the same");
  LevelRecord played = *record;
  played.scoreASecond();
  const auto playedOn = played.encode(tables);
  fill(resaved, playedOn);
  const std::optional<LevelRecord> afterPlay = LevelRecord::decode(tables, resaved, why);
  require(afterPlay.has_value() && afterPlay->encode(tables) == playedOn,
          "a record of " + level + " saved after a second of play comes back the same: " + why);
}

void checkLevel(const LevelTables& tables, const std::string& level, const Entries& fuzzed) {
  rt::LocalStore& store = stores().fuzzed();
  fill(store, fuzzed);
  checkRecord(tables, level, store);
  fill(store, LevelRecord::start(tables).encode(tables), fuzzed);
  checkRecord(tables, level + " (over its starting record)", store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<rt::Value> value = rt::store::decodeValue(text);
  require(rt::store::isSavedValue(text) == value.has_value(), "the check without decoding agrees with the decoding");
  if (!value) return 0;
  checkValueRoundTrip(*value);
  if (!value->is_object()) return 0;
  Entries entries;
  for (const auto& [key, member] : value->items()) entries.emplace_back(key, member);
  checkLevel(escape::Level1::kTables(), "level 1", entries);
  checkLevel(escape::Level3::kTables(), "level 3", entries);
  return 0;
}
