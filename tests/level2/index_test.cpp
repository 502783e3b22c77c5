// Level 2's rows against the level's own indexes: where each item is offered and used, which
// step sets each step flag, which script lifts each lock and where each puzzle sits. The
// indexes are written out here as the level is planned, one text a fact; the test reads the
// same facts back from the rows, the tables and the puzzles.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "levels/level2/level2.h"
#include "levels/level2/level2_puzzles.h"
#include "levels/level2/level2_rows.h"

namespace escape::testing {
namespace {

using namespace kinds;
using Facts = std::set<std::string>;

// ---- the item index: offered at; used at (step flag set) ----
struct ItemLine {
  int item;
  std::string offered;
  Facts used;
};
const ItemLine kItems[] = {
    {1, "R4 m3", {"R3 m4 drop 3"}},
    {2, "R3 m4", {"R2 m7 drop 7"}},
    {3, "R4 m6", {"opens window 2"}},
    {4, "R4 m6", {"R2 m7 drop 6"}},
    {5, "R2 m6", {"R2 m7 drop 8"}},
    {6, "R2 m7 room view", {"R4 m7 room drop 11"}},
    {7, "R2 m5", {"R4 m7 room drop 12"}},
    {8, "R1 m4", {"R1 m9 drop 21"}},
    {9, "R1 m2", {"R1 m15 drop 16"}},
    {10, "R1 m15", {"R1 m9 drop 20"}},
    {11, "R1 m13", {"R1 m9 drop 19"}},
    {12, "R1 m10", {"opens window 1"}},
    {13, "window 1", {"R1 m2 drop 69"}},
    {14, "R1 m4", {"R1 m3 drop 57"}},
    {15, "R2 m1", {"opens window 3"}},
    {16, "R3 m2", {"R2 m3 drop 25"}},
    {17, "R2 m3", {"window 2 drop 26"}},
    {18, "window 2", {"R1 m14 drop 28"}},
    {19, "room 4 picture", {"R1 m14 drop 27"}},
    {20, "R1 m14", {"window 3 drop 30"}},
    {21, "R2 m4", {"R1 m12 drop 33"}},
    {22, "R3 m1", {"R3 m3 drop 34"}},
    {23, "R3 m3", {"R1 m8 drop 38"}},
    {24, "R2 m2", {"R1 m6 drop 35"}},
    {25, "R1 m6", {"R1 m8 drop 39"}},
    {26, "R4 m4", {"R1 m8 reuse 40", "R2 m11 reuse 49"}},
    {27, "R1 m5", {"R2 m10 drop 42"}},
    {28, "R1 m7", {"R2 m8 drop 44"}},
    {29, "R2 m8", {"R1 m1 drop 45"}},
    {30, "R1 m1", {"R2 m9 drop 46"}},
    {31, "R4 m1", {"R1 m3 drop 59"}},
    {32, "R4 m1", {"R1 m3 drop 56"}},
    {33, "room 1 picture", {"R1 m3 drop 58"}},
    {34, "R1 m3", {"opens window 4"}},
    {35, "room 1 picture", {"window 4 drop 60"}},
    {36, "R4 m2", {"R2 m13 drop 64"}},
    {37, "R4 m2", {"opens window 5"}},
};

// ---- the flag index: set by ----
const std::map<int, std::string> kFlags = {
    {1, "R1 m11 tap"},          {2, "R4 m3 solve"},          {3, "R3 m4 drop"},          {4, "R4 m6 tap"},
    {5, "R2 m6 tap"},           {6, "R2 m7 drop"},           {7, "R2 m7 drop"},          {8, "R2 m7 drop"},
    {9, "R2 m7 once auto exit"}, {10, "R2 m5 tap"},          {11, "R4 m7 room drop"},    {12, "R4 m7 room drop"},
    {13, "R4 m7 once unlock"},  {14, "R4 m5 clue view"},     {15, "R1 m4 solve"},        {16, "R1 m15 drop"},
    {17, "R1 m15 tap"},         {18, "R1 m13 tap"},          {19, "R1 m9 drop"},         {20, "R1 m9 drop"},
    {21, "R1 m9 drop"},         {22, "window 1 tap"},        {23, "R2 m1 solve"},        {24, "R3 m2 tap"},
    {25, "R2 m3 drop"},         {26, "window 2 drop"},       {27, "R1 m14 drop"},        {28, "R1 m14 drop"},
    {29, "window 3 tap"},       {30, "window 3 drop"},       {31, "window 3 tap"},       {32, "R2 m4 solve"},
    {33, "R1 m12 drop"},        {34, "R3 m3 drop"},          {35, "R1 m6 drop"},         {36, "R1 m6 tap"},
    {37, "R4 m4 tap"},          {38, "R1 m8 drop"},          {39, "R1 m8 drop"},         {40, "R1 m8 reuse"},
    {41, "R1 m5 solve"},        {42, "R2 m10 drop"},         {43, "R1 m7 solve"},        {44, "R2 m8 drop"},
    {45, "R1 m1 drop"},         {46, "R2 m9 drop"},          {47, "R2 m9 once auto exit"}, {48, "R2 m9 once unlock"},
    {49, "R2 m11 reuse"},       {50, "R1 m8 once retire"},   {51, "R2 m11 once retire"}, {52, "R2 m11 once unlock"},
    {53, "R2 m12 tap"},         {54, "R4 m1 solve"},         {55, "R1 m3 tap"},          {56, "R1 m3 drop"},
    {57, "R1 m3 drop"},         {58, "R1 m3 drop"},          {59, "R1 m3 drop"},         {60, "window 4 drop"},
    {61, "R4 m2 solve"},        {62, "window 5 tap"},        {63, "R2 m13 tap"},         {64, "R2 m13 drop"},
    {65, "R2 m13 solve"},       {66, "R2 m13 once auto exit"}, {67, "R2 m14 exit door"}, {68, "R1 m2 solve"},
    {69, "R1 m2 drop"},
};

// ---- the locks: each locked hotspot and the script that lifts it ----
const Facts kUnlocks = {"R2 m11 by R2 m9's room view", "R2 m12 by R2 m11's room view", "R4 m5 by R4 m7's rest"};

std::string at(int j, int i) { return "R" + std::to_string(j) + " m" + std::to_string(i); }
std::string list(const Facts& facts) {
  std::string s;
  for (const std::string& f : facts) s += "[" + f + "] ";
  return s;
}

// What the rows, the tables and the scripts' data say.
struct Level2Facts {
  std::map<int, Facts> offered, used, setBy;
  Facts unlocks, locked;

  void clip(const std::string& where, const StepClipRow& c) {
    for (int id : c.rewards) offered[id].insert(where);
    for (const Step& s : c.steps) {
      static const std::map<Step::Kind, std::string> how = {{Step::Drop, "drop"},   {Step::Reuse, "reuse"},
                                                            {Step::Tap, "tap"},     {Step::Puzzle, "solve"},
                                                            {Step::RoomDrop, "room drop"}};
      if (s.kind == Step::Replay) continue;  // replays the flag of the step before it
      if (s.item) used[s.item].insert(where + " " + how.at(s.kind) + " " + std::to_string(s.flag));
      setBy[s.flag].insert(where + " " + how.at(s.kind));
    }
    if (c.clueFlag) setBy[c.clueFlag].insert(where + " clue view");
    if (c.retirement.item) setBy[c.retirement.onceFlag].insert(where + " once retire");
    if (c.autoExitOnce) setBy[c.autoExitOnce].insert(where + " once auto exit");
  }
  void unlock(const std::string& by, const Unlock& u, int room) {
    if (!u.hotspot) return;
    setBy[u.onceFlag].insert(by.substr(0, by.find('\'')) + " once unlock");
    unlocks.insert(at(room, u.hotspot) + " by " + by);
  }

  Level2Facts() {
    const LevelTables& t = Level2::kTables();
    for (int j = 1; j <= t.roomCount(); ++j) {
      const RoomRows& rows = level2::roomRows(j);
      for (const std::vector<HotspotRow>* list : {&rows.zones, &rows.objects}) {
        for (const HotspotRow& row : *list) {
          const std::string where = at(j, row.hotspot);
          clip(where, row.clip);
          for (int id : row.roomViewOffers) offered[id].insert(where + " room view");
          unlock(where + "'s room view", row.unlockOnView, j);
          unlock(where + "'s rest", row.clip.unlockAtRest, j);
        }
      }
      for (int id : t.room(j)->looseItems) offered[id].insert("room " + std::to_string(j) + " picture");
      for (int i : t.room(j)->locked) locked.insert(at(j, i));
    }
    for (const WindowRow& w : level2::kWindows) clip("window " + std::to_string(w.window), w.content);
    for (int k = 1; k <= t.windowCount(); ++k)
      used[t.windowItems[static_cast<size_t>(k - 1)]].insert("opens window " + std::to_string(k));
    const ExitDoor& door = level2::kExitDoor;
    setBy[door.doneFlag].insert(at(door.room, door.hotspot) + " exit door");
  }
};

TEST(Level2IndexTest, EveryItemIsOfferedAtExactlyTheOnePlaceAndUsedWhereTheItemIndexSays) {
  Level2Facts f;
  for (const ItemLine& line : kItems) {
    EXPECT_EQ(f.offered[line.item], Facts{line.offered}) << "item " << line.item << " is offered at "
                                                         << list(f.offered[line.item]);
    EXPECT_EQ(f.used[line.item], line.used) << "item " << line.item << " is used at " << list(f.used[line.item]);
  }
  EXPECT_EQ(f.offered.size(), 37u);
  EXPECT_EQ(f.used.size(), 37u);
}

TEST(Level2IndexTest, EveryStepFlagIsSetByTheOneStepThatTheFlagIndexNames) {
  Level2Facts f;
  for (int flag = 1; flag <= Level2::kTables().steps; ++flag) {
    const auto line = kFlags.find(flag);
    ASSERT_NE(line, kFlags.end()) << "flag " << flag << " is not in the index";
    EXPECT_EQ(f.setBy[flag], Facts{line->second}) << "flag " << flag << " is set by " << list(f.setBy[flag]);
  }
  EXPECT_EQ(f.setBy.size(), 69u);
  EXPECT_EQ(level2::kExitDoor.startFlag, 66) << "the door's start flag is the once-flag of room 2 m13's auto exit";
}

TEST(Level2IndexTest, EachLockedHotspotIsUnlockedOnceByTheScriptThatTheLevelNames) {
  Level2Facts f;
  EXPECT_EQ(f.unlocks, kUnlocks);
  Facts lifted;
  for (const std::string& u : f.unlocks) lifted.insert(u.substr(0, u.find(" by ")));
  EXPECT_EQ(lifted, f.locked);
}

TEST(Level2IndexTest, Item26IsRetiredAtBothOfItsUsesOnceBothUseFlagsAreSet) {
  Facts retirements;
  for (int j : {1, 2}) {
    for (const HotspotRow& row : level2::roomRows(j).zones) {
      const ToolRetirement& r = row.clip.retirement;
      if (r.item) retirements.insert(at(j, row.hotspot) + " item " + std::to_string(r.item) + " after " +
                                     std::to_string(r.useFlags.at(0)) + " and " + std::to_string(r.useFlags.at(1)));
    }
  }
  EXPECT_EQ(retirements, (Facts{"R1 m8 item 26 after 40 and 49", "R2 m11 item 26 after 40 and 49"}));
}

TEST(Level2IndexTest, EveryPuzzleSitsOnAHotspotWhoseRowHasItsPuzzleStepWithTheSameSolveFlag) {
  Facts rows, puzzles;
  for (int j = 1; j <= 4; ++j) {
    for (const HotspotRow& row : level2::roomRows(j).zones) {
      for (const Step& s : row.clip.steps) {
        if (s.kind == Step::Puzzle) rows.insert(at(j, row.hotspot) + " solve " + std::to_string(s.flag));
      }
    }
  }
  for (const auto& p : makeLevel2Puzzles()) puzzles.insert(at(p->room(), p->hotspot()) + " solve " + std::to_string(p->solveFlag()));
  EXPECT_EQ(rows.size(), 10u);
  EXPECT_EQ(puzzles, rows);
}

}  // namespace
}  // namespace escape::testing
