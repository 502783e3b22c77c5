// The tile swap on the puzzle level's m5 (behind a plain opener): tiles m1..m3 at x 150, 260,
// 370, start faces 1, 2, 3, goal faces 3, 1, 2; tile 1's partner is tile 2 only, tile 2's are
// 1 and 3, tile 3's are 1 and 2; clue gate 10, solve flag 11 set by the goal test.
#include "tests/puzzles/puzzle_test.h"

namespace escape::testing {
namespace {

class TileSwapTest : public PuzzleTest {
 protected:
  rt::ClipRef tile(int k) { return session().runtime().stage.find(S(5, "m" + std::to_string(k))); }
  void expectFaces(int f1, int f2, int f3) {
    EXPECT_EQ(tile(1).frame(), f1);
    EXPECT_EQ(tile(2).frame(), f2);
    EXPECT_EQ(tile(3).frame(), f3);
  }
  void swap(int first, int second) {
    play({tap(S(5, "m" + std::to_string(first))), tap(S(5, "m" + std::to_string(second))), "wait 400"});
  }
};

TEST_F(TileSwapTest, APartnerPickSlidesBothTilesAndOnlyBothSlideEndsExchangeTheirFacesOnce) {
  openPuzzle(5);
  expectFaces(1, 2, 3);
  play({tap(S(5, "m1")), expectGlow(S(5, "m1"), 1), "expect level SWAP_GlowCount 1", "expect input unlocked"});
  play({tap(S(5, "m2")), expectGlow(S(5, "m2"), 1), "expect input locked", "expect level SWAP_GlowCount 2"});
  play("wait 200");
  EXPECT_GT(tile(1).x(), 150);
  EXPECT_LT(tile(2).x(), 260);
  expectFaces(1, 2, 3);
  play("wait 199");
  expectFaces(1, 2, 3);
  play({
      "wait 1",
      "expect input unlocked",
      expectGlow(S(5, "m1"), 0),
      expectGlow(S(5, "m2"), 0),
      "expect level SWAP_temp null",
      "expect level SWAP_secondclip null",
      "expect level SWAP_correctCount 0",
  });
  EXPECT_EQ(tile(1).x(), 150);
  EXPECT_EQ(tile(2).x(), 260);
  expectFaces(2, 1, 3);
}

TEST_F(TileSwapTest, APickOutsideTheFirstPicksListOrTheFirstPickAgainIsDroppedAfter50Ms) {
  openPuzzle(5);
  for (const char* second : {"m3", "m1"}) {  // 3 is not in tile 1's list; 1 is the first pick itself
    SCOPED_TRACE(second);
    play({
        tap(S(5, "m1")),
        tap(S(5, second)),
        "expect input locked",
        expectGlow(S(5, "m3"), 0),
        "wait 49",
        expectGlow(S(5, "m1"), 1),
        "wait 1",
        expectGlow(S(5, "m1"), 0),
        "expect input unlocked",
        "expect level SWAP_temp null",
    });
    expectFaces(1, 2, 3);
  }
  // Tile 1 is in tile 3's list: only the first pick's list counts.
  swap(3, 1);
  expectFaces(3, 2, 1);
}

struct Goal {
  const char* what;
  bool gate;
};
void PrintTo(const Goal& g, std::ostream* os) { *os << g.what; }
class TileSwapGoalTest : public TileSwapTest, public ::testing::WithParamInterface<Goal> {};

TEST_P(TileSwapGoalTest, TheGoalFacesSolveAtOnceOnlyWithTheGateSet) {
  if (GetParam().gate) set({10});
  openPuzzle(5);
  swap(3, 1);
  EXPECT_EQ(flag(11), 0);
  swap(2, 3);
  if (GetParam().gate) {
    // The goal test set the flag and played on at once: the tiles are gone with the label.
    EXPECT_EQ(flag(11), 1);
    play({expectLabel(S(5), "a3"), "expect input locked", "frames 3", expectLabel(S(5), "a4")});
  } else {
    expectFaces(3, 1, 2);
    EXPECT_EQ(flag(11), 0);
    play({"frames 3", expectLabel(S(5), "a2"), expectHand(S(5, "m1"), 1), "expect input unlocked"});
    // The plain opener leaves no inner zoom: Down closes the zoom view, and the next visit
    // deals the start faces again.
    set({10});
    play({tap(L("DownBtn")), "frames 1"});
    openPuzzle(5);
    expectFaces(1, 2, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Gates, TileSwapGoalTest, ::testing::Values(Goal{"GateSet", true}, Goal{"GateUnset", false}),
                         [](const ::testing::TestParamInfo<Goal>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace escape::testing
