// The click order with lit buttons on its one instance, level 2 room 2 m13 (its tap step and
// drop already done): buttons c1..c12 on the puzzle label "a5", answer 2 3 8 11, clue gate 62,
// solve flag 65, clue item 37, then "a6" and the rest state "a7" with its auto exit.
#include "tests/level2/level2_test.h"

namespace escape::testing {
namespace {

class LitClickOrderTest : public Level2Test {
 protected:
  void SetUp() override {
    Level2Test::SetUp();
    give({37});
    setFlags({63, 64});
    enterRoom(2);
  }
  void openButtons() {
    open(2, 13);
    play({expectLabel(steps(2, 13), "a5"), "expect input unlocked"});
  }
  static std::string c(int k) { return steps(2, 13, "c" + std::to_string(k)); }
  void press(std::initializer_list<int> buttons) {
    for (int b : buttons) play(tap(c(b)));
  }
  // Which of the twelve buttons are lit.
  std::vector<int> lit() {
    std::vector<int> on;
    for (int k = 1; k <= 12; ++k) {
      if (session().runtime().stage.find(c(k)).frame() == 2) on.push_back(k);
    }
    return on;
  }
  void expectCounts(int n) {
    play({expectLevel("Z_13_CLIP2_CLICK_COUNT", n), expectLevel("Z_13_CLIP2_ORDER_COUNT", n)});
  }
};

TEST_F(LitClickOrderTest, BeforeTheClueGateEveryPressStartsOverSoNoButtonIsEverLitAndTheAnswerSolvesNothing) {
  openButtons();
  press({2, 3, 8, 11});
  EXPECT_EQ(lit(), std::vector<int>{});
  expectCounts(0);
  play({"wait 400", "expect level HIT_ARR[65] 0", "expect level Z_13_CLIP2_ORDER_CLIP null", expectHand(c(2), 1)});
  EXPECT_TRUE(held(37));
}

TEST_F(LitClickOrderTest, RightPressesStayLitAndAWrongOneDarkensThemAllAndStartsTheOrderOverAtOnce) {
  setFlags({62});
  openButtons();
  press({2, 3});
  EXPECT_EQ(lit(), (std::vector<int>{2, 3}));
  expectCounts(2);
  play({expectLevel("Z_13_CLIP2_ORDER_CLIP", c(3)), expectGlow(c(3), 0), "expect input unlocked"});
  press({4});
  EXPECT_EQ(lit(), std::vector<int>{});
  expectCounts(0);
  play("expect level Z_13_CLIP2_ORDER_CLIP null");
  // A lit button pressed again is wrong too (the answer has no repeats).
  press({2, 2});
  EXPECT_EQ(lit(), std::vector<int>{});
  press({2, 3, 8});
  EXPECT_EQ(lit(), (std::vector<int>{2, 3, 8}));
}

TEST_F(LitClickOrderTest, TheAnswerSolvesTakesItem37AndPlaysOnAfterTheSolveDelayIntoTheRestAndItsAutoExit) {
  setFlags({62});
  openButtons();
  press({5, 2, 3, 8, 11});  // a wrong first press costs nothing
  EXPECT_EQ(lit(), (std::vector<int>{2, 3, 8, 11}));
  EXPECT_FALSE(held(37));
  play({
      "expect level HIT_ARR[65] 1",
      "expect input locked",
      expectHand(c(2), 0),
      "expect level GAME_Arr []",
      "wait 299",
      expectLabel(steps(2, 13), "a5"),
      "wait 1",
      expectPlaying(steps(2, 13), 1),
      untilLabel(steps(2, 13), "a7"),
      "expect input unlocked",
      "expect level HIT_ARR[66] 0",
      "wait 300",
      "expect level HIT_ARR[66] 1",
      "expect level GME_TOPCOUNT 0",
  });
}

TEST_F(LitClickOrderTest, LeavingWithButtonsLitAndComingBackFindsThemDarkAndTheCountsAt0) {
  setFlags({62});
  openButtons();
  press({2, 3});
  down();
  openButtons();
  EXPECT_EQ(lit(), std::vector<int>{});
  expectCounts(0);
  press({2, 3, 8, 11});
  play("expect level HIT_ARR[65] 1");
}

TEST_F(LitClickOrderTest, ASolvedOrderGoesStraightToItsRestAndArmsNoButton) {
  setFlags({62, 65, 66});
  open(2, 13);
  play({
      expectLabel(steps(2, 13), "a7"),
      expectExists(c(1), 0),
      "expect input unlocked",
      "wait 400",
      "expect level GME_TOPCOUNT 13",
  });
}

TEST_F(LitClickOrderTest, ASolveDelayLeftBehindEndsOnNothingThatIsGone) {
  setFlags({62});
  openButtons();
  press({2, 3, 8, 11});
  while (level()->GME_CLIP.alive()) level()->DownBtn_fun();
  play({"wait 400", "frames 2", expectFrame(spot(2, 13), 1), "expect level HIT_ARR[65] 1"});
  std::weak_ptr<LevelEngine> dropped = main().Obj2;
  level()->HOME_YES_FUN();
  play({"wait 400", "frames 2", "expect / label \"a4\""});
  EXPECT_TRUE(dropped.expired()) << "the solve delay still holds the level object";
}

}  // namespace
}  // namespace escape::testing
