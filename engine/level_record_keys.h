#pragma once
// The keys of the level record, in the order in which they are written, as one table: for each
// field of the record, how it is written, how a stored value is checked and taken back, and what
// a reset sets it to. Save, load, reset and the reads by name all run over this table.
#include <span>
#include <string>

#include "engine/level_record.h"

namespace escape::record {

struct RecordField;

// Reads the keys of a stored record one after the other. The first complaint is kept and names
// its key; after it nothing more is read.
class KeyReader {
 public:
  KeyReader(const rt::LocalStore& store, const LevelTables& tables, std::string& why);

  bool ok() const { return why_.empty(); }
  // Moves on to key k of field f (of room `room`, 0 for a key that is not per room); false when
  // the key is missing, its saved text is longer than any value the key can hold (checked before
  // it is decoded, so that its size costs no memory), it holds a number wider than the game's
  // fields, or an earlier key was refused. A key the record does not keep is only required to be
  // there: it is not decoded.
  bool next(const RecordField& f, const std::string& k, int room);

  const LevelTables& tables() const { return tables_; }
  int room() const { return room_; }
  const Value& value() const { return value_; }

  void fail(const std::string& what) { fail(key_, what); }
  void fail(const std::string& k, const std::string& what);
  // The value as a whole number from lo to hi (0 when it is not one).
  int whole(long long lo, long long hi);
  // v as ["", f1, ..., fn] with every f 0 or 1.
  Table<int> flagList(const Value& v, int n);
  // The value must be `expected` (a constant table of the level).
  void same(const Value& expected);

 private:
  const rt::LocalStore& store_;
  const LevelTables& tables_;
  const LevelRecord widest_;  // this level's record with every value at its longest
  std::string& why_;
  std::string key_;
  int room_ = 0;
  Value value_;
};

struct RecordField {
  enum Keys { One, PerRoom };  // PerRoom: the keys <name>1 to <name>K, one for each room

  const char* name;
  Keys keys;
  Value (*write)(const LevelRecord& r, const LevelTables& t, int room);
  // Checks the stored value and takes it into the record. Null for a constant table of the level,
  // which is taken only when it is stored exactly as this level writes it.
  void (*read)(KeyReader& in, LevelRecord& r);
  // Sets the field to the level's starting value; null where the reset leaves the field alone.
  void (*reset)(LevelRecord& r, const LevelTables& t);

  void take(KeyReader& in, LevelRecord& r) const {
    read ? read(in, r) : in.same(write(r, in.tables(), in.room()));
  }
  // Whether a stored value is taken into the record (else the key is read only to be there).
  bool kept() const;
  // The longest saved text of a value the key can hold, written from the record at its widest.
  size_t longest(const LevelRecord& widest, const LevelTables& t, int room) const;
};

std::span<const RecordField> fields();

std::string roomKey(const char* base, int room);

// Calls fn(field, key, room) for every key in the order in which the keys are written (room 0
// for a key that is not per room).
template <class F>
void forEachKey(const LevelTables& t, F fn) {
  for (const RecordField& f : fields()) {
    if (f.keys == RecordField::One) {
      fn(f, std::string(f.name), 0);
    } else {
      for (int j = 1; j <= t.roomCount(); ++j) fn(f, roomKey(f.name, j), j);
    }
  }
}

}  // namespace escape::record
