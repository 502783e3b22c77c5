#pragma once
// The level record: the part of a level object's state that outlives the app, kept in the
// level's local store under the field names as keys, always in the same order.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/level_tables.h"
#include "engine/table.h"
#include "runtime/core/clip.h"

namespace rt {
class LocalStore;
}

namespace escape {

using rt::Value;

struct LevelRecord {
  static constexpr int32_t kCountdownStart = 480;  // seconds; the countdown starts again from here
  // A second of play adds 7 to the score, which stops at its limit: far above any real play
  // (more than nine years of it) and below the largest 32-bit number. A stored record with a
  // score above the limit is not taken.
  static constexpr int32_t kScorePerSecond = 7;
  static constexpr int32_t kScoreLimit = kScorePerSecond * 300'000'000;

  int GME_TOPCOUNT = 0;  // hotspot whose zoom view is open in the current room; 0 = none
  int GME_ID = 0;        // that hotspot's child index before it was raised to the top
  int CFRAME = 1;        // current room
  std::vector<int> GAME_Arr;  // panel order, newest first
  int GAME_Total = 0;
  std::vector<rt::ClipRef> ARROW_BTN_ARRAY;  // LeftBtn, RightBtn, UpBtn, DownBtn
  Table<std::array<int, 4>> BTN_Array;
  Table<std::array<std::string, 4>> Btn_Nav_Array;
  Table<Table<int>> COMPLETE_ARR;  // [room][hotspot]
  Table<int> GME_IN_WIN_ARR;
  Table<ContentList> GME_IN_WIN_OBJ_ARR;
  Table<Table<int>> OBJECTTAKE_ARR;  // [item][piece]
  int Folwercount = 0;
  Table<int> HIT_ARR;
  int32_t HITCOUNT = 0;
  rt::ClipRef HIT_CLIP;
  Table<int> SAMEOBJHITVALArr;
  Value MHitArr, pot_CLICK_ARR, OBJ_HIT_ARR;       // written and read back, used by nothing
  Table<Table<std::vector<int>>> ZOOM_COMPLETE_ARR;  // likewise: zeros shaped like the completion rows
  int32_t TIMECNT = kCountdownStart;
  int32_t Score = 0;

  // A second of play: 7 more, up to the limit.
  void scoreASecond() { Score = std::min(Score, kScoreLimit - kScorePerSecond) + kScorePerSecond; }

  // The level's starting values (the record of a new level object).
  static LevelRecord start(const LevelTables& tables);
  // Back to the starting values, leaving the countdown, the score and Folwercount alone.
  void reset(const LevelTables& tables);

  // Keys in the order in which they are written; 21 + 2 rooms.
  static std::vector<std::string> keys(const LevelTables& tables);
  std::vector<std::pair<std::string, Value>> encode(const LevelTables& tables) const;
  // The value that key would be saved as; nothing when the record has no such key.
  std::optional<Value> encodeKey(const LevelTables& tables, std::string_view key) const;
  // Reads a stored record. Nothing is taken unless every key is there with the shape and range
  // this level needs; otherwise `why` says what is wrong.
  static std::optional<LevelRecord> decode(const LevelTables& tables, const rt::LocalStore& store, std::string& why);
};

}  // namespace escape
