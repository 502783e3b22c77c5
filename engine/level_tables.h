#pragma once
// What a level gives the room engine: its constant tables, as plain data.
#include <array>
#include <string>
#include <vector>

namespace escape {

// A flag that a completion row names: the take flag of piece 1 of an item, or a step flag.
struct FlagRef {
  enum Kind { Take, Step } kind;
  int n;
};
inline constexpr FlagRef take(int item) { return {FlagRef::Take, item}; }
inline constexpr FlagRef step(int flag) { return {FlagRef::Step, flag}; }

// One entry of a close-up window's content list.
struct ContentEntry {
  enum Kind { Item = 0, Never = 1, Piece = 2 } kind;
  int id = 0;     // the item (Item, Piece)
  int piece = 1;  // the piece (Piece)
  bool operator==(const ContentEntry&) const = default;
};
using ContentList = std::vector<ContentEntry>;
inline ContentEntry itemEntry(int id) { return {ContentEntry::Item, id, 1}; }
inline ContentEntry neverEntry() { return {ContentEntry::Never, 0, 1}; }
inline ContentEntry pieceEntry(int id, int piece) { return {ContentEntry::Piece, id, piece}; }

// Where a room's arrows lead, by name: the label of the room that each one leads to; "" where
// that arrow is not shown.
struct ArrowTargets {
  std::string left = "", right = "", up = "", down = "";
};

// A room, written with designated initialisers and its arrows by name:
//   RoomTable{.hotspots = 9, .zoomable = 8, .locked = {7}, .completion = byHotspot({...})}
//       .leading({.left = "a1", .right = "a3"})
struct RoomTable {
  int hotspots = 0;               // m1..m<hotspots> in the room picture
  int zoomable = 0;               // hotspots 1..zoomable open zoom views
  std::vector<int> looseItems{};  // items whose obj<id>_0 lies in the room picture itself
  std::vector<int> locked{};      // hotspots whose completion flag starts at 1
  std::array<int, 4> arrows{};    // BTN_Array row: Left, Right, Up, Down
  std::array<std::string, 4> targets{};            // Btn_Nav_Array row; "" where an arrow leads nowhere
  std::vector<std::vector<FlagRef>> completion{};  // per hotspot from 1 (entry 0 unused)

  // The table with both arrow rows set from where the arrows lead: an arrow shows where it leads.
  RoomTable leading(const ArrowTargets& to) const {
    RoomTable t = *this;
    t.targets = {to.left, to.right, to.up, to.down};
    for (size_t k = 0; k < t.targets.size(); ++k) t.arrows[k] = t.targets[k].empty() ? 0 : 1;
    return t;
  }
};

// The `completion` field from the rows of hotspots 1, 2, ... (entry 0 stays unused).
inline std::vector<std::vector<FlagRef>> byHotspot(std::vector<std::vector<FlagRef>> rows) {
  rows.insert(rows.begin(), std::vector<FlagRef>{});
  return rows;
}

struct LevelTables {
  int number = 1;                  // 1 to 3
  std::vector<RoomTable> rooms;    // room j at rooms[j - 1]
  int items = 0;                   // GAME_Total
  std::vector<int> pieces;         // per item from 1: its piece count (entry 0 unused)
  int steps = 0;                   // step flags in HIT_ARR
  std::vector<int> windowItems;    // GME_IN_WIN_ARR: window k opened by windowItems[k - 1]
  std::vector<ContentList> windowContents;  // GME_IN_WIN_OBJ_ARR: window k at [k - 1]
  std::vector<int> doubleUseFlags;          // SAMEOBJHITVALArr without its entry 0

  int roomCount() const { return static_cast<int>(rooms.size()); }
  int windowCount() const { return static_cast<int>(windowItems.size()); }
  int piecesOf(int item) const {
    return item >= 1 && item < static_cast<int>(pieces.size()) ? pieces[static_cast<size_t>(item)] : 1;
  }
  const RoomTable* room(int j) const { return j >= 1 && j <= roomCount() ? &rooms[static_cast<size_t>(j - 1)] : nullptr; }
};

}  // namespace escape
