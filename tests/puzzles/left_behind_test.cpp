// Every delay and slide that a puzzle starts may end after the player has left its zoom view
// (the exit dialog unlocks input, so even a locked puzzle can be left) or after the level
// object has been dropped: it then acts on nothing that is gone.
#include "tests/puzzles/puzzle_test.h"

namespace escape::testing {
namespace {

struct Pending {
  const char* what;
  int hotspot;
  std::vector<int> gates;
  std::vector<const char*> taps;  // on the step clip's children
  int solveFlag, solvedAfterLeaving;
};
void PrintTo(const Pending& p, std::ostream* os) { *os << p.what; }

const Pending kPending[] = {
    {"WheelsSolveDelay", 1, {1}, {"c1", "c2", "c2"}, 2, 0},
    {"FailedTrace", 2, {3}, {"c1", "c1", "c1"}, 4, 0},
    {"SolvedTrace", 2, {3}, {"c1", "c4", "c5", "c2", "c7", "c3", "c6", "c7", "c8"}, 4, 0},
    {"PressGlowAndSolveDelay", 3, {5, 6}, {"c3", "c1", "c3"}, 7, 1},
    {"FirstLabelPressGlowAndSolveDelay", 4, {8}, {"c2", "c1"}, 9, 1},
    {"DroppedTilePick", 5, {10}, {"m1", "m3"}, 11, 0},
    {"TileSlides", 5, {10}, {"m1", "m2"}, 11, 0},
};

enum class Leave { ZoomView, Level };

class LeftBehindTest : public PuzzleTest, public ::testing::WithParamInterface<std::tuple<Pending, Leave>> {};

TEST_P(LeftBehindTest, WhatEndsAfterThePlayerHasLeftActsOnNothingThatIsGone) {
  const auto& [p, leave] = GetParam();
  for (int g : p.gates) set({g});
  openPuzzle(p.hotspot);
  for (const char* t : p.taps) play(tap(S(p.hotspot, t)));
  if (leave == Leave::ZoomView) {
    while (level()->GME_CLIP.alive()) level()->DownBtn_fun();
    play({"wait 1000", "frames 2", expectFrame(levelPath() + "/Clip1/m" + std::to_string(p.hotspot), 1)});
    EXPECT_EQ(flag(p.solveFlag), p.solvedAfterLeaving);
  } else {
    std::weak_ptr<LevelEngine> dropped = main().Obj1;
    level()->HOME_YES_FUN();
    play({"wait 1000", "frames 2", "expect / label \"a4\""});
    EXPECT_TRUE(dropped.expired()) << "a delay or a slide still holds the level object";
  }
}

INSTANTIATE_TEST_SUITE_P(Pending, LeftBehindTest,
                         ::testing::Combine(::testing::ValuesIn(kPending), ::testing::Values(Leave::ZoomView, Leave::Level)),
                         [](const ::testing::TestParamInfo<std::tuple<Pending, Leave>>& info) {
                           return std::string(std::get<0>(info.param).what) +
                                  (std::get<1>(info.param) == Leave::ZoomView ? "AfterTheZoomView" : "AfterTheLevel");
                         });

}  // namespace
}  // namespace escape::testing
