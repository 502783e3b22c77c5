// Click orders on the puzzle level: m3 (behind an inner zoom, labels a1 opener, a2 puzzle, a4
// rest) buttons c1..c3, answer 3, 1, 3, clue gates 5 and 6, solve flag 7, clue item 2; m4 (on
// its step clip's first label a1, rest a3) buttons c1, c2, answer 2, 1, clue gate 8, solve flag 9.
#include "tests/puzzles/puzzle_test.h"

namespace escape::testing {
namespace {

class ClickOrderTest : public PuzzleTest {
 protected:
  static std::string prefix(int hotspot) { return hotspot == 3 ? "ZA" : "ZB"; }
  static int solveFlag(int hotspot) { return hotspot == 3 ? 7 : 9; }
  void expectCounts(int hotspot, int clicks, int right) {
    play({expectLevel(prefix(hotspot) + "_CLICK_COUNT", clicks), expectLevel(prefix(hotspot) + "_ORDER_COUNT", right)});
  }
  // Each press and its glow's 300 ms; "gates" sets the gates meanwhile, as a close-up window
  // over the buttons would.
  void press(int hotspot, const std::vector<std::string>& presses) {
    for (const std::string& p : presses) {
      if (p == "gates") {
        set({5, 6, 8});
      } else {
        play({tap(S(hotspot, p)), "wait 300"});
      }
    }
  }
};

struct Attempt {
  const char* what;
  int hotspot;
  std::vector<int> gates;            // set before the puzzle opens
  std::vector<std::string> presses;  // buttons, and "gates" where the gates are set on screen
  int clicks, right;                 // the counts afterwards
  bool solved;
};
void PrintTo(const Attempt& a, std::ostream* os) { *os << a.what; }

class ClickOrderAttemptTest : public ClickOrderTest, public ::testing::WithParamInterface<Attempt> {};

TEST_P(ClickOrderAttemptTest, EveryPressCountsAndOnlyAnAttemptOfRightPressesWithEveryGateSolves) {
  const Attempt& a = GetParam();
  for (int g : a.gates) set({g});
  openPuzzle(a.hotspot);
  press(a.hotspot, a.presses);
  expectCounts(a.hotspot, a.clicks, a.right);
  EXPECT_EQ(flag(solveFlag(a.hotspot)), a.solved ? 1 : 0);
  const char* shown = a.solved ? (a.hotspot == 3 ? "a4" : "a3") : (a.hotspot == 3 ? "a2" : "a1");
  play({"frames 3", expectLabel(S(a.hotspot), shown), expectPlaying(S(a.hotspot), 0)});
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, ClickOrderAttemptTest,
    ::testing::Values(Attempt{"TheOrder", 3, {5, 6}, {"c3", "c1", "c3"}, 3, 3, true},
                      Attempt{"OneOfTwoGates", 3, {5}, {"c3", "c1", "c3"}, 3, 0, false},
                      Attempt{"AWrongPressSpoilsTheRest", 3, {5, 6}, {"c3", "c3", "c1", "c3"}, 4, 1, false},
                      Attempt{"PressesPastTheEndNeverMatch", 3, {5, 6}, {"c3", "c1", "c1", "c3", "c1", "c3"}, 6, 2, false},
                      Attempt{"TheOrderBeforeTheGateThenAgain", 4, {}, {"c2", "c1", "gates", "c2", "c1"}, 4, 0, false},
                      Attempt{"AGateSetBeforeTheFirstPress", 4, {}, {"gates", "c2", "c1"}, 2, 2, true},
                      Attempt{"OnTheFirstLabel", 4, {8}, {"c2", "c1"}, 2, 2, true}),
    [](const ::testing::TestParamInfo<Attempt>& info) { return std::string(info.param.what); });

TEST_F(ClickOrderTest, TheSolvingPressDisarmsSetsTheFlagLocksAndTakesTheClueItemAtOnce) {
  set({5, 6});
  give({2});
  openPuzzle(3);
  play({tap(S(3, "c3")), tap(S(3, "c1")), tap(S(3, "c3"))});
  play({"expect input locked", expectHand(S(3, "c1"), 0), expectHand(S(3, "c3"), 0)});
  EXPECT_EQ(flag(7), 1);
  EXPECT_FALSE(level()->held(2));
  play({tapRefused(S(3, "c1")), "wait 299", expectPlaying(S(3), 0), "expect level ZA_CLICK_COUNT 3"});
  // The presses' clean-ups come first, then the play-on from the puzzle label into "a3".
  play({
      "wait 1",
      expectPlaying(S(3), 1),
      "frames 1",
      expectLabel(S(3), "a3"),
      "expect input locked",
      "frames 2",
      expectLabel(S(3), "a4"),
      "expect input unlocked",
  });
}

TEST_F(ClickOrderTest, TheFirstLabelsSolvePlaysOnFromTheAnimationLabelAtOnce) {
  set({8});
  openPuzzle(4);
  play({tap(S(4, "c2")), tap(S(4, "c1")), "wait 300", expectLabel(S(4), "a2"), "expect input locked"});
}

TEST_F(ClickOrderTest, EachPressGlowsForItsOwn300MsAndItsCleanUpUnlocksInput) {
  openPuzzle(3);
  play({tap(S(3, "c1")), "wait 100", tap(S(3, "c2")), expectGlow(S(3, "c1"), 1), expectGlow(S(3, "c2"), 1)});
  level()->DisabledFunc();  // a lock taken meanwhile, as a close-up window's animation takes it
  play({
      "wait 199",
      expectGlow(S(3, "c1"), 1),
      "expect input locked",
      "wait 1",
      expectGlow(S(3, "c1"), 0),
      expectGlow(S(3, "c2"), 1),
      "expect input unlocked",
      "wait 100",
      expectGlow(S(3, "c2"), 0),
  });
  // A button pressed twice loses its glow 300 ms after its first press.
  play({tap(S(3, "c3")), "wait 200", tap(S(3, "c3")), "wait 100", expectGlow(S(3, "c3"), 0)});
}

TEST_F(ClickOrderTest, ASpoiltAttemptEndsOnlyWhenThePuzzleLabelIsEnteredAgain) {
  for (int hotspot : {3, 4}) {
    SCOPED_TRACE(hotspot);
    set({5, 6, 8});
    openPuzzle(hotspot);
    const std::vector<std::string> order = hotspot == 3 ? std::vector<std::string>{"c3", "c1", "c3"}
                                                        : std::vector<std::string>{"c2", "c1"};
    press(hotspot, {"c1"});
    press(hotspot, order);
    EXPECT_EQ(flag(solveFlag(hotspot)), 0);
    // Behind an inner zoom Down goes back to the opener; on the first label it closes the zoom view.
    play({tap(L("DownBtn")), "frames 1"});
    openPuzzle(hotspot);
    expectCounts(hotspot, 0, 0);
    press(hotspot, order);
    EXPECT_EQ(flag(solveFlag(hotspot)), 1);
    play({"frames 3", tap(L("DownBtn")), "frames 1"});
  }
}

}  // namespace
}  // namespace escape::testing
