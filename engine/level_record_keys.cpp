/*
 * Holds the ordered table that says how each stored field is written, checked and reset, and the
 * reader that runs stored values through it. For each key the reader looks it up, limits its text
 * length, decodes it, refuses wide numbers and then leaves the rest to the field's own check. The
 * first complaint stays in the caller's string, which doubles as the reader's state. Table order
 * matters beyond the saved layout: the check on CFRAME uses the GME_TOPCOUNT read before it.
 */
#include "engine/level_record_keys.h"

#include <limits>
#include <set>

#include "runtime/core/printable.h"
#include "runtime/store/local_store.h"

namespace escape::record {
namespace {

// Short names for the table's lines: R the record, T the level's tables.
using R = LevelRecord;
using T = LevelTables;

constexpr size_t kShownBytes = 80;

// A value as a complaint quotes it: a short cut of its JSON, on one line.
std::string shown(const Value& v) { return rt::printable(v.dump(-1, ' ', false, Value::error_handler_t::replace), kShownBytes); }

// ---- writing ---------------------------------------------------------------------------------

template <class E, class F>
Value oneBased(const Table<E>& t, F each) {
  // A placeholder fills index 0, so that entry k of the table stands at JSON index k.
  Value v = Value::array({""});
  for (const E& e : t) v.push_back(each(e));
  return v;
}

Value flags(const Table<int>& t) {
  return oneBased(t, [](int f) { return Value(f); });
}

Value navTargets(const std::array<std::string, 4>& row) {
  Value v = Value::array();
  // An arrow without a target is written as the number 0, not as text: targets a1, none, a3, none
  // become ["a1",0,"a3",0].
  for (const auto& t : row) t.empty() ? v.push_back(0) : v.push_back(t);
  return v;
}

Value contentList(const ContentList& list) {
  // Two parallel lists, kinds and entries, with no placeholder. Item 4, a Never entry and piece 2
  // of item 7 become [[0,1,2],[4,0,"7_2"]].
  Value kinds = Value::array(), entries = Value::array();
  for (const ContentEntry& e : list) {
    kinds.push_back(static_cast<int>(e.kind));
    switch (e.kind) {
      case ContentEntry::Item: entries.push_back(e.id); break;
      case ContentEntry::Never: entries.push_back(0); break;
      case ContentEntry::Piece: entries.push_back(std::to_string(e.id) + "_" + std::to_string(e.piece)); break;
    }
  }
  return Value::array({kinds, entries});
}

// These inner rows start at index 0 without a placeholder, unlike the tables that oneBased writes.
Value zeros(const std::vector<int>& row) {
  Value v = Value::array();
  for (int z : row) v.push_back(z);
  return v;
}

// A clip that is gone is written as null.
Value clipName(const rt::ClipRef& c) { return c.alive() ? Value(c.name()) : Value(); }

// A field written as it is held: a number, a list of numbers or a value kept as stored.
template <auto Field>
Value plain(const R& r, const T&, int) {
  return r.*Field;
}

// ---- reading ---------------------------------------------------------------------------------

template <auto Field>
void asStored(KeyReader& in, R& r) {
  // Any JSON shape is taken here; the limits on text length and number width have already been
  // applied by next().
  r.*Field = in.value();
}

// Display keys and the inert zero rows: read, so that the key must be there, but not kept.
void notKept(KeyReader&, R&) {}

// ---- the starting values ---------------------------------------------------------------------

template <auto Field, int Start>
void setTo(R& r, const T&) {
  r.*Field = Start;
}

template <auto Field>
void empty(R& r, const T&) {
  r.*Field = {};
}

// This value also sets how long a stored text for these fields may be, because widest() leaves
// them as start() made them.
template <auto Field>
void onlyTheEmptyText(R& r, const T&) {
  r.*Field = Value::array({""});
}

// Begins with a fresh table, so that a repeated reset does not append a second copy of the rows.
// The first level row lands at index 1.
template <auto Field, class E, class Rows, class F>
void fromRows(R& r, const Rows& rows, F each) {
  r.*Field = Table<E>();
  for (const auto& row : rows) (r.*Field).push(each(row));
}

Table<int> zeroFlags(int n) { return Table<int>(n, 0); }

// With 9 hotspots and locked = {7}, the room's row is nine flags with only flag 7 at 1, which
// keeps ZOOM_CALL_FUN from arming that hotspot.
void startCompletion(R& r, const T& t) {
  fromRows<&R::COMPLETE_ARR, Table<int>>(r, t.rooms, [](const RoomTable& room) {
    Table<int> row = zeroFlags(room.hotspots);
    for (int h : room.locked) row[h] = 1;
    return row;
  });
}

void startZoomComplete(R& r, const T& t) {
  fromRows<&R::ZOOM_COMPLETE_ARR, Table<std::vector<int>>>(r, t.rooms, [](const RoomTable& room) {
    Table<std::vector<int>> rows(room.hotspots);
    for (int h = 1; h <= room.hotspots; ++h) {
      // completion counts its unused entry 0, so rows for 9 hotspots give a size of 10. A hotspot
      // beyond the end gets an empty row instead of a read out of bounds.
      const size_t flagsInRow = static_cast<size_t>(h) < room.completion.size() ? room.completion[static_cast<size_t>(h)].size() : 0;
      rows[h] = std::vector<int>(flagsInRow, 0);
    }
    return rows;
  });
}

// An item without a piece count in the level's tables still gets one flag, through the fallback in
// piecesOf().
void startTakeFlags(R& r, const T& t) {
  r.OBJECTTAKE_ARR = Table<Table<int>>();
  for (int id = 1; id <= t.items; ++id) r.OBJECTTAKE_ARR.push(zeroFlags(t.piecesOf(id)));
}

template <auto Field, class E>
void copyOf(R& r, const std::vector<E>& list) {
  fromRows<Field, E>(r, list, [](const E& e) { return e; });
}

// ---- the table -------------------------------------------------------------------------------

const RecordField kFields[] = {
    {"GME_TOPCOUNT", RecordField::One, plain<&R::GME_TOPCOUNT>,
     [](KeyReader& in, R& r) { r.GME_TOPCOUNT = in.whole(0, 1000); }, setTo<&R::GME_TOPCOUNT, 0>},
    {"GME_ID", RecordField::One, plain<&R::GME_ID>, [](KeyReader& in, R& r) { r.GME_ID = in.whole(0, 100000); },
     setTo<&R::GME_ID, 0>},
    {"CFRAME", RecordField::One, plain<&R::CFRAME>,
     [](KeyReader& in, R& r) {
       r.CFRAME = in.whole(1, in.tables().roomCount());
       // A refused CFRAME comes back as 0, for which room() is null, so ok() has to be tested
       // before the pointer is used. The limit on GME_TOPCOUNT depends on the room and can only be
       // checked now: with zoomable = 8, a stored 9 is refused under the name of GME_TOPCOUNT.
       if (in.ok() && r.GME_TOPCOUNT > in.tables().room(r.CFRAME)->zoomable) {
         in.fail("GME_TOPCOUNT", "hotspot " + std::to_string(r.GME_TOPCOUNT) + " is not a zoom view of room " + std::to_string(r.CFRAME));
       }
     },
     setTo<&R::CFRAME, 1>},
    {"GAME_Arr", RecordField::One, plain<&R::GAME_Arr>,
     [](KeyReader& in, R& r) {
       const Value& v = in.value();
       const int items = in.tables().items;
       std::set<int> seen;
       if (!v.is_array()) in.fail("expected a list of item ids, found " + shown(v));
       // A value that is no list has already been refused; the empty array makes the loop do
       // nothing for it.
       for (const Value& id : v.is_array() ? v : Value::array()) {
         // The type test comes first because get<int>() needs a number. insert().second is false
         // for a repeat, so [3,3] is refused at its second entry. An empty list is accepted.
         if (!id.is_number_integer() || id.get<int>() < 1 || id.get<int>() > items || !seen.insert(id.get<int>()).second) {
           in.fail("expected distinct item ids from 1 to " + std::to_string(items) + ", found " + shown(v));
           break;
         }
         r.GAME_Arr.push_back(id.get<int>());
       }
     },
     empty<&R::GAME_Arr>},
    {"GAME_Total", RecordField::One, plain<&R::GAME_Total>,
     [](KeyReader& in, R&) { in.whole(in.tables().items, in.tables().items); },
     [](R& r, const T& t) { r.GAME_Total = t.items; }},
    {"ARROW_BTN_ARRAY", RecordField::One,
     [](const R& r, const T&, int) {
       // Only the names are written. Loading does not bring the clips back; FRAME_FUN fills the
       // list again through rebuildArrows().
       Value arrows = Value::array();
       for (const auto& c : r.ARROW_BTN_ARRAY) arrows.push_back(clipName(c));
       return arrows;
     },
     notKept, empty<&R::ARROW_BTN_ARRAY>},
    {"BTN_Array", RecordField::One,
     [](const R& r, const T&, int) { return oneBased(r.BTN_Array, [](const std::array<int, 4>& row) { return Value(row); }); },
     nullptr,
     [](R& r, const T& t) {
       // As this field has no reader, take() compares the stored table with what the record being
       // loaded would write, and that record still holds these level rows. A save made with other
       // arrows is therefore refused.
       fromRows<&R::BTN_Array, std::array<int, 4>>(r, t.rooms, [](const RoomTable& room) { return room.arrows; });
     }},
    {"Btn_Nav_Array", RecordField::One, [](const R& r, const T&, int) { return oneBased(r.Btn_Nav_Array, navTargets); },
     nullptr,
     [](R& r, const T& t) {
       fromRows<&R::Btn_Nav_Array, std::array<std::string, 4>>(r, t.rooms, [](const RoomTable& room) { return room.targets; });
     }},
    {"COMPLETE_ARR", RecordField::PerRoom, [](const R& r, const T&, int j) { return flags(r.COMPLETE_ARR.get(j)); },
     [](KeyReader& in, R& r) {
       // room(j) is not null here, because forEachKey passes PerRoom fields only rooms 1 to
       // roomCount().
       const int j = in.room();
       r.COMPLETE_ARR[j] = in.flagList(in.value(), in.tables().room(j)->hotspots);
     },
     startCompletion},
    {"GME_IN_WIN_ARR", RecordField::One,
     [](const R& r, const T&, int) { return oneBased(r.GME_IN_WIN_ARR, [](int id) { return Value(id); }); }, nullptr,
     [](R& r, const T& t) { copyOf<&R::GME_IN_WIN_ARR>(r, t.windowItems); }},
    {"GME_IN_WIN_OBJ_ARR", RecordField::One, [](const R& r, const T&, int) { return oneBased(r.GME_IN_WIN_OBJ_ARR, contentList); },
     nullptr, [](R& r, const T& t) { copyOf<&R::GME_IN_WIN_OBJ_ARR>(r, t.windowContents); }},
    {"OBJECTTAKE_ARR", RecordField::One, [](const R& r, const T&, int) { return oneBased(r.OBJECTTAKE_ARR, flags); },
     [](KeyReader& in, R& r) {
       const Value& v = in.value();
       const T& t = in.tables();
       // The size includes the placeholder: 12 items need 13 entries. Each row is then held to the
       // piece count of its own item, and the loop ends at the first refused row.
       if (!v.is_array() || static_cast<int>(v.size()) != t.items + 1 || v[0] != "") {
         in.fail("expected the empty text and a row for each of " + std::to_string(t.items) + " items");
       } else {
         for (int id = 1; id <= t.items && in.ok(); ++id) r.OBJECTTAKE_ARR[id] = in.flagList(v[static_cast<size_t>(id)], t.piecesOf(id));
       }
     },
     startTakeFlags},
    {"Folwercount", RecordField::One, plain<&R::Folwercount>,
     [](KeyReader& in, R& r) { r.Folwercount = in.whole(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); },
     nullptr},
    {"HIT_ARR", RecordField::One, [](const R& r, const T&, int) { return flags(r.HIT_ARR); },
     [](KeyReader& in, R& r) { r.HIT_ARR = in.flagList(in.value(), in.tables().steps); },
     [](R& r, const T& t) { r.HIT_ARR = zeroFlags(t.steps); }},
    {"HITCOUNT", RecordField::One, plain<&R::HITCOUNT>,
     [](KeyReader& in, R& r) { r.HITCOUNT = in.whole(0, static_cast<long long>(in.tables().doubleUseFlags.size())); },
     setTo<&R::HITCOUNT, 0>},
    {"HIT_CLIP", RecordField::One, [](const R& r, const T&, int) { return clipName(r.HIT_CLIP); }, notKept,
     empty<&R::HIT_CLIP>},
    {"SAMEOBJHITVALArr", RecordField::One, [](const R& r, const T&, int) { return flags(r.SAMEOBJHITVALArr); }, nullptr,
     [](R& r, const T& t) { copyOf<&R::SAMEOBJHITVALArr>(r, t.doubleUseFlags); }},
    {"MHitArr", RecordField::One, plain<&R::MHitArr>, asStored<&R::MHitArr>, onlyTheEmptyText<&R::MHitArr>},
    {"pot_CLICK_ARR", RecordField::One, plain<&R::pot_CLICK_ARR>, asStored<&R::pot_CLICK_ARR>, onlyTheEmptyText<&R::pot_CLICK_ARR>},
    {"OBJ_HIT_ARR", RecordField::One, plain<&R::OBJ_HIT_ARR>, asStored<&R::OBJ_HIT_ARR>, onlyTheEmptyText<&R::OBJ_HIT_ARR>},
    {"ZOOM_COMPLETE_ARR", RecordField::PerRoom,
     [](const R& r, const T&, int j) { return oneBased(r.ZOOM_COMPLETE_ARR.get(j), zeros); }, notKept, startZoomComplete},
    {"TIMECNT", RecordField::One, plain<&R::TIMECNT>, [](KeyReader& in, R& r) { r.TIMECNT = in.whole(1, R::kCountdownStart); },
     nullptr},
    {"Score", RecordField::One, plain<&R::Score>,
     [](KeyReader& in, R& r) { r.Score = in.whole(0, R::kScoreLimit); }, nullptr},
};

}  // namespace

std::span<const RecordField> fields() { return kFields; }

std::string roomKey(const char* base, int room) { return base + std::to_string(room); }

// The test is the function's identity. A new field that only has to be present must use notKept
// itself; a lambda with an empty body would still have its value measured and decoded. A constant
// table, whose reader is null, counts as kept.
bool RecordField::kept() const { return read != notKept; }

// Measures compact JSON in bytes, so spaces between the entries of a stored text use up the limit
// too.
size_t RecordField::longest(const LevelRecord& widest, const LevelTables& t, int room) const {
  return write(widest, t, room).dump().size();
}

// ---- the reader ------------------------------------------------------------------------------

namespace {

// The record as long as its keys can be: the panel holding every item, every number as wide as a
// 32-bit field; the flags, the rows and the constant tables have their one length.
LevelRecord widest(const LevelTables& t) {
  LevelRecord r = LevelRecord::start(t);
  // Item ids are distinct in a valid panel, so the full list is the longest one, and its order
  // does not change its length.
  for (int id = t.items; id >= 1; --id) r.GAME_Arr.push_back(id);
  // The minimum prints longest: -2147483648 takes 11 characters, the maximum only 10. The record
  // is used for measuring alone, so values outside the playable range do no harm. A new number
  // field has to join this list, or its limit stays at the length of its starting value.
  for (int R::*n : {&R::GME_TOPCOUNT, &R::GME_ID, &R::CFRAME, &R::GAME_Total, &R::Folwercount, &R::HITCOUNT, &R::TIMECNT,
                    &R::Score}) {
    r.*n = std::numeric_limits<int32_t>::min();
  }
  return r;
}

// Every whole number of a record fits an int; a wider one would be read back as another number
// (18446744073709551615 as -1, 4294967297 as 1).
bool holdsWideNumber(const Value& v) {
  // This test must come before the signed one, since is_number_integer() is also true for unsigned
  // values: 18446744073709551615 read as int64_t would become -1 and pass.
  if (v.is_number_unsigned()) return v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max());
  if (v.is_number_integer()) {
    return v.get<int64_t>() < std::numeric_limits<int>::min() || v.get<int64_t>() > std::numeric_limits<int>::max();
  }
  // Lists are searched to any depth, which the earlier limit on text length keeps small. Fractions
  // pass here; whole() and flagList() refuse them by type.
  if (v.is_structured()) {
    for (const Value& element : v) {
      if (holdsWideNumber(element)) return true;
    }
  }
  return false;
}

}  // namespace

// The store, the tables and why are held by reference and must outlive the reader. The widest
// record is built once here and serves every length check.
KeyReader::KeyReader(const rt::LocalStore& store, const LevelTables& tables, std::string& why)
    : store_(store), tables_(tables), widest_(widest(tables)), why_(why) {}

bool KeyReader::next(const RecordField& f, const std::string& k, int room) {
  if (!ok()) return false;
  // Set before the first check, so that a complaint names this key. Clearing the value keeps the
  // previous key's value from showing through when this one is not decoded.
  key_ = k;
  room_ = room;
  value_ = nullptr;
  if (!store_.has(k)) {
    fail("the key is missing");
    return false;
  }
  if (!f.kept()) return true;
  const std::string_view text = store_.savedText(k);
  // For TIMECNT the limit is 11 bytes: 480 goes on to the range check, while a text of 12 digits
  // is refused undecoded.
  if (const size_t most = f.longest(widest_, tables_, room); text.size() > most) {
    fail("expected a saved value of at most " + std::to_string(most) + " bytes, found " + std::to_string(text.size()) +
         " bytes: " + rt::printable(text, kShownBytes));
    return false;
  }
  value_ = store_.get(k);
  if (holdsWideNumber(value_)) {
    fail("expected whole numbers that fit the game's fields, found " + shown(value_));
    return false;
  }
  return true;
}

void KeyReader::fail(const std::string& k, const std::string& what) {
  // Later complaints do not replace the first, which is nearest the cause. The prefix keeps the
  // text non-empty, so any call turns ok() false.
  if (why_.empty()) why_ = "key " + k + ": " + what;
}

int KeyReader::whole(long long lo, long long hi) {
  // Text, null and 5.0 are refused by type; nothing is converted or rounded. Both bounds are
  // included.
  if (!value_.is_number_integer() || value_.get<long long>() < lo || value_.get<long long>() > hi) {
    fail("expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", found " + shown(value_));
    return 0;
  }
  return static_cast<int>(value_.get<long long>());
}

Table<int> KeyReader::flagList(const Value& v, int n) {
  // A refusal still returns a list of n flags, so callers can store it without a check; decode()
  // drops the record afterwards.
  Table<int> out(n, 0);
  if (!v.is_array() || static_cast<int>(v.size()) != n + 1 || v[0] != "") {
    fail("expected a list of the empty text and " + std::to_string(n) + " flags, found " + shown(v));
    return out;
  }
  // Index 0 is skipped as the placeholder. For n = 3, a placeholder followed by 1, 0, 1 sets flags
  // 1 and 3.
  for (int i = 1; i <= n; ++i) {
    const Value& f = v[static_cast<size_t>(i)];
    if (!f.is_number_integer() || (f.get<int>() != 0 && f.get<int>() != 1)) {
      fail("entry " + std::to_string(i) + " is not a flag 0 or 1: " + shown(f));
      return out;
    }
    out[i] = f.get<int>();
  }
  return out;
}

void KeyReader::same(const Value& expected) {
  // Compares decoded values, not text, so spacing in the stored JSON makes no difference, but the
  // order of list entries does.
  if (value_ != expected) fail("this level's constant table differs: expected " + shown(expected) + ", found " + shown(value_));
}

}  // namespace escape::record
