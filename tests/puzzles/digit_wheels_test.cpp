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
    play("expect " + S(1, "c1") + " frame " + std::to_string(face) + "\nexpect " + S(1, "c2") + " frame 1");
  }
}

TEST_F(DigitWheelsTest, TheRightSettingWithItsGateSolvesAtTheTapThatCompletesIt) {
  set({1});
  give({1});
  openPuzzle(1);
  taps(1, {"c1", "c2"});
  play("expect input unlocked\nexpect " + S(1, "c1") + " hand 1");
  taps(1, {"c2"});
  // At the solving tap: wheels disarmed, input locked, the clue item gone; the clip waits.
  play("expect input locked\nexpect " + S(1, "c1") + " hand 0\nexpect " + S(1, "c2") + " hand 0");
  EXPECT_FALSE(level()->held(1));
  play("wait 299\nexpect " + S(1) + " label \"a2\"\nwait 1\nexpect " + S(1) + " label \"a3\"\nframes 3\nexpect " + S(1) +
       " label \"a4\"\nexpect input unlocked");
  EXPECT_EQ(flag(2), 1);
}

TEST_F(DigitWheelsTest, ARightSettingBeforeTheGateIsWrongAndAGateSetMeanwhileCountsFromTheNextTap) {
  give({1});
  openPuzzle(1);
  taps(1, {"c1", "c2", "c2"});  // the answer, with the gate unset
  play("wait 500\nexpect " + S(1) + " label \"a2\"\nexpect " + S(1, "c1") + " hand 1\nexpect input unlocked");
  set({1});  // as a close-up window over the wheels would
  play("wait 500\nexpect " + S(1) + " label \"a2\"");
  taps(1, {"c1", "c1"});  // faces 3, 1: not the answer
  play("expect input unlocked");
  taps(1, {"c1"});  // back on face 2: every wheel right, and now the gate counts
  play("expect input locked");
  EXPECT_FALSE(level()->held(1));
  play("wait 300\nframes 3\nexpect " + S(1) + " label \"a4\"");
  EXPECT_EQ(flag(2), 1);
}

TEST_F(DigitWheelsTest, EveryEntryToThePuzzleLabelPutsTheWheelsBackOnFaceOne) {
  openPuzzle(1);
  taps(1, {"c1", "c2"});
  play("tap " + L("DownBtn") + "\nexpect " + S(1) + " label \"a1\"\nframes 1");
  openPuzzle(1);
  play("expect " + S(1, "c1") + " frame 1\nexpect " + S(1, "c2") + " frame 1\nexpect " + S(1, "c1") + " hand 1");
}

}  // namespace
}  // namespace escape::testing
