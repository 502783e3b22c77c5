// Level 3's rows against its item index and flag index, written out here as the level plans
// them: where each item is offered and used, which place sets each step flag, the locked
// hotspot and its unlock, the puzzles on their hotspots, and the completion rows of the hotspots
// that give nothing.
#include "tests/game/level_index.h"

#include <gtest/gtest.h>

#include "levels/level3/level3.h"
#include "levels/level3/level3_puzzles.h"
#include "levels/level3/level3_rows.h"

namespace escape::testing {
namespace {

using namespace kinds;

// ---- the item index: where each item is offered, and its uses with the flag each sets ----
const std::vector<ItemLine> kItems = {
    {1, {R(1, 6)}, {{R(2, 6), How::Drop, 1}}},
    {2, {R(3, 3)}, {{R(4, 4), How::Drop, 3}}},
    {3, {R(3, 3)}, {{R(4, 4), How::Reuse, 4}, {W(2), How::Reuse, 17}, {W(3), How::Reuse, 23}}},
    {4, {R(4, 4)}, {{R(4, 1), How::Drop, 5}}},
    {5, {R(4, 1)}, {{R(3, 4), How::Drop, 7}}},
    {6, {R(3, 4)}, {{R(4, 3), How::Drop, 8}}},
    {7, {R(4, 3)}, {{R(1, 1), How::Drop, 9}}},
    {8, {R(1, 1)}, {{W(1), How::Drop, 15}}},
    {9, {R(1, 1)}, {{W(1), How::Drop, 16}}},
    {10, {R(1, 5)}, {{W(1), How::Opens}}},
    {11, {R(1, 5)}, {{W(3), How::Opens}}},
    {12, {R(2, 3)}, {{W(2), How::Opens}}},
    {13, {R(3, 5)}, {{W(3), How::Drop, 22}}},
    {14, {W(1)}, {{R(4, 8), How::Drop, 20}}},
    {15, {W(2)}, {{W(3), How::Drop, 21}}},
    {16, {W(3)}, {{R(3, 1), How::DoubleUse, 51}}},  // both pieces in window 3
    {17, {R(4, 8)}, {{W(3), How::Drop, 25}}},
    {18, {W(5)}, {{W(3), How::Drop, 24}}},
    {19, {R(3, 1)}, {{R(4, 7), How::Drop, 30}}},
    {20, {R(4, 7)}, {{R(2, 4), How::Drop, 31}}},
    {21, {R(2, 4)}, {{R(1, 3), How::Drop, 33}}},
    {22, {R(1, 3)}, {{W(4), How::Opens}}},
    {23, {}, {}},  // never offered, never used
    {24, {R(1, 4)}, {{W(5), How::Opens}}},
    {25, {R(4, 6)}, {{R(3, 2), How::Drop, 38}}},
    {26, {R(4, 10)}, {{W(7), How::Opens}}},
    {27, {R(2, 2)}, {{R(3, 7), How::Drop, 41}}},
    {28, {R(3, 7)}, {{W(8), How::Opens}}},
    {29, {Picture(2)}, {{W(6), How::Opens}}},
    {30, {W(6)}, {{W(7), How::Drop, 43}}},
    {31, {W(7)}, {{W(8), How::Drop, 44}}},
    {32, {R(2, 5)}, {{R(3, 6), How::Drop, 46}}},
    {33, {R(3, 6)}, {{R(4, 9), How::Drop, 47}}},
    {34, {R(4, 9)}, {{R(1, 2), How::Drop, 48}}},
    {35, {R(1, 2)}, {{R(2, 1), How::Drop, 52}}},
};

// ---- the flag index: the one place that sets each flag; flags 6, 27, 28, 36, 55 are unused ----
const std::map<int, Act> kFlags = {
    {1, {R(2, 6), How::Drop}},         {2, {R(3, 3), How::Solve}},         {3, {R(4, 4), How::Drop}},
    {4, {R(4, 4), How::Reuse}},        {5, {R(4, 1), How::Drop}},          {7, {R(3, 4), How::Drop}},
    {8, {R(4, 3), How::Drop}},         {9, {R(1, 1), How::Drop}},          {10, {R(4, 2), How::Tap}},
    {11, {R(4, 2), How::OnceAutoExit}}, {12, {R(4, 2), How::OnceUnlock}},  {13, {R(4, 5), How::Tap}},
    {14, {R(1, 5), How::Solve}},       {15, {W(1), How::Drop}},            {16, {W(1), How::Drop}},
    {17, {W(2), How::Reuse}},          {18, {R(4, 4), How::OnceRetire}},   {19, {W(2), How::OnceRetire}},
    {20, {R(4, 8), How::Drop}},        {21, {W(3), How::Drop}},            {22, {W(3), How::Drop}},
    {23, {W(3), How::Reuse}},          {24, {W(3), How::Drop}},            {25, {W(3), How::Drop}},
    {26, {W(3), How::OnceRetire}},     {29, {R(4, 7), How::Solve}},        {30, {R(4, 7), How::Drop}},
    {31, {R(2, 4), How::Drop}},        {32, {R(1, 3), How::Solve}},        {33, {R(1, 3), How::Drop}},
    {34, {W(4), How::Tap}},            {35, {R(4, 6), How::Solve}},        {37, {W(5), How::Tap}},
    {38, {R(3, 2), How::Drop}},        {39, {R(4, 10), How::Solve}},       {40, {R(2, 2), How::Tap}},
    {41, {R(3, 7), How::Drop}},        {42, {W(6), How::Tap}},             {43, {W(7), How::Drop}},
    {44, {W(8), How::Drop}},           {45, {R(2, 5), How::Solve}},        {46, {R(3, 6), How::Drop}},
    {47, {R(4, 9), How::Drop}},        {48, {R(1, 2), How::Drop}},         {49, {R(3, 1), How::UseFlag}},
    {50, {R(3, 1), How::UseFlag}},     {51, {R(3, 1), How::DoubleUse}},    {52, {R(2, 1), How::Drop}},
    {53, {R(2, 1), How::OnceAutoExit}}, {54, {R(2, 1), How::Door}},
};

TEST(Level3IndexTest, EveryItemIsOfferedAndUsedWhereTheItemIndexSaysAndItem23Nowhere) {
  expectItemIndex(LevelIndex(level3::kRows, Level3::kTables()), kItems, Level3::kTables().items);
}

TEST(Level3IndexTest, EveryStepFlagIsSetByThePlaceTheFlagIndexNamesAndTheUnusedOnesByNothing) {
  expectFlagIndex(LevelIndex(level3::kRows, Level3::kTables()), kFlags, Level3::kTables().steps);
  const ExitDoor& door = level3::kExitDoor;
  EXPECT_EQ(door.startFlag.n, level3::roomRows(door.room)[static_cast<size_t>(door.hotspot - 1)].clip.autoExitOnce.n)
      << "the door's start flag is the once-flag of the exit key's auto exit";
}

TEST(Level3IndexTest, Room4M5IsTheOneLockedHotspotAndRoom4M2sRoomViewUnlocksIt) {
  const LevelIndex f(level3::kRows, Level3::kTables());
  EXPECT_EQ(f.locked, std::set<Place>{R(4, 5)});
  EXPECT_EQ(f.unlocks, (std::map<Place, std::set<Place>>{{R(4, 5), {RoomView(4, 2)}}}));
}

TEST(Level3IndexTest, EveryPuzzleSitsOnAHotspotWhoseRowHasItsPuzzleStepWithTheSameSolveFlag) {
  const auto rows = puzzleSteps(level3::kRows);
  EXPECT_EQ(rows.size(), 7u);
  EXPECT_EQ(puzzleSites(makeLevel3Puzzles()), rows);
}

// A hotspot is complete once the items it gives are taken; the few that give nothing are
// complete with the step flag the level names for each (a clue hotspot's: the solve flag of the
// puzzle its clue gate feeds).
TEST(Level3IndexTest, EachCompletionRowIsTheRewardsTakenOrTheStepTheLevelNames) {
  const std::map<Place, int> kGivesNothing = {{R(2, 1), 52}, {R(2, 6), 2}, {R(3, 2), 39}, {R(4, 2), 10}, {R(4, 5), 14}};
  const LevelTables& t = Level3::kTables();
  for (int j = 1; j <= t.roomCount(); ++j) {
    const RoomTable& room = *t.room(j);
    EXPECT_EQ(room.hotspots, room.zoomable) << "room " << j << " has no in-room object";
    EXPECT_EQ(static_cast<int>(level3::roomRows(j).size()), room.hotspots);
    for (const HotspotRow& row : level3::roomRows(j)) {
      std::vector<FlagRef> want;
      for (Item id : row.clip.rewards) want.push_back(take(id.id));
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
