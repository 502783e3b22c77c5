/*
 * Builds, lists, saves and loads a level's record by walking one shared field table, so that key
 * names and order agree in both directions. Loading starts from a fresh record and lets a reader
 * check one key after another; the first complaint stops the reading and the whole result is
 * dropped.
 */
#include "engine/level_record.h"

#include "engine/level_record_keys.h"

namespace escape {

using record::forEachKey;
using record::RecordField;

LevelRecord LevelRecord::start(const LevelTables& t) {
  LevelRecord r;
  r.reset(t);
  r.TIMECNT = kCountdownStart;
  r.Score = 0;
  return r;
}

void LevelRecord::reset(const LevelTables& t) {
  for (const RecordField& f : record::fields()) {
    if (f.reset) f.reset(*this, t);
  }
}

std::vector<std::string> LevelRecord::keys(const LevelTables& t) {
  std::vector<std::string> out;
  forEachKey(t, [&](const RecordField&, std::string key, int) { out.push_back(std::move(key)); });
  return out;
}

std::vector<std::pair<std::string, Value>> LevelRecord::encode(const LevelTables& t) const {
  std::vector<std::pair<std::string, Value>> out;
  forEachKey(t, [&](const RecordField& f, std::string key, int room) { out.emplace_back(std::move(key), f.write(*this, t, room)); });
  return out;
}

std::optional<Value> LevelRecord::encodeKey(const LevelTables& t, std::string_view key) const {
  for (const RecordField& f : record::fields()) {
    if (f.keys == RecordField::One) {
      if (key == f.name) return f.write(*this, t, 0);
    } else if (key.starts_with(f.name)) {
      // Whole keys are compared, as a prefix match is not enough: COMPLETE_ARR12 matches at j =
      // 12, while COMPLETE_ARR01 matches no room.
      for (int j = 1; j <= t.roomCount(); ++j) {
        if (key == record::roomKey(f.name, j)) return f.write(*this, t, j);
      }
    }
  }
  return std::nullopt;
}

std::optional<LevelRecord> LevelRecord::decode(const LevelTables& t, const rt::LocalStore& store, std::string& why) {
  // The reader takes a non-empty why as a refusal, so text left from an earlier call would stop it
  // before the first key.
  why.clear();
  LevelRecord r = start(t);
  record::KeyReader in(store, t, why);
  forEachKey(t, [&](const RecordField& f, const std::string& key, int room) {
    if (in.next(f, key, room)) f.take(in, r);
  });
  if (!in.ok()) return std::nullopt;
  return r;
}

}  // namespace escape
