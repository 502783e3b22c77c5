// The tile swap without a clue gate, on level 3's two boards behind an inner zoom and an item
// drop: room 1 m3 (five tiles, item 21 {33}, solve flag 32, item 22) and room 4 m7 (six tiles,
// item 19 {30}, solve flag 29, item 20). Puzzle label "a4", animation label "a5", rest "a6".
#include "tests/level3/level3_test.h"

namespace escape::testing {
namespace {

struct Board {
  const char* what;
  int room, hotspot, tiles, item, dropFlag, solveFlag, reward;
  // The order inside a pair matters, because the first tile tapped must have the second among its
  // partners.
  std::vector<std::pair<int, int>> solution;  // the fewest swaps
  std::pair<int, int> notPartners;
};
// GoogleTest picks this up by argument lookup and prints the board's name for the parameter.
void PrintTo(const Board& b, std::ostream* os) { *os << b.what; }

// Played from the dealt faces, the first solution goes 2 1 3 4 5, then 2 1 4 3 5, 2 4 1 3 5 and 2
// 4 5 3 1. The second ends on 2 4 5 6 3 1.
const Board kBoards[] = {
    {"Room1M3", 1, 3, 5, 21, 33, 32, 22, {{1, 2}, {3, 4}, {2, 3}, {3, 5}}, {1, 4}},
    {"Room4M7", 4, 7, 6, 19, 30, 29, 20, {{1, 2}, {2, 4}, {3, 5}, {4, 6}}, {1, 4}},
};

class UngatedTileSwapTest : public Level3Test, public ::testing::WithParamInterface<Board> {
 protected:
  const Board& b() const { return GetParam(); }
  std::string tile(int k) const { return steps(b().room, b().hotspot, "m" + std::to_string(k)); }
  // Where the opener leads depends on the drop flag: unset, the clip waits at a2 for the item;
  // set, it goes on to the board at a4. Tests that need the board therefore set the flag first.
  void openBoard() {
    enterRoom(b().room);
    open(b().room, b().hotspot);
    play(tap(steps(b().room, b().hotspot, "clickmc")));
    play(expectLevel("DOWN_CLIP", steps(b().room, b().hotspot)));
  }
  std::vector<int> faces() {
    std::vector<int> f;
    for (int k = 1; k <= b().tiles; ++k) {
      f.push_back(session().runtime().stage.find(tile(k)).frame());
    }
    return f;
  }
  std::vector<int> dealt() const {  // the start faces: tile k shows face k
    std::vector<int> f;
    for (int k = 1; k <= b().tiles; ++k) f.push_back(k);
    return f;
  }
  // Works only for a partner pair; the 400 ms cover both slides, after which the faces are
  // exchanged.
  void swap(std::pair<int, int> s) { play({tap(tile(s.first)), tap(tile(s.second)), "wait 400"}); }
};

TEST_P(UngatedTileSwapTest, TheItemDropComesFirstAndThenTheBoardIsDealtFromTheStartFaces) {
  give({b().item});
  openBoard();
  play({expectLabel(steps(b().room, b().hotspot), "a2"), expectHand(steps(b().room, b().hotspot, "hitMc"), 1)});
  use(b().item, steps(b().room, b().hotspot));
  play(untilLabel(steps(b().room, b().hotspot), "a4"));
  play({"expect input unlocked", expectFlag(b().dropFlag, 1), expectHand(tile(1), 1)});
  EXPECT_EQ(faces(), dealt());
  down();  // the inner zoom
  down();  // the zoom view
  play(expectLabel(state(b().room, b().hotspot), "a2"));
}

TEST_P(UngatedTileSwapTest, APickOutsideTheFirstPicksPartnersIsDroppedAfter50Ms) {
  setFlags({b().dropFlag});
  openBoard();
  // The refused second tile never glows, while the first keeps its glow until the 50 ms are over.
  const auto [first, second] = b().notPartners;
  play({tap(tile(first)), tap(tile(second))});
  play({"expect input locked", expectGlow(tile(second), 0), expectGlow(tile(first), 1)});
  play("wait 50");
  play({"expect input unlocked", expectGlow(tile(first), 0)});
  EXPECT_EQ(faces(), dealt());
}

TEST_P(UngatedTileSwapTest, TheGoalFacesSolveAtOnceWithoutAnyGateAndTheAnimationLabelSetsTheSolveFlag) {
  setFlags({b().dropFlag});
  openBoard();
  // Stops one swap short, so a pair list of four runs three here. Writing k + 1 < size also keeps
  // an empty list from wrapping below zero.
  for (size_t k = 0; k + 1 < b().solution.size(); ++k) swap(b().solution[k]);
  EXPECT_EQ(flag(b().solveFlag), 0);
  // The last swap is tapped by hand because swap() would wait the full 400 ms, and the board must
  // still be seen at a4 one millisecond before the slides end.
  play({tap(tile(b().solution.back().first)), tap(tile(b().solution.back().second)), "wait 399"});
  play(expectLabel(steps(b().room, b().hotspot), "a4"));
  play("wait 1");
  play({
      expectLabel(steps(b().room, b().hotspot), "a5"),
      expectFlag(b().solveFlag, 1),
      "expect level DOWN_CLIP null",
      "expect input locked",
  });
  play(untilLabel(steps(b().room, b().hotspot), "a6"));
  play({
      "expect input unlocked",
      expectHand(steps(b().room, b().hotspot, "obj" + std::to_string(b().reward) + "_0"), 1),
  });
}

TEST_P(UngatedTileSwapTest, DownReturnsToTheOpenerAndTheNextTapDealsAfreshWithoutAskingForTheItemAgain) {
  setFlags({b().dropFlag});
  openBoard();
  // One swap is enough to make the faces differ from the deal, so the later comparison proves a
  // fresh deal and not an untouched board.
  swap(b().solution.front());
  EXPECT_NE(faces(), dealt());
  down();
  play({expectLabel(steps(b().room, b().hotspot), "a1"), expectLevel("GME_TOPCOUNT", b().hotspot)});
  play(tap(steps(b().room, b().hotspot, "clickmc")));
  play(expectLabel(steps(b().room, b().hotspot), "a4"));
  EXPECT_EQ(faces(), dealt());
}

TEST_P(UngatedTileSwapTest, SlidesThatEndAfterThePlayerHasLeftChangeNothing) {
  setFlags({b().dropFlag});
  openBoard();
  // No wait follows the taps, so the slides are still running when the views are closed. Down is
  // called directly because input is locked during a slide.
  play({tap(tile(b().solution.front().first)), tap(tile(b().solution.front().second))});
  while (level()->GME_CLIP.alive()) level()->DownBtn_fun();
  // 500 ms is longer than the 400 ms slides, so their ends fall inside this wait, after the clips
  // were left.
  play({"wait 500", "frames 2"});
  play({"expect level GME_TOPCOUNT 0", "expect input unlocked", expectFlag(b().solveFlag, 0)});
}

// The name becomes part of the test name, so each board's must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Level3, UngatedTileSwapTest, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace escape::testing
