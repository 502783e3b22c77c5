// The click order with progress lamps on its one instance, level 3 room 4 m6 (the sequence
// panel, behind a plain opener): keys c1..c9 on the puzzle label "a2", 28 presses in five
// stretches with the lamps First..Fifth, clue gate 34, solve flag 35, clue item 22, then "a3"
// and the rest state "a4" with item 25.
#include "tests/level3/level3_test.h"

namespace escape::testing {
namespace {

const std::vector<int> kOrder = {1, 4, 7, 5, 3, 6, 9, 2, 5, 8, 1, 5, 9, 3, 5, 7, 1, 2, 3, 5, 8, 1, 2, 3, 5, 7, 8, 9};
const char* const kLamps[] = {"First", "Second", "Third", "Fourth", "Fifth"};

class LampClickOrderTest : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    give({22});
    enterRoom(4);
  }
  void openPanel() {
    open(4, 6);
    play(tap(steps(4, 6, "clickmc")));
    play({expectLabel(steps(4, 6), "a2"), "expect input unlocked", "expect level DOWN_CLIP null"});
  }
  static std::string key(int k) { return steps(4, 6, "c" + std::to_string(k)); }
  // Each press and the 300 ms that it holds input.
  void pressKeys(const std::vector<int>& keys) {
    for (int k : keys) play({tap(key(k)), "wait 300"});
  }
  std::vector<int> order(size_t from, size_t to) { return {kOrder.begin() + from, kOrder.begin() + to}; }
  // How many lamps are lit; only the first ones may be.
  int lit() {
    int n = 0;
    for (int k = 0; k < 5; ++k) {
      if (session().runtime().stage.find(steps(4, 6, kLamps[k])).frame() != 2) continue;
      if (n != k) ADD_FAILURE() << kLamps[k] << " is lit after an unlit lamp";
      n = k + 1;
    }
    return n;
  }
  void expectCounts(int presses, int right) {
    play({expectLevel("Z_6_CLIP4_CLICK_COUNT", presses), expectLevel("Z_6_CLIP4_ORDER_COUNT", right)});
  }
};

struct Attempt {
  const char* what;
  bool gate;
  size_t rightPresses;     // the answer's first presses
  std::vector<int> more;   // pressed after them
  int lampsAfterPress;     // right after the last press
  int lampsAfterDelay;     // 300 ms later
};
void PrintTo(const Attempt& a, std::ostream* os) { *os << a.what; }

class LampAttemptTest : public LampClickOrderTest, public ::testing::WithParamInterface<Attempt> {};

TEST_P(LampAttemptTest, LampsLightAtTheEndOfTheirStretchAndAWrongPressStartsTheOrderOver300MsLater) {
  const Attempt& a = GetParam();
  if (a.gate) setFlags({34});
  openPanel();
  std::vector<int> keys = order(0, a.rightPresses);
  keys.insert(keys.end(), a.more.begin(), a.more.end());
  pressKeys({keys.begin(), keys.end() - 1});
  play(tap(key(keys.back())));
  EXPECT_EQ(lit(), a.lampsAfterPress);
  play({"expect input locked", expectGlow(key(keys.back()), 1), expectLevel("Z_6_CLIP4_ORDER_CLIP", key(keys.back()))});
  play("wait 300");
  EXPECT_EQ(lit(), a.lampsAfterDelay);
  play({"expect input unlocked", expectGlow(key(keys.back()), 0), "expect level HIT_ARR[35] 0", expectHand(key(1), 1)});
  if (a.lampsAfterDelay == 0) expectCounts(0, 0);
  EXPECT_TRUE(held(22));
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, LampAttemptTest,
    ::testing::Values(Attempt{"TheWholeOrderBeforeTheGate", false, 28, {}, 0, 0},
                      Attempt{"SevenRightPressesLightFirst", true, 7, {}, 1, 1},
                      Attempt{"AWrongEighthPressLeavesFirstLitFor300Ms", true, 7, {9}, 1, 0},
                      Attempt{"ARepeatedKeyInTheWrongPlace", true, 1, {5}, 0, 0},
                      Attempt{"TwentySevenRightAndAWrongOneSolveNothing", true, 27, {1}, 4, 0},
                      Attempt{"SixteenRightLightThree", true, 16, {}, 3, 3}),
    [](const ::testing::TestParamInfo<Attempt>& info) { return std::string(info.param.what); });

TEST_F(LampClickOrderTest, APressHoldsInputFor300MsSoNoKeyNoDownAndNoPanelPressComeInBetween) {
  setFlags({34});
  openPanel();
  play({tap(key(1)), "wait 299", tapRefused(key(4)), tapRefused(at("DownBtn")), pressRefused(panelItem(22))});
  expectCounts(1, 1);
  play({"expect level GME_TOPCOUNT 6", expectFrame(panelItem(22), 1), expectGlow(key(1), 1), expectGlow(key(4), 0)});
  play({"wait 1", tap(key(4))});
  expectCounts(2, 2);
}

TEST_F(LampClickOrderTest, AGateSetOverThePanelByWindow4CountsFromThePressAfterTheReset) {
  openPanel();
  pressKeys({1, 4});
  expectCounts(0, 0);
  // Window 4 over the panel: its tap sets the gate.
  play({
      press(panelItem(22)),
      "frames 2",
      tap(content(4, "clickmc")),
      untilLabel(content(4), "a3"),
      tap(at("CloseBtn")),
  });
  EXPECT_EQ(flag(34), 1);
  pressKeys(order(0, 7));
  EXPECT_EQ(lit(), 1);
  expectCounts(7, 7);
}

TEST_F(LampClickOrderTest, The28thRightPressLightsFifthTakesItem22AndPlaysOn300MsLater) {
  setFlags({34});
  openPanel();
  pressKeys(order(0, 27));
  EXPECT_EQ(lit(), 4);
  play(tap(key(kOrder.back())));
  EXPECT_EQ(lit(), 5);
  EXPECT_FALSE(held(22));
  play({"expect level HIT_ARR[35] 1", "expect input locked", expectHand(key(1), 0), expectLabel(steps(4, 6), "a2")});
  play("wait 299");
  play(expectLabel(steps(4, 6), "a2"));
  play("wait 1");
  play({expectLabel(steps(4, 6), "a3"), "expect input locked"});
  play(untilLabel(steps(4, 6), "a4"));
  play({"expect input unlocked", expectHand(steps(4, 6, "obj25_0"), 1)});
  down();
  open(4, 6);
  play(expectLabel(steps(4, 6), "a4"));
}

TEST_F(LampClickOrderTest, LeavingWithLampsLitLosesTheAttemptAndTheNextVisitStartsFromNone) {
  setFlags({34});
  openPanel();
  pressKeys(order(0, 10));
  EXPECT_EQ(lit(), 2);
  down();
  play("expect level GME_TOPCOUNT 0");
  openPanel();
  EXPECT_EQ(lit(), 0);
  expectCounts(0, 0);
}

// A press's end and its order reset may come after the player has left (the exit dialog unlocks
// input) or after the level object has been dropped.
enum class Leave { ZoomView, Level };
class LampLeftBehindTest : public LampClickOrderTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(LampLeftBehindTest, TheEndOfAPressAndTheResetActOnNothingThatIsGone) {
  setFlags({34});
  openPanel();
  play(tap(key(2)));  // wrong: its end and the reset are both due in 300 ms
  if (GetParam() == Leave::ZoomView) {
    level()->DownBtn_fun();
    play({"wait 400", "frames 2"});
    play({"expect level GME_TOPCOUNT 0", "expect input unlocked", expectLabel(spot(4, 6), "a1")});
    openPanel();
    expectCounts(0, 0);
  } else {
    std::weak_ptr<LevelEngine> dropped = main().Obj3;
    level()->HOME_YES_FUN();
    play({"wait 400", "frames 2", "expect / label \"a4\""});
    EXPECT_TRUE(dropped.expired()) << "a delay still holds the level object";
  }
}

INSTANTIATE_TEST_SUITE_P(Left, LampLeftBehindTest, ::testing::Values(Leave::ZoomView, Leave::Level),
                         [](const auto& info) { return info.param == Leave::ZoomView ? "TheZoomView" : "TheLevel"; });

}  // namespace
}  // namespace escape::testing
