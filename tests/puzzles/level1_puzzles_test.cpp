// Level 1's puzzles in the real game, played as a player plays them: the hotspot, its opener,
// the puzzle's controls, with the clue gates and clue items seeded in the level object.
#include "tests/level1/level1_test.h"

namespace escape::testing {
namespace {

class Level1PuzzleTest : public Level1Test {
 protected:
  // Opens the puzzle of room j hotspot i, through its opener where it has one.
  void openPuzzle(int room, int i, bool opener = true) {
    if (room != 1) enterRoom(room);
    open(room, i);
    if (opener) play(tap(steps(room, i) + "/clickmc"));
  }
  // With times 0 nothing is tapped, which a wheel whose answer is face 1 relies on.
  void tapControl(int room, int i, const std::string& control, int times = 1) {
    for (int n = 0; n < times; ++n) play(tap(steps(room, i) + "/" + control));
  }
  // The step clip comes to rest with its reward offered and the solve flag set.
  void expectRest(int room, int i, const std::string& rest, int solveFlag, int reward) {
    // The wait for the rest label comes first, since the reward and the unlocked input are due
    // only once the clip has played to its end.
    play({
        untilLabel(steps(room, i), rest, 2000),
        "expect input unlocked",
        expectVisible(steps(room, i) + "/obj" + std::to_string(reward) + "_0", 1),
        expectFlag(solveFlag, 1),
    });
  }
};

// ---- digit wheels ----

struct Lock {
  int room, hotspot;
  // Entry k - 1 is the face that wheel ck must show, counted from 1.
  std::vector<int> answer;
  // Each wheel has this many faces. A clueItem of 0 means that the lock takes no item.
  int faces, gate, solveFlag, clueItem, reward;
};
// GoogleTest finds this by the parameter's type, so it has to stay in the namespace of Lock.
void PrintTo(const Lock& l, std::ostream* os) { *os << "room " << l.room << " m" << l.hotspot; }

class Level1LockTest : public Level1PuzzleTest, public ::testing::WithParamInterface<Lock> {
 protected:
  static std::string wheel(int k) { return "c" + std::to_string(k); }
};

TEST_P(Level1LockTest, TheAnswerOpensOnlyWithTheGateAndAGateSetOnScreenCountsFromTheNextTap) {
  const Lock& l = GetParam();
  if (l.clueItem) give({l.clueItem});
  openPuzzle(l.room, l.hotspot);
  const int wheels = static_cast<int>(l.answer.size());
  // Wheels start on face 1, so face a takes a - 1 taps: room 1's answer 3, 7 is two taps on c1 and
  // six on c2.
  for (int k = 1; k <= wheels; ++k) tapControl(l.room, l.hotspot, wheel(k), l.answer[static_cast<size_t>(k - 1)] - 1);
  // A solve would play on after 300 ms, so still resting on "a2" after 400 shows that none was
  // started.
  play({"wait 400", expectLabel(steps(l.room, l.hotspot), "a2"), "expect input unlocked"});
  EXPECT_EQ(level()->HIT_ARR[l.solveFlag], 0);
  // A lock without a clue item asks about item 0 here, which must come back as not held.
  EXPECT_EQ(held(l.clueItem), l.clueItem != 0);

  // The wheels already show the answer at this point, yet setting the gate opens nothing by
  // itself, as the tests below need a tap for it.
  setFlags({l.gate});
  // The last wheel turned through all its faces: only the tap that brings it back opens the lock.
  tapControl(l.room, l.hotspot, wheel(wheels), l.faces - 1);
  // The last wheel is now one face short: in room 1, seven taps take c2 from 7 past 8 and 1 to 6.
  // The next tap restores 7 and completes the answer.
  play("expect input unlocked");
  tapControl(l.room, l.hotspot, wheel(wheels));
  play({
      "expect input locked",
      expectHand(steps(l.room, l.hotspot) + "/c1", 0),
      "wait 299",
      expectLabel(steps(l.room, l.hotspot), "a2"),
  });
  EXPECT_FALSE(held(l.clueItem));
  expectRest(l.room, l.hotspot, "a4", l.solveFlag, l.reward);
}

// After the answer come faces, gate, solve flag, clue item and reward: room 2 m3 has 4 faces, gate
// 51, flag 52, takes item 36 and offers 37.
INSTANTIATE_TEST_SUITE_P(Locks, Level1LockTest,
                         ::testing::Values(Lock{1, 1, {3, 7}, 8, 39, 40, 0, 31}, Lock{2, 3, {4, 1, 3, 4}, 4, 51, 52, 36, 37},
                                           Lock{3, 9, {1, 3, 2}, 3, 49, 50, 0, 36}, Lock{4, 4, {1, 3, 5, 4}, 5, 13, 14, 0, 13}));

// The first element belongs to no wheel, so that wheel ck's face sits at index k: 3 is for c1 and
// 7 for c2. The values have to agree with the answers in the Locks list.
TEST_F(Level1PuzzleTest, TheLocksAnswersAreLevelFields) {
  play({"expect level Z_1_CLIP1_FIN_ARR [\"\",3,7]", "expect level Z_4_CLIP4_FIN_ARR [\"\",1,3,5,4]"});
}

// ---- click orders ----

struct Order {
  int room, hotspot;
  std::vector<int> answer;
  // All of these must be set for a press to count as right.
  std::vector<int> gates;
  int solveFlag, clueItem, reward;
  bool opener;
  // The prefix starts the names of the level's two counters for this puzzle; rest is the label on
  // which the solved clip stops.
  std::string prefix, rest;
};
void PrintTo(const Order& o, std::ostream* os) { *os << "room " << o.room << " m" << o.hotspot; }

class Level1OrderTest : public Level1PuzzleTest, public ::testing::WithParamInterface<Order> {
 protected:
  void pressOrder(const Order& o) {
    // The wait lets a button's glow end before the next press, which matters where the order
    // repeats a button, as 2, 2, 1, 1 does.
    for (int b : o.answer) play({tap(steps(o.room, o.hotspot) + "/c" + std::to_string(b)), "wait 300"});
  }
};

TEST_P(Level1OrderTest, TheOrderBeforeTheGateSpoilsTheAttemptUntilThePuzzleIsEnteredAgain) {
  const Order& o = GetParam();
  if (o.clueItem) give({o.clueItem});
  openPuzzle(o.room, o.hotspot, o.opener);
  pressOrder(o);
  for (int g : o.gates) level()->HIT_ARR[g] = 1;  // as the clue's close-up window over the buttons would
  pressOrder(o);  // right presses, but past the spoilt attempt's end
  // Presses are counted even when they are not right: room 4 m5, with four buttons in its order,
  // stands at 8 clicks and 0 right ones.
  play({expectLevel(o.prefix + "_CLICK_COUNT", 2 * o.answer.size()), expectLevel(o.prefix + "_ORDER_COUNT", 0)});
  EXPECT_EQ(level()->HIT_ARR[o.solveFlag], 0);
  EXPECT_EQ(held(o.clueItem), o.clueItem != 0);

  down();
  // Down leads back to the opener where there is one, and otherwise closes the zoom view, so the
  // hotspot itself has to be opened again.
  if (o.opener) {
    play(tap(steps(o.room, o.hotspot) + "/clickmc"));
  } else {
    open(o.room, o.hotspot);
  }
  play(expectLevel(o.prefix + "_CLICK_COUNT", 0));
  for (size_t p = 0; p < o.answer.size(); ++p) {
    play(tap(steps(o.room, o.hotspot) + "/c" + std::to_string(o.answer[p])));
    // No wait follows the last press, so the checks below see the moment of the solve, before the
    // clip plays on.
    if (p + 1 < o.answer.size()) play("wait 300");
  }
  EXPECT_EQ(level()->HIT_ARR[o.solveFlag], 1);
  play({"expect input locked", expectLevel(o.prefix + "_ORDER_COUNT", o.answer.size())});
  EXPECT_FALSE(held(o.clueItem));
  expectRest(o.room, o.hotspot, o.rest, o.solveFlag, o.reward);
}

INSTANTIATE_TEST_SUITE_P(Orders, Level1OrderTest,
                         ::testing::Values(Order{4, 5, {2, 2, 1, 1}, {57}, 58, 40, 41, false, "Z5", "a3"},
                                           Order{5, 2, {1, 3}, {53}, 54, 0, 38, true, "Z2", "a4"},
                                           Order{5, 4, {2, 9, 4}, {16, 17}, 18, 14, 15, true, "Z4", "a4"},
                                           Order{5, 6, {1, 3, 6, 8, 9, 11}, {44}, 45, 0, 32, true, "Z6", "a4"}));

// ---- the line trace of room 3 m5 ----

TEST_F(Level1PuzzleTest, TheBoardFailsANonLineAndIsSolvedByThreeLines) {
  setFlags({2});
  openPuzzle(3, 5);
  const std::string s = steps(3, 5);
  for (const char* b : {"c1", "c4", "c5", "c4", "c4", "c4"}) play(tap(s + "/" + b));
  play({
      "wait 300",
      expectFrame(s + "/m1", 3),
      "expect level Z_5_CLIP3_OrderCount 0",
      "wait 500",
      expectFrame(s + "/m1", 1),
      "expect input unlocked",
  });
  // The failure put the count back to 0, so the whole board is traced anew, including the c1, c4,
  // c5 that began the first try.
  for (const char* b : {"c1", "c4", "c5", "c8", "c7", "c6", "c3", "c7", "c2"}) play(tap(s + "/" + b));
  play({expectFrame(s + "/m3", 2), "expect level Z_5_CLIP3_OrderCount 3", "wait 500"});
  expectRest(3, 5, "a4", 62, 3);
}

// ---- the tile swap of room 4 m7 ----

struct Swap {
  const char* what;
  bool gate;
};
void PrintTo(const Swap& s, std::ostream* os) { *os << s.what; }
class Level1SwapTest : public Level1PuzzleTest, public ::testing::WithParamInterface<Swap> {};

// Tiles 1, 2, 3 start on frames 1, 2, 3. The first swap makes them 2, 1, 3 and the second 3, 1, 2,
// which is the goal. Each wait of 400 lets the slides end before frames are read or another tile
// is picked.
TEST_P(Level1SwapTest, SwappingTiles1And2Then1And3ShowsTheGoalAndSolvesOnlyWithTheGate) {
  if (GetParam().gate) setFlags({27});
  openPuzzle(4, 7);
  const std::string s = steps(4, 7);
  play({
      tap(s + "/m1"),
      "expect level Z_7_CLIP4_GlowCount 1",
      tap(s + "/m2"),
      "wait 400",
      expectFrame(s + "/m1", 2),
      expectFrame(s + "/m2", 1),
      tap(s + "/m1"),
      tap(s + "/m3"),
      "wait 400",
  });
  if (GetParam().gate) {
    expectRest(4, 7, "a4", 28, 25);
  } else {
    // The goal is on show, but without flag 27 the clip stays on the puzzle label with its tiles
    // still armed.
    play({
        expectLabel(s, "a2"),
        expectFrame(s + "/m1", 3),
        expectFrame(s + "/m2", 1),
        expectFrame(s + "/m3", 2),
        expectHand(s + "/m1", 1),
        "expect level HIT_ARR[28] 0",
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Gates, Level1SwapTest, ::testing::Values(Swap{"GateSet", true}, Swap{"GateUnset", false}),
                         [](const ::testing::TestParamInfo<Swap>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace escape::testing
