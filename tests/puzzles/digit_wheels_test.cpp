// Digit wheels on the puzzle level's m1: wheels c1, c2 of 3 faces, answer 2, 3, clue gate 1,
// solve flag 2, clue item 1.
#include "tests/puzzles/puzzle_test.h"

namespace escape::testing {
namespace {

class DigitWheelsTest : public PuzzleTest {};

TEST_F(DigitWheelsTest, ATurnOntoTheLastFrameGoesOnToFaceOneAndOnlyTheTappedWheelTurns) {
  openPuzzle(1);
  for (int face : {2, 3, 1, 2}) {
    taps(1, {"c1"});
    play({expectFrame(S(1, "c1"), face), expectFrame(S(1, "c2"), 1)});
  }
}

TEST_F(DigitWheelsTest, TheRightSettingWithItsGateSolvesAtTheTapThatCompletesIt) {
  set({1});
  give({1});
  openPuzzle(1);
  taps(1, {"c1", "c2"});
  play({"expect input unlocked", expectHand(S(1, "c1"), 1)});
  taps(1, {"c2"});
  // At the solving tap: wheels disarmed, input locked, the clue item gone; the clip waits.
  play({"expect input locked", expectHand(S(1, "c1"), 0), expectHand(S(1, "c2"), 0)});
  EXPECT_FALSE(level()->held(1));
  play({
      "wait 299",
      expectLabel(S(1), "a2"),
      "wait 1",
      expectLabel(S(1), "a3"),
      "frames 3",
      expectLabel(S(1), "a4"),
      "expect input unlocked",
  });
  EXPECT_EQ(flag(2), 1);
}

TEST_F(DigitWheelsTest, ARightSettingBeforeTheGateIsWrongAndAGateSetMeanwhileCountsFromTheNextTap) {
  give({1});
  openPuzzle(1);
  taps(1, {"c1", "c2", "c2"});  // the answer, with the gate unset
  play({"wait 500", expectLabel(S(1), "a2"), expectHand(S(1, "c1"), 1), "expect input unlocked"});
  set({1});  // as a close-up window over the wheels would
  play({"wait 500", expectLabel(S(1), "a2")});
  taps(1, {"c1", "c1"});  // faces 3, 1: not the answer
  play("expect input unlocked");
  taps(1, {"c1"});  // back on face 2: every wheel right, and now the gate counts
  play("expect input locked");
  EXPECT_FALSE(level()->held(1));
  play({"wait 300", "frames 3", expectLabel(S(1), "a4")});
  EXPECT_EQ(flag(2), 1);
}

TEST_F(DigitWheelsTest, EveryEntryToThePuzzleLabelPutsTheWheelsBackOnFaceOne) {
  openPuzzle(1);
  taps(1, {"c1", "c2"});
  play({tap(L("DownBtn")), expectLabel(S(1), "a1"), "frames 1"});
  openPuzzle(1);
  play({expectFrame(S(1, "c1"), 1), expectFrame(S(1, "c2"), 1), expectHand(S(1, "c1"), 1)});
}

}  // namespace
}  // namespace escape::testing
