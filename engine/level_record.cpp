#include "engine/level_record.h"

#include <limits>
#include <set>

#include "runtime/store/local_store.h"

namespace escape {
namespace {

// ---- encoding -------------------------------------------------------------------------------

Value flags(const Table<int>& t) {
  Value v = Value::array({""});
  for (int f : t) v.push_back(f);
  return v;
}

Value navTargets(const std::array<std::string, 4>& row) {
  Value v = Value::array();
  for (const auto& t : row) t.empty() ? v.push_back(0) : v.push_back(t);
  return v;
}

Value contentList(const ContentList& list) {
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

template <class T, class F>
Value oneBased(const Table<T>& t, F each) {
  Value v = Value::array({""});
  for (const T& e : t) v.push_back(each(e));
  return v;
}

Value zeros(const std::vector<int>& row) {
  Value v = Value::array();
  for (int z : row) v.push_back(z);
  return v;
}

std::string roomKey(const char* base, int j) { return base + std::to_string(j); }

// ---- the constant tables of a level ---------------------------------------------------------

Table<int> zeroFlags(int n) { return Table<int>(n, 0); }

void setConstants(LevelRecord& r, const LevelTables& t) {
  r.GAME_Total = t.items;
  r.BTN_Array = Table<std::array<int, 4>>();
  r.Btn_Nav_Array = Table<std::array<std::string, 4>>();
  for (const RoomTable& room : t.rooms) {
    r.BTN_Array.push(room.arrows);
    r.Btn_Nav_Array.push(room.targets);
  }
  r.GME_IN_WIN_ARR = Table<int>();
  for (int item : t.windowItems) r.GME_IN_WIN_ARR.push(item);
  r.GME_IN_WIN_OBJ_ARR = Table<ContentList>();
  for (const ContentList& c : t.windowContents) r.GME_IN_WIN_OBJ_ARR.push(c);
  r.SAMEOBJHITVALArr = Table<int>();
  for (int f : t.doubleUseFlags) r.SAMEOBJHITVALArr.push(f);
  r.MHitArr = r.pot_CLICK_ARR = r.OBJ_HIT_ARR = Value::array({""});
}

void setCompletion(LevelRecord& r, const LevelTables& t) {
  r.COMPLETE_ARR = Table<Table<int>>();
  for (const RoomTable& room : t.rooms) {
    Table<int> row = zeroFlags(room.hotspots);
    for (int h : room.locked) row[h] = 1;
    r.COMPLETE_ARR.push(row);
  }
}

void setZoomComplete(LevelRecord& r, const LevelTables& t) {
  r.ZOOM_COMPLETE_ARR = Table<Table<std::vector<int>>>();
  for (const RoomTable& room : t.rooms) {
    Table<std::vector<int>> rows(room.hotspots);
    for (int h = 1; h <= room.hotspots; ++h) {
      const size_t flagsInRow = static_cast<size_t>(h) < room.completion.size() ? room.completion[static_cast<size_t>(h)].size() : 0;
      rows[h] = std::vector<int>(flagsInRow, 0);
    }
    r.ZOOM_COMPLETE_ARR.push(rows);
  }
}

void setTakeFlags(LevelRecord& r, const LevelTables& t) {
  r.OBJECTTAKE_ARR = Table<Table<int>>();
  for (int id = 1; id <= t.items; ++id) r.OBJECTTAKE_ARR.push(zeroFlags(t.piecesOf(id)));
}

// ---- decoding -------------------------------------------------------------------------------

class Decoder {
 public:
  Decoder(const rt::LocalStore& store, std::string& why) : store_(store), why_(why) {}

  bool ok() const { return why_.empty(); }

  const Value* key(const std::string& k) {
    if (!ok()) return nullptr;
    if (!store_.has(k)) {
      fail(k, "the key is missing");
      return nullptr;
    }
    value_ = store_.get(k);
    if (holdsWideNumber(value_)) {
      fail(k, "expected whole numbers that fit the game's fields, found " + value_.dump());
      return nullptr;
    }
    return &value_;
  }

  // Every whole number of a record fits an int; a wider one would be read back as another number
  // (18446744073709551615 as -1, 4294967297 as 1).
  static bool holdsWideNumber(const Value& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (v.is_number_integer()) {
      return v.get<int64_t>() < std::numeric_limits<int>::min() || v.get<int64_t>() > std::numeric_limits<int>::max();
    }
    if (v.is_structured()) {
      for (const Value& element : v) {
        if (holdsWideNumber(element)) return true;
      }
    }
    return false;
  }

  void fail(const std::string& k, const std::string& what) {
    if (why_.empty()) why_ = "key " + k + ": " + what;
  }

  int whole(const std::string& k, long long lo, long long hi) {
    const Value* v = key(k);
    if (!v) return 0;
    if (!v->is_number_integer() || v->get<long long>() < lo || v->get<long long>() > hi) {
      fail(k, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", found " + v->dump());
      return 0;
    }
    return static_cast<int>(v->get<long long>());
  }

  // ["", f1, ..., fn] with every f 0 or 1.
  Table<int> flagList(const std::string& k, const Value& v, int n) {
    Table<int> out(n, 0);
    if (!v.is_array() || static_cast<int>(v.size()) != n + 1 || v[0] != "") {
      fail(k, "expected a list of the empty text and " + std::to_string(n) + " flags, found " + v.dump());
      return out;
    }
    for (int i = 1; i <= n; ++i) {
      const Value& f = v[static_cast<size_t>(i)];
      if (!f.is_number_integer() || (f.get<int>() != 0 && f.get<int>() != 1)) {
        fail(k, "entry " + std::to_string(i) + " is not a flag 0 or 1: " + f.dump());
        return out;
      }
      out[i] = f.get<int>();
    }
    return out;
  }

  void same(const std::string& k, const Value& expected) {
    const Value* v = key(k);
    if (v && *v != expected) fail(k, "this level's constant table differs: expected " + expected.dump() + ", found " + v->dump());
  }

  Value any(const std::string& k) {
    const Value* v = key(k);
    return v ? *v : Value();
  }

 private:
  const rt::LocalStore& store_;
  std::string& why_;
  Value value_;
};

}  // namespace

LevelRecord LevelRecord::start(const LevelTables& t) {
  LevelRecord r;
  r.reset(t);
  r.TIMECNT = 480;
  r.Score = 0;
  return r;
}

void LevelRecord::reset(const LevelTables& t) {
  GME_TOPCOUNT = 0;
  GME_ID = 0;
  CFRAME = 1;
  GAME_Arr.clear();
  ARROW_BTN_ARRAY.clear();
  HIT_CLIP.reset();
  HITCOUNT = 0;
  setConstants(*this, t);
  setCompletion(*this, t);
  setTakeFlags(*this, t);
  HIT_ARR = zeroFlags(t.steps);
  setZoomComplete(*this, t);
}

std::vector<std::string> LevelRecord::keys(const LevelTables& t) {
  std::vector<std::string> out;
  for (const auto& [k, v] : LevelRecord::start(t).encode(t)) out.push_back(k);
  return out;
}

std::vector<std::pair<std::string, Value>> LevelRecord::encode(const LevelTables& t) const {
  std::vector<std::pair<std::string, Value>> out;
  auto add = [&](std::string k, Value v) { out.emplace_back(std::move(k), std::move(v)); };
  add("GME_TOPCOUNT", GME_TOPCOUNT);
  add("GME_ID", GME_ID);
  add("CFRAME", CFRAME);
  add("GAME_Arr", GAME_Arr);
  add("GAME_Total", GAME_Total);
  Value arrows = Value::array();
  for (const auto& c : ARROW_BTN_ARRAY) arrows.push_back(c.alive() ? Value(c.name()) : Value());
  add("ARROW_BTN_ARRAY", arrows);
  add("BTN_Array", oneBased(BTN_Array, [](const std::array<int, 4>& row) { return Value(row); }));
  add("Btn_Nav_Array", oneBased(Btn_Nav_Array, navTargets));
  for (int j = 1; j <= t.roomCount(); ++j) add(roomKey("COMPLETE_ARR", j), flags(COMPLETE_ARR.get(j)));
  add("GME_IN_WIN_ARR", oneBased(GME_IN_WIN_ARR, [](int id) { return Value(id); }));
  add("GME_IN_WIN_OBJ_ARR", oneBased(GME_IN_WIN_OBJ_ARR, contentList));
  add("OBJECTTAKE_ARR", oneBased(OBJECTTAKE_ARR, flags));
  add("Folwercount", Folwercount);
  add("HIT_ARR", flags(HIT_ARR));
  add("HITCOUNT", HITCOUNT);
  add("HIT_CLIP", HIT_CLIP.alive() ? Value(HIT_CLIP.name()) : Value());
  add("SAMEOBJHITVALArr", flags(SAMEOBJHITVALArr));
  add("MHitArr", MHitArr);
  add("pot_CLICK_ARR", pot_CLICK_ARR);
  add("OBJ_HIT_ARR", OBJ_HIT_ARR);
  for (int j = 1; j <= t.roomCount(); ++j) {
    add(roomKey("ZOOM_COMPLETE_ARR", j), oneBased(ZOOM_COMPLETE_ARR.get(j), zeros));
  }
  add("TIMECNT", TIMECNT);
  add("Score", Score);
  return out;
}

std::optional<LevelRecord> LevelRecord::decode(const LevelTables& t, const rt::LocalStore& store, std::string& why) {
  why.clear();
  const LevelRecord constants = start(t);
  const auto expected = constants.encode(t);
  auto constant = [&](const std::string& k) -> const Value& {
    for (const auto& [key, v] : expected) {
      if (key == k) return v;
    }
    static const Value none;
    return none;
  };
  LevelRecord r = constants;
  Decoder d(store, why);
  r.GME_TOPCOUNT = d.whole("GME_TOPCOUNT", 0, 1000);
  r.GME_ID = d.whole("GME_ID", 0, 100000);
  r.CFRAME = d.whole("CFRAME", 1, t.roomCount());
  if (d.ok() && r.GME_TOPCOUNT > t.room(r.CFRAME)->zoomable) {
    d.fail("GME_TOPCOUNT", "hotspot " + std::to_string(r.GME_TOPCOUNT) + " is not a zoom view of room " + std::to_string(r.CFRAME));
  }
  if (const Value* v = d.key("GAME_Arr")) {
    std::set<int> seen;
    if (!v->is_array()) d.fail("GAME_Arr", "expected a list of item ids, found " + v->dump());
    for (const Value& id : v->is_array() ? *v : Value::array()) {
      if (!id.is_number_integer() || id.get<int>() < 1 || id.get<int>() > t.items || !seen.insert(id.get<int>()).second) {
        d.fail("GAME_Arr", "expected distinct item ids from 1 to " + std::to_string(t.items) + ", found " + v->dump());
        break;
      }
      r.GAME_Arr.push_back(id.get<int>());
    }
  }
  d.whole("GAME_Total", t.items, t.items);
  d.any("ARROW_BTN_ARRAY");
  d.same("BTN_Array", constant("BTN_Array"));
  d.same("Btn_Nav_Array", constant("Btn_Nav_Array"));
  for (int j = 1; j <= t.roomCount(); ++j) {
    const std::string k = roomKey("COMPLETE_ARR", j);
    if (const Value* v = d.key(k)) r.COMPLETE_ARR[j] = d.flagList(k, *v, t.room(j)->hotspots);
  }
  d.same("GME_IN_WIN_ARR", constant("GME_IN_WIN_ARR"));
  d.same("GME_IN_WIN_OBJ_ARR", constant("GME_IN_WIN_OBJ_ARR"));
  if (const Value* v = d.key("OBJECTTAKE_ARR")) {
    if (!v->is_array() || static_cast<int>(v->size()) != t.items + 1 || (*v)[0] != "") {
      d.fail("OBJECTTAKE_ARR", "expected the empty text and a row for each of " + std::to_string(t.items) + " items");
    } else {
      for (int id = 1; id <= t.items && d.ok(); ++id) {
        r.OBJECTTAKE_ARR[id] = d.flagList("OBJECTTAKE_ARR", (*v)[static_cast<size_t>(id)], t.piecesOf(id));
      }
    }
  }
  r.Folwercount = d.whole("Folwercount", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (const Value* v = d.key("HIT_ARR")) r.HIT_ARR = d.flagList("HIT_ARR", *v, t.steps);
  r.HITCOUNT = d.whole("HITCOUNT", 0, static_cast<long long>(t.doubleUseFlags.size()));
  d.any("HIT_CLIP");
  d.same("SAMEOBJHITVALArr", constant("SAMEOBJHITVALArr"));
  r.MHitArr = d.any("MHitArr");
  r.pot_CLICK_ARR = d.any("pot_CLICK_ARR");
  r.OBJ_HIT_ARR = d.any("OBJ_HIT_ARR");
  for (int j = 1; j <= t.roomCount(); ++j) d.any(roomKey("ZOOM_COMPLETE_ARR", j));
  r.TIMECNT = d.whole("TIMECNT", 1, 480);
  r.Score = d.whole("Score", 0, std::numeric_limits<int32_t>::max());
  if (!d.ok()) return std::nullopt;
  return r;
}

}  // namespace escape
