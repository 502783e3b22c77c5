// Level 2's instances of the conventions around its puzzles: every lock refuses its answer
// until each of its clue gates is set; close-up window 3 runs two tap steps of its own and a
// drop; the exit door opens at the next run of room 2's entry routine after m13's auto exit.
#include "tests/level2/level2_test.h"

namespace escape::testing {
namespace {

// A puzzle behind an inner zoom, entered from face 1 (or no press) with the taps of its answer.
struct Lock {
  const char* name;
  int room, hotspot;
  std::vector<int> presses;  // wheel turns (a wheel k listed f - 1 times for face f) or buttons pressed
  std::vector<int> gates;
  int solveFlag;
  const char* rest;
};
void PrintTo(const Lock& l, std::ostream* out) { *out << l.name; }

std::vector<int> turns(std::initializer_list<int> faces) {
  std::vector<int> t;
  int wheel = 0;
  for (int face : faces) {
    ++wheel;
    for (int k = 1; k < face; ++k) t.push_back(wheel);
  }
  return t;
}

const Lock kLocks[] = {
    {"R1M4", 1, 4, turns({3, 6, 6}), {12, 14}, 15, "a4"},
    {"R1M5", 1, 5, turns({7, 3, 9}), {40}, 41, "a4"},
    {"R1M7", 1, 7, turns({3, 6, 1, 4, 2, 5}), {42}, 43, "a4"},
    {"R2M1", 2, 1, turns({3, 4, 4, 3}), {21}, 23, "a4"},
    {"R2M4", 2, 4, turns({3, 7, 1, 2}), {31}, 32, "a4"},
    {"R4M2", 4, 2, turns({5, 6, 7, 4}), {60}, 61, "a4"},
    {"R4M3", 4, 3, turns({2, 4, 5}), {1}, 2, "a4"},
    {"R4M1Buttons", 4, 1, {1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3}, {53}, 54, "a4"},
};

class LockGateTest : public Level2Test, public ::testing::WithParamInterface<Lock> {
 protected:
  void enterAnswer(const Lock& l) {
    play(tap(steps(l.room, l.hotspot, "clickmc")));
    for (int c : l.presses) play(tap(steps(l.room, l.hotspot, "c" + std::to_string(c))));
  }
};

TEST_P(LockGateTest, TheAnswerSolvesOnlyWithEveryClueGateSet) {
  const Lock& l = GetParam();
  enterRoom(l.room);
  open(l.room, l.hotspot);
  for (int missing : l.gates) {
    for (int g : l.gates) level()->HIT_ARR[g] = g == missing ? 0 : 1;
    enterAnswer(l);
    play({"wait 400", expectFlag(l.solveFlag, 0), expectLabel(steps(l.room, l.hotspot), "a2")});
    down();  // back to the opener; the next entry starts afresh
  }
  for (int g : l.gates) level()->HIT_ARR[g] = 1;
  enterAnswer(l);
  play({untilLabel(steps(l.room, l.hotspot), l.rest, 2000), expectFlag(l.solveFlag, 1), "expect input unlocked"});
}

INSTANTIATE_TEST_SUITE_P(Level2, LockGateTest, ::testing::ValuesIn(kLocks),
                         [](const ::testing::TestParamInfo<Lock>& info) { return std::string(info.param.name); });

using CloseUpTest = Level2Test;

TEST_F(CloseUpTest, Window3RunsTwoTapStepsAroundTheDropOfItem20AndResumesWhereItWasLeft) {
  give({20, 15});
  const std::string c = content(3);
  play({
      press(panelItem(15)),
      "frames 2",
      expectLabel(c, "a1"),
      tap(c + "/clickmc"),
      "expect level HIT_ARR[29] 1",
      untilLabel(c, "a3"),
      "expect input unlocked",
      tap(at("CloseBtn")),
      press(panelItem(15)),
      "frames 2",
      expectLabel(c, "a3"),
      expectHand(c + "/hitMc", 1),
  });
  use(20, c);
  play({
      untilLabel(c, "a5"),
      "expect level HIT_ARR[30] 1",
      expectHand(c + "/clickmc", 1),
      tap(c + "/clickmc"),
      "expect level HIT_ARR[31] 1",
      untilLabel(c, "a7"),
      tap(at("CloseBtn")),
      press(panelItem(15)),
      "frames 2",
      expectLabel(c, "a7"),
      "expect input unlocked",
  });
  EXPECT_TRUE(held(15)) << "a clue item stays until the lock that it feeds is solved";
}

using ExitDoorTest = Level2Test;

TEST_F(ExitDoorTest, DownBeforeM13sAutoExitLeavesTheDoorShutUntilTheNextRunOfTheRoomEntry) {
  give({37});
  setFlags({62, 63, 64});
  enterRoom(2);
  open(2, 13);
  for (int b : {2, 3, 8, 11}) play(tap(steps(2, 13, "c" + std::to_string(b))));
  play(untilLabel(steps(2, 13), "a7"));
  down();
  play({
      "wait 300",
      "frames 2",
      "expect level HIT_ARR[66] 1",
      "expect level HIT_ARR[67] 0",
      expectLabel(spot(2, 14), "a1"),
      "expect input unlocked",
  });
  open(2, 5);
  down();
  play({
      "expect level HIT_ARR[67] 1",
      "expect input locked",
      "expect flag LevelCompletbg 1",
      untilLabel(levelPath(2), "FinalPage", 10000),
      "expect flag GAME_LEVEL2_END 1",
  });
}

}  // namespace
}  // namespace escape::testing
