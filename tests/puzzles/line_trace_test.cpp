// The line trace on the puzzle level's m2: buttons c1..c8, markers m1..m3, the lines 1-4-5,
// 2-7-3 and 6-7-8 in either direction, clue gate 3, solve flag 4.
#include "tests/puzzles/puzzle_test.h"

namespace escape::testing {
namespace {

class LineTraceTest : public PuzzleTest {
 protected:
  // The markers m1..m3 on these frames (1 empty, 2 accepted, 3 failed).
  void expectMarkers(int m1, int m2, int m3) {
    play({expectFrame(S(2, "m1"), m1), expectFrame(S(2, "m2"), m2), expectFrame(S(2, "m3"), m3)});
  }
};

TEST_F(LineTraceTest, BeforeItsGateTheBoardTakesNoTapAndOnceItIsSetTheNextEntryArmsIt) {
  openPuzzle(2);
  play(expectHand(S(2, "c1"), 0));
  taps(2, {"c1", "c4", "c5"});
  expectMarkers(1, 1, 1);
  play({"expect level TRACE_OrderCount 0", "expect level TRACE_FirstClip null"});
  set({3});
  play(tap(L("DownBtn")));
  openPuzzle(2);
  play({expectHand(S(2, "c1"), 1), expectValue(S(2, "c1"), "Pid", 1), expectValue(S(2, "c8"), "Pid", 8)});
}

TEST_F(LineTraceTest, AFailedTraceShowsTheAcceptedMarkersAsFailedThenStartsOverAndThreeLinesSolve) {
  set({3});
  openPuzzle(2);
  taps(2, {"c1", "c4", "c5"});
  expectMarkers(2, 1, 1);
  taps(2, {"c8", "c7"});
  play({expectLevel("TRACE_FirstClip", S(2, "c8")), expectLevel("TRACE_OrderClip", S(2, "c7"))});
  taps(2, {"c6"});
  expectMarkers(2, 2, 1);
  play({"expect level TRACE_OrderCount 2", "expect level TRACE_FirstClip null"});

  taps(2, {"c4", "c4", "c4"});  // one button three times is no line
  play({"expect input locked", "wait 299"});
  expectMarkers(2, 2, 1);
  play({"wait 1", "expect input locked", "expect level TRACE_OrderCount 0"});
  expectMarkers(3, 3, 1);
  play({"wait 499", "expect input locked"});
  expectMarkers(3, 3, 1);
  play({"wait 1", "expect input unlocked", expectHand(S(2, "c4"), 1)});
  expectMarkers(1, 1, 1);

  // Any three accepted traces solve, the same line three times too.
  for (int n = 0; n < 3; ++n) taps(2, {"c5", "c4", "c1"});
  expectMarkers(2, 2, 2);
  play({
      expectHand(S(2, "c1"), 0),
      "expect input unlocked",
      "wait 499",
      expectLabel(S(2), "a2"),
      "wait 1",
      expectLabel(S(2), "a3"),
      "frames 3",
      expectLabel(S(2), "a4"),
  });
  EXPECT_EQ(flag(4), 1);
}

// Down within the 500 ms after the third trace sends the step clip back to its opener, and the
// delayed play still runs it on from frame 3; once the zoom view is closed there is no step clip,
// and only the unlock happens.
struct LeaveAfterSolve {
  int downs;
  int solved;
};
void PrintTo(const LeaveAfterSolve& l, std::ostream* os) { *os << l.downs << " Down"; }
class LineTraceLeaveTest : public LineTraceTest, public ::testing::WithParamInterface<LeaveAfterSolve> {};

TEST_P(LineTraceLeaveTest, TheDelayedSolveFindsTheStepClipTheHotspotShowsThen) {
  set({3});
  openPuzzle(2);
  taps(2, {"c1", "c4", "c5", "c2", "c7", "c3", "c6", "c7", "c8"});
  for (int d = 0; d < GetParam().downs; ++d) play(tap(L("DownBtn")));
  play({"wait 500", "frames 3", "expect input unlocked"});
  EXPECT_EQ(flag(4), GetParam().solved);
}

INSTANTIATE_TEST_SUITE_P(Downs, LineTraceLeaveTest, ::testing::Values(LeaveAfterSolve{1, 1}, LeaveAfterSolve{2, 0}));

}  // namespace
}  // namespace escape::testing
