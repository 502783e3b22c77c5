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
    play("expect " + steps(2, 13) + " label \"a5\"\nexpect input unlocked");
  }
  static std::string c(int k) { return steps(2, 13, "c" + std::to_string(k)); }
  void press(std::initializer_list<int> buttons) {
    for (int b : buttons) play("tap " + c(b));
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
    play("expect level Z_13_CLIP2_CLICK_COUNT " + std::to_string(n) + "\nexpect level Z_13_CLIP2_ORDER_COUNT " +
         std::to_string(n));
  }
};

TEST_F(LitClickOrderTest, BeforeTheClueGateEveryPressStartsOverSoNoButtonIsEverLitAndTheAnswerSolvesNothing) {
  openButtons();
  press({2, 3, 8, 11});
  EXPECT_EQ(lit(), std::vector<int>{});
  expectCounts(0);
  play("wait 400\nexpect level HIT_ARR[65] 0\nexpect level Z_13_CLIP2_ORDER_CLIP null\nexpect " + c(2) + " hand 1");
  EXPECT_TRUE(held(37));
}

TEST_F(LitClickOrderTest, RightPressesStayLitAndAWrongOneDarkensThemAllAndStartsTheOrderOverAtOnce) {
  setFlags({62});
  openButtons();
  press({2, 3});
  EXPECT_EQ(lit(), (std::vector<int>{2, 3}));
  expectCounts(2);
  play("expect level Z_13_CLIP2_ORDER_CLIP \"" + c(3) + "\"\nexpect " + c(3) + " glow 0\nexpect input unlocked");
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
  play("expect level HIT_ARR[65] 1\nexpect input locked\nexpect " + c(2) + " hand 0\nexpect level GAME_Arr []\nwait 299\n"
       "expect " + steps(2, 13) + " label \"a5\"\nwait 1\nexpect " + steps(2, 13) + " playing 1\nuntil " + steps(2, 13) +
       " label \"a7\" within 1000\nexpect input unlocked\nexpect level HIT_ARR[66] 0\nwait 300\n"
       "expect level HIT_ARR[66] 1\nexpect level GME_TOPCOUNT 0");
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
  play("expect " + steps(2, 13) + " label \"a7\"\nexpect " + c(1) + " exists 0\nexpect input unlocked\nwait 400\n"
       "expect level GME_TOPCOUNT 13");
}

TEST_F(LitClickOrderTest, ASolveDelayLeftBehindEndsOnNothingThatIsGone) {
  setFlags({62});
  openButtons();
  press({2, 3, 8, 11});
  while (level()->GME_CLIP.alive()) level()->DownBtn_fun();
  play("wait 400\nframes 2\nexpect " + spot(2, 13) + " frame 1\nexpect level HIT_ARR[65] 1");
  std::weak_ptr<LevelEngine> dropped = main().Obj2;
  level()->HOME_YES_FUN();
  play("wait 400\nframes 2\nexpect / label \"a4\"");
  EXPECT_TRUE(dropped.expired()) << "the solve delay still holds the level object";
}

}  // namespace
}  // namespace escape::testing
