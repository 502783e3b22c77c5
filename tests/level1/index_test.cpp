// Level 1's rows against the level's own indexes: where each item is offered and used, and
// which step sets each step flag. The indexes are written out here as the level is planned;
// the test reads the same facts back from the rows, the tables and the puzzles.
#include "tests/game/level_index.h"

#include <gtest/gtest.h>

#include "levels/level1/level1.h"
#include "levels/level1/level1_puzzles.h"
#include "levels/level1/level1_rows.h"

namespace escape::testing {
namespace {

// ---- the item index: offered at, used at (step flag set) ----
const std::vector<ItemLine> kItems = {
    {1, {R(2, 5)}, {{R(1, 4), How::Drop, 1}}},
    {2, {R(1, 4)}, {{R(5, 9), How::Drop, 2}}},
    {3, {R(3, 5)}, {{R(4, 1), How::Drop, 4}}},
    {4, {R(4, 1)}, {{R(5, 3), How::Drop, 5}}},
    {5, {R(5, 3)}, {{W(1), How::Opens}}},
    {6, {R(5, 3)}, {{W(2), How::Opens}}},
    {7, {W(1)}, {{R(2, 4), How::Drop, 9}}},
    {8, {W(2)}, {{R(2, 4), How::Drop, 8}}},
    {9, {R(2, 8)}, {{R(2, 4), How::Drop, 10}}},
    {10, {R(2, 4)}, {{W(3), How::Drop, 12}}},
    {11, {R(1, 2)}, {{W(3), How::Opens}}},
    {12, {W(3)}, {{R(3, 2), How::Drop, 13}}},
    {13, {R(4, 4)}, {{R(1, 5), How::Reuse, 15}, {R(2, 7), How::Reuse, 31}}},
    {14, {R(1, 5)}, {{W(4), How::Opens}}},
    {15, {R(5, 4)}, {{W(5), How::Opens}}},
    {16, {R(3, 8)}, {{W(5), How::Drop, 19}}},
    {17, {W(3)}, {{W(5), How::Drop, 20}}},
    {18, {W(5)}, {{R(1, 6), How::Drop, 21}}},
    {19, {R(1, 6)}, {{R(2, 1), How::Drop, 22}}},
    {20, {R(2, 1)}, {{R(1, 7), How::Drop, 23}}},
    {21, {R(1, 7)}, {{R(4, 6), How::Drop, 24}}},
    {22, {R(4, 6)}, {{R(3, 7), How::Drop, 25}}},
    {23, {R(3, 7)}, {{R(2, 6), How::Drop, 26}}},
    {24, {R(2, 6)}, {{R(3, 4), How::Drop, 27}}},
    {25, {R(4, 7)}, {{R(2, 9), How::RoomDrop, 29}}},
    {26, {R(2, 7)}, {{R(1, 3), How::Drop, 36}}},
    {27, {R(2, 7)}, {{R(2, 2), How::Drop, 34}}},
    {28, {Picture(1)}, {{R(2, 2), How::Drop, 35}}},
    {29, {R(2, 2)}, {{R(5, 5), How::Drop, 38}}},
    {30, {R(1, 3)}, {{R(5, 5), How::Drop, 39}}},
    {31, {R(1, 1)}, {{R(3, 10), How::Drop, 41}}},
    {32, {R(5, 6)}, {{R(4, 8), How::Drop, 46}}},
    {33, {R(4, 8)}, {{R(3, 3), How::Drop, 47}}},
    {34, {R(3, 3)}, {{R(5, 1), How::Drop, 48}}},
    {35, {R(3, 6)}, {{R(5, 1), How::Drop, 49}}},
    {36, {R(3, 9)}, {{W(6), How::Opens}}},
    {37, {R(2, 3)}, {{R(4, 2), How::Drop, 53}}},
    {38, {R(5, 2)}, {{R(1, 8), How::Drop, 55}}},
    {39, {R(1, 8)}, {{R(5, 8), How::Drop, 56}}},
    {40, {R(5, 8)}, {{W(7), How::Opens}}},
    {41, {R(4, 5)}, {{R(4, 3), How::Drop, 59}}},
};

// ---- the flag index: set by ----
const std::map<int, Act> kFlags = {
    {1, {R(1, 4), How::Drop}},
    {2, {R(5, 9), How::Drop}},
    {4, {R(4, 1), How::Drop}},
    {5, {R(5, 3), How::Drop}},
    {6, {W(1), How::Tap}},
    {7, {W(2), How::Tap}},
    {8, {R(2, 4), How::Drop}},
    {9, {R(2, 4), How::Drop}},
    {10, {R(2, 4), How::Drop}},
    {11, {W(3), How::Tap}},
    {12, {W(3), How::Drop}},
    {13, {R(3, 2), How::Drop}},
    {14, {R(4, 4), How::Solve}},
    {15, {R(1, 5), How::Reuse}},
    {16, {W(4), How::ClueView}},
    {17, {R(5, 7), How::ClueView}},
    {18, {R(5, 4), How::Solve}},
    {19, {W(5), How::Drop}},
    {20, {W(5), How::Drop}},
    {21, {R(1, 6), How::Drop}},
    {22, {R(2, 1), How::Drop}},
    {23, {R(1, 7), How::Drop}},
    {24, {R(4, 6), How::Drop}},
    {25, {R(3, 7), How::Drop}},
    {26, {R(2, 6), How::Drop}},
    {27, {R(3, 4), How::Drop}},
    {28, {R(4, 7), How::Solve}},
    {29, {R(2, 9), How::RoomDrop}},
    {30, {R(2, 9), How::OnceUnlock}},
    {31, {R(2, 7), How::Reuse}},
    {32, {R(1, 5), How::OnceRetire}},
    {33, {R(2, 7), How::OnceRetire}},
    {34, {R(2, 2), How::Drop}},
    {35, {R(2, 2), How::Drop}},
    {36, {R(1, 3), How::Drop}},
    {37, {R(5, 5), How::Tap}},
    {38, {R(5, 5), How::Drop}},
    {39, {R(5, 5), How::Drop}},
    {40, {R(1, 1), How::Solve}},
    {41, {R(3, 10), How::Drop}},
    {42, {R(3, 10), How::OnceAutoExit}},
    {43, {R(3, 10), How::OnceUnlock}},
    {44, {R(3, 1), How::ClueView}},
    {45, {R(5, 6), How::Solve}},
    {46, {R(4, 8), How::Drop}},
    {47, {R(3, 3), How::Drop}},
    {48, {R(5, 1), How::Drop}},
    {49, {R(5, 1), How::Drop}},
    {50, {R(3, 9), How::Solve}},
    {51, {W(6), How::Tap}},
    {52, {R(2, 3), How::Solve}},
    {53, {R(4, 2), How::Drop}},
    {54, {R(5, 2), How::Solve}},
    {55, {R(1, 8), How::Drop}},
    {56, {R(5, 8), How::Drop}},
    {57, {W(7), How::Tap}},
    {58, {R(4, 5), How::Solve}},
    {59, {R(4, 3), How::Drop}},
    {60, {R(4, 3), How::OnceAutoExit}},
    {61, {R(4, 9), How::Door}},
    {62, {R(3, 5), How::Solve}},
};

// Each line of kItems gives one place of offer, then the uses. A drop or reuse carries the step
// flag it sets, while an item that opens a close-up window carries none. Item 1, for example, is
// offered at room 2 m5 and dropped at room 1 m4, which sets flag 1. Item 13 is the only one with
// two uses, flags 15 and 31. The same flags stand in kFlags, so moving a step to another flag
// means changing both tables.
TEST(Level1IndexTest, EveryItemIsOfferedAtExactlyTheOnePlaceAndUsedWhereTheItemIndexSays) {
  expectItemIndex(LevelIndex(level1::kRows, Level1::kTables()), kItems, Level1::kTables().items);
}

// The flags run from 1 to 62 with 3 left out of kFlags. Being a map, kFlags holds one setter per
// flag, and a second line with the same number would be dropped without an error. It tells who
// sets a flag but not who waits for it, so the door's start flag is compared on its own: 60 comes
// from the auto exit after the drop that sets 59, and 61 belongs to the door itself.
TEST(Level1IndexTest, EveryStepFlagIsSetByTheStepTheFlagIndexNamesAndFlag3ByNothing) {
  expectFlagIndex(LevelIndex(level1::kRows, Level1::kTables()), kFlags, Level1::kTables().steps);
  EXPECT_EQ(level1::kExitDoor.startFlag.n, 60) << "the door's start flag is room 4 m3's auto exit";
}

// Both maps are keyed by hotspot, so one comparison catches three mistakes: a locked hotspot that
// no script unlocks is missing from the first map, an unlock of a hotspot that isn't locked is
// extra there, and two scripts for one hotspot give 2 against 1. Room 2 m7, which the hook at m9
// unlocks along with flag 30, must count exactly 1.
TEST(Level1IndexTest, EachLockedHotspotIsUnlockedOnceByAScriptOfItsRoom) {
  const LevelIndex f(level1::kRows, Level1::kTables());
  std::map<Place, int> unlocks;  // locked hotspot -> unlocking scripts
  for (const auto& [hotspot, by] : f.unlocks) unlocks[hotspot] = static_cast<int>(by.size());
  std::map<Place, int> locked;
  for (const Place& hotspot : f.locked) locked[hotspot] = 1;
  EXPECT_EQ(unlocks, locked);
}

// The comparison works both ways: a puzzle without a row fails as surely as a row without its
// puzzle. The fixed count covers what equality can't, a puzzle absent from both sides or two empty
// results. It matches the ten Solve lines of kFlags, such as flag 40 at room 1 m1, so a new puzzle
// changes this number too.
TEST(Level1IndexTest, EveryPuzzleSitsOnAHotspotWhoseRowHasItsPuzzleStepWithTheSameSolveFlag) {
  const auto rows = puzzleSteps(level1::kRows);
  EXPECT_EQ(rows.size(), 10u);
  EXPECT_EQ(puzzleSites(makeLevel1Puzzles()), rows);
}

}  // namespace
}  // namespace escape::testing
