// Level 2's rows against the level's own indexes: where each item is offered and used, which
// step sets each step flag, which script lifts each lock and where each puzzle sits. The
// indexes are written out here as the level is planned; the test reads the same facts back from
// the rows, the tables and the puzzles.
#include "tests/game/level_index.h"

#include <gtest/gtest.h>

#include "levels/level2/level2.h"
#include "levels/level2/level2_puzzles.h"
#include "levels/level2/level2_rows.h"

namespace escape::testing {
namespace {

using namespace kinds;

// ---- the item index: offered at; used at (step flag set) ----
const std::vector<ItemLine> kItems = {
    {1, {R(4, 3)}, {{R(3, 4), How::Drop, 3}}},
    {2, {R(3, 4)}, {{R(2, 7), How::Drop, 7}}},
    {3, {R(4, 6)}, {{W(2), How::Opens}}},
    {4, {R(4, 6)}, {{R(2, 7), How::Drop, 6}}},
    {5, {R(2, 6)}, {{R(2, 7), How::Drop, 8}}},
    {6, {RoomView(2, 7)}, {{R(4, 7), How::RoomDrop, 11}}},
    {7, {R(2, 5)}, {{R(4, 7), How::RoomDrop, 12}}},
    {8, {R(1, 4)}, {{R(1, 9), How::Drop, 21}}},
    {9, {R(1, 2)}, {{R(1, 15), How::Drop, 16}}},
    {10, {R(1, 15)}, {{R(1, 9), How::Drop, 20}}},
    {11, {R(1, 13)}, {{R(1, 9), How::Drop, 19}}},
    {12, {R(1, 10)}, {{W(1), How::Opens}}},
    {13, {W(1)}, {{R(1, 2), How::Drop, 69}}},
    {14, {R(1, 4)}, {{R(1, 3), How::Drop, 57}}},
    {15, {R(2, 1)}, {{W(3), How::Opens}}},
    {16, {R(3, 2)}, {{R(2, 3), How::Drop, 25}}},
    {17, {R(2, 3)}, {{W(2), How::Drop, 26}}},
    {18, {W(2)}, {{R(1, 14), How::Drop, 28}}},
    {19, {Picture(4)}, {{R(1, 14), How::Drop, 27}}},
    {20, {R(1, 14)}, {{W(3), How::Drop, 30}}},
    {21, {R(2, 4)}, {{R(1, 12), How::Drop, 33}}},
    {22, {R(3, 1)}, {{R(3, 3), How::Drop, 34}}},
    {23, {R(3, 3)}, {{R(1, 8), How::Drop, 38}}},
    {24, {R(2, 2)}, {{R(1, 6), How::Drop, 35}}},
    {25, {R(1, 6)}, {{R(1, 8), How::Drop, 39}}},
    {26, {R(4, 4)}, {{R(1, 8), How::Reuse, 40}, {R(2, 11), How::Reuse, 49}}},
    {27, {R(1, 5)}, {{R(2, 10), How::Drop, 42}}},
    {28, {R(1, 7)}, {{R(2, 8), How::Drop, 44}}},
    {29, {R(2, 8)}, {{R(1, 1), How::Drop, 45}}},
    {30, {R(1, 1)}, {{R(2, 9), How::Drop, 46}}},
    {31, {R(4, 1)}, {{R(1, 3), How::Drop, 59}}},
    {32, {R(4, 1)}, {{R(1, 3), How::Drop, 56}}},
    {33, {Picture(1)}, {{R(1, 3), How::Drop, 58}}},
    {34, {R(1, 3)}, {{W(4), How::Opens}}},
    {35, {Picture(1)}, {{W(4), How::Drop, 60}}},
    {36, {R(4, 2)}, {{R(2, 13), How::Drop, 64}}},
    {37, {R(4, 2)}, {{W(5), How::Opens}}},
};

// ---- the flag index: set by ----
const std::map<int, Act> kFlags = {
    {1, {R(1, 11), How::Tap}},           {2, {R(4, 3), How::Solve}},          {3, {R(3, 4), How::Drop}},
    {4, {R(4, 6), How::Tap}},            {5, {R(2, 6), How::Tap}},            {6, {R(2, 7), How::Drop}},
    {7, {R(2, 7), How::Drop}},           {8, {R(2, 7), How::Drop}},           {9, {R(2, 7), How::OnceAutoExit}},
    {10, {R(2, 5), How::Tap}},           {11, {R(4, 7), How::RoomDrop}},      {12, {R(4, 7), How::RoomDrop}},
    {13, {R(4, 7), How::OnceUnlock}},    {14, {R(4, 5), How::ClueView}},      {15, {R(1, 4), How::Solve}},
    {16, {R(1, 15), How::Drop}},         {17, {R(1, 15), How::Tap}},          {18, {R(1, 13), How::Tap}},
    {19, {R(1, 9), How::Drop}},          {20, {R(1, 9), How::Drop}},          {21, {R(1, 9), How::Drop}},
    {22, {W(1), How::Tap}},              {23, {R(2, 1), How::Solve}},         {24, {R(3, 2), How::Tap}},
    {25, {R(2, 3), How::Drop}},          {26, {W(2), How::Drop}},             {27, {R(1, 14), How::Drop}},
    {28, {R(1, 14), How::Drop}},         {29, {W(3), How::Tap}},              {30, {W(3), How::Drop}},
    {31, {W(3), How::Tap}},              {32, {R(2, 4), How::Solve}},         {33, {R(1, 12), How::Drop}},
    {34, {R(3, 3), How::Drop}},          {35, {R(1, 6), How::Drop}},          {36, {R(1, 6), How::Tap}},
    {37, {R(4, 4), How::Tap}},           {38, {R(1, 8), How::Drop}},          {39, {R(1, 8), How::Drop}},
    {40, {R(1, 8), How::Reuse}},         {41, {R(1, 5), How::Solve}},         {42, {R(2, 10), How::Drop}},
    {43, {R(1, 7), How::Solve}},         {44, {R(2, 8), How::Drop}},          {45, {R(1, 1), How::Drop}},
    {46, {R(2, 9), How::Drop}},          {47, {R(2, 9), How::OnceAutoExit}},  {48, {R(2, 9), How::OnceUnlock}},
    {49, {R(2, 11), How::Reuse}},        {50, {R(1, 8), How::OnceRetire}},    {51, {R(2, 11), How::OnceRetire}},
    {52, {R(2, 11), How::OnceUnlock}},   {53, {R(2, 12), How::Tap}},          {54, {R(4, 1), How::Solve}},
    {55, {R(1, 3), How::Tap}},           {56, {R(1, 3), How::Drop}},          {57, {R(1, 3), How::Drop}},
    {58, {R(1, 3), How::Drop}},          {59, {R(1, 3), How::Drop}},          {60, {W(4), How::Drop}},
    {61, {R(4, 2), How::Solve}},         {62, {W(5), How::Tap}},              {63, {R(2, 13), How::Tap}},
    {64, {R(2, 13), How::Drop}},         {65, {R(2, 13), How::Solve}},        {66, {R(2, 13), How::OnceAutoExit}},
    {67, {R(2, 14), How::Door}},         {68, {R(1, 2), How::Solve}},         {69, {R(1, 2), How::Drop}},
};

// ---- the locks: each locked hotspot and the scripts that lift it ----
const std::map<Place, std::set<Place>> kUnlocks = {
    {R(2, 11), {RoomView(2, 9)}},  // R2 m9's room view
    {R(2, 12), {RoomView(2, 11)}},
    {R(4, 5), {R(4, 7)}},  // R4 m7's rest
};

// The index is derived afresh from the rows and the tables, then held against kItems, so moving an
// item means changing the rows and its kItems line together. A line can carry more than one use:
// item 26 is offered at room 4 m4 and used at room 1 m8, which sets flag 40, and at room 2 m11,
// which sets flag 49. An Opens use has no flag of its own in the list.
TEST(Level2IndexTest, EveryItemIsOfferedAtExactlyTheOnePlaceAndUsedWhereTheItemIndexSays) {
  expectItemIndex(LevelIndex(level2::kRows, Level2::kTables()), kItems, Level2::kTables().items);
}

// Flags are checked in two passes: first that kFlags has an entry for each number, then that the
// rows and tables agree with those entries.
TEST(Level2IndexTest, EveryStepFlagIsSetByTheOneStepThatTheFlagIndexNames) {
  // Step flags count from 1 and the table's step count is itself a flag number, hence the
  // inclusive bound. A step added to the tables without a kFlags entry fails here under its own
  // number, and EXPECT lets the loop go on to name further gaps.
  for (int flag = 1; flag <= Level2::kTables().steps; ++flag) {
    EXPECT_TRUE(kFlags.count(flag)) << "flag " << flag << " is not in the index";
  }
  expectFlagIndex(LevelIndex(level2::kRows, Level2::kTables()), kFlags, Level2::kTables().steps);
  // Flag 66 ties the door to kFlags, where it is the OnceAutoExit of room 2 m13; the door's own
  // flag is 67, at room 2 m14. Renumbering the steps means changing this literal as well as the
  // index.
  EXPECT_EQ(level2::kExitDoor.startFlag.n, 66) << "the door's start flag is the once-flag of room 2 m13's auto exit";
}

TEST(Level2IndexTest, EachLockedHotspotIsUnlockedOnceByTheScriptThatTheLevelNames) {
  const LevelIndex f(level2::kRows, Level2::kTables());
  // Map equality compares the hotspots and the whole set of scripts behind each, so a second
  // script lifting the same lock fails even though the hotspot is already listed.
  EXPECT_EQ(f.unlocks, kUnlocks);
  std::set<Place> lifted;
  // Only the keys matter here; which script does the lifting was settled by the comparison above.
  for (const auto& [hotspot, by] : f.unlocks) lifted.insert(hotspot);
  // Equality works in both directions: a locked hotspot that no script lifts could never be opened
  // and fails, and so does a script that lifts a hotspot no row locks.
  EXPECT_EQ(lifted, f.locked);
}

TEST(Level2IndexTest, Item26IsRetiredAtBothOfItsUsesOnceBothUseFlagsAreSet) {
  std::set<std::string> retirements;
  // Rooms 1 and 2 are the ones where the item index places item 26's uses.
  for (int j : {1, 2}) {
    for (const HotspotRow& row : level2::roomRows(j).zones) {
      const ToolRetirement& r = row.clip.retirement;
      // A row whose retirement names no item has nothing to retire and must be skipped before its
      // use flags are read.
      if (!r.tool.item) continue;
      std::ostringstream line;
      // The order of the flags is part of the text: both rows have to list 40 before 49, whichever
      // of the two uses is their own. The call to at() throws if a row lists fewer than two uses,
      // which fails the test instead of reading past the end.
      line << R(j, row.hotspot) << " item " << r.tool.item.id << " after " << r.tool.uses.at(0).n << " and "
           << r.tool.uses.at(1).n;
      // A set makes the result independent of the order of rooms and rows.
      retirements.insert(line.str());
    }
  }
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(retirements, (std::set<std::string>{"R1 m8 item 26 after 40 and 49", "R2 m11 item 26 after 40 and 49"}));
}

TEST(Level2IndexTest, EveryPuzzleSitsOnAHotspotWhoseRowHasItsPuzzleStepWithTheSameSolveFlag) {
  const auto rows = puzzleSteps(level2::kRows);
  // Without a fixed count, the comparison below would also pass if both sides came back empty. The
  // number matches the ten Solve entries in kFlags, so a new puzzle changes both.
  EXPECT_EQ(rows.size(), 10u);
  // The puzzles and the rows state hotspot and solve flag independently; a puzzle without a row
  // step, a row step without a puzzle or a differing flag breaks the equality.
  EXPECT_EQ(puzzleSites(makeLevel2Puzzles()), rows);
}

}  // namespace
}  // namespace escape::testing
