#pragma once
// A record shaped like the one the game saves for level 1, for the store's tests, its kill-test
// helper and its benchmark: the 31 keys in the game's order (not sorted), 1-based tables with an
// empty text at index 0, flags 0 and 1, arrow targets that are room labels or 0, whole numbers.
#include <string>
#include <utility>
#include <vector>

#include "runtime/store/local_store.h"

namespace store_test {

using Record = std::vector<std::pair<std::string, rt::Value>>;

inline rt::Value list(rt::Value::initializer_list_t elements = {}) { return rt::Value::array(elements); }

// A 1-based table: the empty text, then the rows.
inline rt::Value table(const std::vector<rt::Value>& rows) {
  rt::Value out = list({""});
  for (const rt::Value& row : rows) out.push_back(row);
  return out;
}

inline rt::Value zeros(int count) { return table(std::vector<rt::Value>(count, 0)); }

// Completion flags of a room: one per hotspot, the locked ones at 1.
inline rt::Value completion(int hotspots, int locked) {
  rt::Value flags = zeros(hotspots);
  flags[locked] = 1;
  return flags;
}

inline Record levelOneRecord() {
  std::vector<rt::Value> takeRows(41, list({"", 0}));
  takeRows[6] = list({"", 0, 0, 0});
  takeRows[20] = list({"", 0, 0});
  const std::vector<rt::Value> zoomRow = {list({0}), list({0, 0}), list({0})};
  return {
      {"GME_TOPCOUNT", 0},
      {"GME_ID", 0},
      {"CFRAME", 1},
      {"GAME_Arr", list()},
      {"GAME_Total", 41},
      {"ARROW_BTN_ARRAY", list({"LeftBtn", "RightBtn", "UpBtn", "DownBtn"})},
      {"BTN_Array", table({list({1, 1, 0, 0}), list({1, 1, 1, 0}), list({1, 1, 0, 0}), list({1, 1, 0, 0}),
                           list({0, 0, 0, 1})})},
      {"Btn_Nav_Array", table({list({0, "a2", 0, 0}), list({"a1", "a3", "a5", 0}), list({"a2", "a4", 0, 0}),
                               list({"a3", "a1", 0, 0}), list({0, 0, 0, "a2"})})},
      {"COMPLETE_ARR1", completion(6, 2)},
      {"COMPLETE_ARR2", completion(5, 4)},
      {"COMPLETE_ARR3", completion(7, 1)},
      {"COMPLETE_ARR4", completion(4, 3)},
      {"COMPLETE_ARR5", completion(3, 1)},
      {"GME_IN_WIN_ARR", table({7, 19, 33})},
      {"GME_IN_WIN_OBJ_ARR", table({list({list({"obj7_0"}), list({1})}), list({list({"obj19_1", "obj19_2"}), list({2, 3})}),
                                    list({list(), list()})})},
      {"OBJECTTAKE_ARR", table(takeRows)},
      {"Folwercount", 0},
      {"HIT_ARR", zeros(62)},
      {"HITCOUNT", 0},
      {"HIT_CLIP", ""},
      {"SAMEOBJHITVALArr", list()},
      {"MHitArr", list({""})},
      {"pot_CLICK_ARR", list({""})},
      {"OBJ_HIT_ARR", list({""})},
      {"ZOOM_COMPLETE_ARR1", table(zoomRow)},
      {"ZOOM_COMPLETE_ARR2", table({list({0}), list({0})})},
      {"ZOOM_COMPLETE_ARR3", table(zoomRow)},
      {"ZOOM_COMPLETE_ARR4", table({list({0, 0})})},
      {"ZOOM_COMPLETE_ARR5", table({list({0})})},
      {"TIMECNT", 480},
      {"Score", 0},
  };
}

// The level-1 record with the generation in every value, so that two generations differ in
// every key and a record mixed from two of them is told apart from both.
inline Record stampedRecord(long generation) {
  Record record = levelOneRecord();
  for (auto& entry : record) entry.second = list({generation, entry.second});
  return record;
}

inline void fill(rt::LocalStore& store, const Record& record) {
  for (const auto& [key, value] : record) store.set(key, value);
}

}  // namespace store_test
