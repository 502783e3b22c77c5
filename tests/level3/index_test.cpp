// Level 3's rows against its item index and flag index, written out here as the level plans
// them: where each item is offered and used, which place sets each step flag, the locked
// hotspot and its unlock, the puzzles on their hotspots, and the completion rows of the hotspots
// that give nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "levels/level3/level3.h"
#include "levels/level3/level3_puzzles.h"
#include "levels/level3/level3_rows.h"

namespace escape::testing {
namespace {

using namespace kinds;

// Room j hotspot i, close-up window k (j = 0), or room j's picture itself (i = 0).
struct At {
  int room, spot;
  auto operator<=>(const At&) const = default;
};
At R(int j, int i) { return {j, i}; }
At W(int k) { return {0, k}; }
At Picture(int j) { return {j, 0}; }
std::ostream& operator<<(std::ostream& out, const At& a) {
  if (a.room == 0) return out << "window " << a.spot;
  if (a.spot == 0) return out << "room " << a.room << "'s picture";
  return out << "R" << a.room << " m" << a.spot;
}

enum class By { Drop, Reuse, Tap, Solve, DoubleUse, UseFlag, Opens, OnceAutoExit, OnceUnlock, OnceRetire, Door };
const char* const kBy[] = {"drop",   "reuse",          "tap",         "solve",       "double use", "use flag",
                           "opens",  "auto-exit once", "unlock once", "retire once", "exit door"};

struct Act {
  At at;
  By by;
  int flag = 0;  // the step flag that a use sets (0 for opening a window)
  auto operator<=>(const Act&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Act& a) {
  out << a.at << " " << kBy[static_cast<int>(a.by)];
  return a.flag ? out << " {" << a.flag << "}" : out;
}
template <class T>
std::string list(const std::set<T>& s) {
  std::ostringstream out;
  for (const T& x : s) out << "[" << x << "] ";
  return out.str();
}

// ---- the item index: where each item is offered, and its uses with the flag each sets ----
struct Item {
  int id;
  std::set<At> offered;
  std::set<Act> used;
};
const Item kItems[] = {
    {1, {R(1, 6)}, {{R(2, 6), By::Drop, 1}}},
    {2, {R(3, 3)}, {{R(4, 4), By::Drop, 3}}},
    {3, {R(3, 3)}, {{R(4, 4), By::Reuse, 4}, {W(2), By::Reuse, 17}, {W(3), By::Reuse, 23}}},
    {4, {R(4, 4)}, {{R(4, 1), By::Drop, 5}}},
    {5, {R(4, 1)}, {{R(3, 4), By::Drop, 7}}},
    {6, {R(3, 4)}, {{R(4, 3), By::Drop, 8}}},
    {7, {R(4, 3)}, {{R(1, 1), By::Drop, 9}}},
    {8, {R(1, 1)}, {{W(1), By::Drop, 15}}},
    {9, {R(1, 1)}, {{W(1), By::Drop, 16}}},
    {10, {R(1, 5)}, {{W(1), By::Opens}}},
    {11, {R(1, 5)}, {{W(3), By::Opens}}},
    {12, {R(2, 3)}, {{W(2), By::Opens}}},
    {13, {R(3, 5)}, {{W(3), By::Drop, 22}}},
    {14, {W(1)}, {{R(4, 8), By::Drop, 20}}},
    {15, {W(2)}, {{W(3), By::Drop, 21}}},
    {16, {W(3)}, {{R(3, 1), By::DoubleUse, 51}}},  // both pieces in window 3
    {17, {R(4, 8)}, {{W(3), By::Drop, 25}}},
    {18, {W(5)}, {{W(3), By::Drop, 24}}},
    {19, {R(3, 1)}, {{R(4, 7), By::Drop, 30}}},
    {20, {R(4, 7)}, {{R(2, 4), By::Drop, 31}}},
    {21, {R(2, 4)}, {{R(1, 3), By::Drop, 33}}},
    {22, {R(1, 3)}, {{W(4), By::Opens}}},
    {23, {}, {}},  // never offered, never used
    {24, {R(1, 4)}, {{W(5), By::Opens}}},
    {25, {R(4, 6)}, {{R(3, 2), By::Drop, 38}}},
    {26, {R(4, 10)}, {{W(7), By::Opens}}},
    {27, {R(2, 2)}, {{R(3, 7), By::Drop, 41}}},
    {28, {R(3, 7)}, {{W(8), By::Opens}}},
    {29, {Picture(2)}, {{W(6), By::Opens}}},
    {30, {W(6)}, {{W(7), By::Drop, 43}}},
    {31, {W(7)}, {{W(8), By::Drop, 44}}},
    {32, {R(2, 5)}, {{R(3, 6), By::Drop, 46}}},
    {33, {R(3, 6)}, {{R(4, 9), By::Drop, 47}}},
    {34, {R(4, 9)}, {{R(1, 2), By::Drop, 48}}},
    {35, {R(1, 2)}, {{R(2, 1), By::Drop, 52}}},
};

// ---- the flag index: the one place that sets each flag; flags 6, 27, 28, 36, 55 are unused ----
const std::map<int, Act> kFlags = {
    {1, {R(2, 6), By::Drop}},         {2, {R(3, 3), By::Solve}},         {3, {R(4, 4), By::Drop}},
    {4, {R(4, 4), By::Reuse}},        {5, {R(4, 1), By::Drop}},          {7, {R(3, 4), By::Drop}},
    {8, {R(4, 3), By::Drop}},         {9, {R(1, 1), By::Drop}},          {10, {R(4, 2), By::Tap}},
    {11, {R(4, 2), By::OnceAutoExit}}, {12, {R(4, 2), By::OnceUnlock}},  {13, {R(4, 5), By::Tap}},
    {14, {R(1, 5), By::Solve}},       {15, {W(1), By::Drop}},            {16, {W(1), By::Drop}},
    {17, {W(2), By::Reuse}},          {18, {R(4, 4), By::OnceRetire}},   {19, {W(2), By::OnceRetire}},
    {20, {R(4, 8), By::Drop}},        {21, {W(3), By::Drop}},            {22, {W(3), By::Drop}},
    {23, {W(3), By::Reuse}},          {24, {W(3), By::Drop}},            {25, {W(3), By::Drop}},
    {26, {W(3), By::OnceRetire}},     {29, {R(4, 7), By::Solve}},        {30, {R(4, 7), By::Drop}},
    {31, {R(2, 4), By::Drop}},        {32, {R(1, 3), By::Solve}},        {33, {R(1, 3), By::Drop}},
    {34, {W(4), By::Tap}},            {35, {R(4, 6), By::Solve}},        {37, {W(5), By::Tap}},
    {38, {R(3, 2), By::Drop}},        {39, {R(4, 10), By::Solve}},       {40, {R(2, 2), By::Tap}},
    {41, {R(3, 7), By::Drop}},        {42, {W(6), By::Tap}},             {43, {W(7), By::Drop}},
    {44, {W(8), By::Drop}},           {45, {R(2, 5), By::Solve}},        {46, {R(3, 6), By::Drop}},
    {47, {R(4, 9), By::Drop}},        {48, {R(1, 2), By::Drop}},         {49, {R(3, 1), By::UseFlag}},
    {50, {R(3, 1), By::UseFlag}},     {51, {R(3, 1), By::DoubleUse}},    {52, {R(2, 1), By::Drop}},
    {53, {R(2, 1), By::OnceAutoExit}}, {54, {R(2, 1), By::Door}},
};

// What the rows, the tables and the level's exit door say.
struct Facts {
  std::map<int, std::set<At>> offered;
  std::map<int, std::set<Act>> used;
  std::map<int, std::set<Act>> setters;

  void clip(At at, const StepClipRow& c) {
    for (int id : c.rewards) offered[id].insert(at);
    for (const auto& [id, piece] : c.pieceRewards) offered[id].insert(at);
    for (const Step& s : c.steps) {
      if (s.kind == Step::PickUp) {
        offered[s.item].insert(at);
        continue;
      }
      const By by = s.kind == Step::Drop        ? By::Drop
                    : s.kind == Step::Reuse     ? By::Reuse
                    : s.kind == Step::Tap       ? By::Tap
                    : s.kind == Step::DoubleUse ? By::DoubleUse
                                                : By::Solve;
      if (s.item) used[s.item].insert({at, by, s.flag});
      setters[s.flag].insert({at, by});
      if (s.kind == Step::DoubleUse) {
        for (int f : Level3::kTables().doubleUseFlags) setters[f].insert({at, By::UseFlag});
      }
    }
    if (c.retirement.item) setters[c.retirement.onceFlag].insert({at, By::OnceRetire});
    if (c.autoExitOnce) setters[c.autoExitOnce].insert({at, By::OnceAutoExit});
  }

  Facts() {
    const LevelTables& t = Level3::kTables();
    for (int j = 1; j <= t.roomCount(); ++j) {
      for (const HotspotRow& row : level3::roomRows(j)) {
        clip(R(j, row.hotspot), row.clip);
        if (row.unlockOnView.hotspot) setters[row.unlockOnView.onceFlag].insert({R(j, row.hotspot), By::OnceUnlock});
      }
      for (int id : t.room(j)->looseItems) offered[id].insert(Picture(j));
    }
    for (const WindowRow& w : level3::kWindows) clip(W(w.window), w.content);
    for (int k = 1; k <= t.windowCount(); ++k) used[t.windowItems[static_cast<size_t>(k - 1)]].insert({W(k), By::Opens});
    const ExitDoor& door = level3::kExitDoor;
    setters[door.doneFlag].insert({R(door.room, door.hotspot), By::Door});
  }
};

TEST(Level3IndexTest, EveryItemIsOfferedAndUsedWhereTheItemIndexSaysAndItem23Nowhere) {
  Facts f;
  for (const Item& item : kItems) {
    EXPECT_EQ(f.offered[item.id], item.offered) << "item " << item.id << " is offered at " << list(f.offered[item.id]);
    EXPECT_EQ(f.used[item.id], item.used) << "item " << item.id << " is used at " << list(f.used[item.id]);
  }
  EXPECT_EQ(std::size(kItems), static_cast<size_t>(Level3::kTables().items));
}

TEST(Level3IndexTest, EveryStepFlagIsSetByThePlaceTheFlagIndexNamesAndTheUnusedOnesByNothing) {
  Facts f;
  for (int flag = 1; flag <= Level3::kTables().steps; ++flag) {
    auto it = kFlags.find(flag);
    const std::set<Act> want = it == kFlags.end() ? std::set<Act>{} : std::set<Act>{it->second};
    EXPECT_EQ(f.setters[flag], want) << "flag " << flag << " is set by " << list(f.setters[flag]);
  }
  const ExitDoor& door = level3::kExitDoor;
  EXPECT_EQ(door.startFlag, level3::roomRows(door.room)[static_cast<size_t>(door.hotspot - 1)].clip.autoExitOnce)
      << "the door's start flag is the once-flag of the exit key's auto exit";
}

TEST(Level3IndexTest, Room4M5IsTheOneLockedHotspotAndRoom4M2sRoomViewUnlocksIt) {
  std::set<At> unlocked, locked;
  for (int j = 1; j <= 4; ++j) {
    for (const HotspotRow& row : level3::roomRows(j)) {
      if (row.unlockOnView.hotspot) unlocked.insert(R(j, row.unlockOnView.hotspot));
      EXPECT_EQ(row.clip.unlockAtRest.hotspot, 0);
    }
    for (int i : Level3::kTables().room(j)->locked) locked.insert(R(j, i));
  }
  EXPECT_EQ(locked, std::set<At>{R(4, 5)});
  EXPECT_EQ(unlocked, locked);
}

TEST(Level3IndexTest, EveryPuzzleSitsOnAHotspotWhoseRowHasItsPuzzleStepWithTheSameSolveFlag) {
  std::set<std::pair<At, int>> rows, puzzles;
  for (int j = 1; j <= 4; ++j) {
    for (const HotspotRow& row : level3::roomRows(j)) {
      for (const Step& s : row.clip.steps) {
        if (s.kind == Step::Puzzle) rows.insert({R(j, row.hotspot), s.flag});
      }
    }
  }
  for (const auto& p : makeLevel3Puzzles()) puzzles.insert({R(p->room(), p->hotspot()), p->solveFlag()});
  EXPECT_EQ(rows.size(), 7u);
  EXPECT_EQ(puzzles, rows);
}

// A hotspot is complete once the items it gives are taken; the few that give nothing are
// complete with the step flag the level names for each (a clue hotspot's: the solve flag of the
// puzzle its clue gate feeds).
TEST(Level3IndexTest, EachCompletionRowIsTheRewardsTakenOrTheStepTheLevelNames) {
  const std::map<At, int> kGivesNothing = {{R(2, 1), 52}, {R(2, 6), 2}, {R(3, 2), 39}, {R(4, 2), 10}, {R(4, 5), 14}};
  const LevelTables& t = Level3::kTables();
  for (int j = 1; j <= t.roomCount(); ++j) {
    const RoomTable& room = *t.room(j);
    EXPECT_EQ(room.hotspots, room.zoomable) << "room " << j << " has no in-room object";
    EXPECT_EQ(static_cast<int>(level3::roomRows(j).size()), room.hotspots);
    for (const HotspotRow& row : level3::roomRows(j)) {
      std::vector<FlagRef> want;
      for (int id : row.clip.rewards) want.push_back(take(id));
      if (want.empty()) want.push_back(step(kGivesNothing.at(R(j, row.hotspot))));
      const std::vector<FlagRef>& got = room.completion.at(static_cast<size_t>(row.hotspot));
      ASSERT_EQ(got.size(), want.size()) << R(j, row.hotspot);
      for (size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(got[k].kind, want[k].kind) << R(j, row.hotspot);
        EXPECT_EQ(got[k].n, want[k].n) << R(j, row.hotspot);
      }
    }
  }
}

}  // namespace
}  // namespace escape::testing
