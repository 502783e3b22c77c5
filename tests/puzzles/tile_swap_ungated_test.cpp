// The tile swap without a clue gate, on level 3's two boards behind an inner zoom and an item
// drop: room 1 m3 (five tiles, item 21 {33}, solve flag 32, item 22) and room 4 m7 (six tiles,
// item 19 {30}, solve flag 29, item 20). Puzzle label "a4", animation label "a5", rest "a6".
#include "tests/level3/level3_test.h"

namespace escape::testing {
namespace {

struct Board {
  const char* what;
  int room, hotspot, tiles, item, dropFlag, solveFlag, reward;
  std::vector<std::pair<int, int>> solution;  // the fewest swaps
  std::pair<int, int> notPartners;
};
void PrintTo(const Board& b, std::ostream* os) { *os << b.what; }

const Board kBoards[] = {
    {"Room1M3", 1, 3, 5, 21, 33, 32, 22, {{1, 2}, {3, 4}, {2, 3}, {3, 5}}, {1, 4}},
    {"Room4M7", 4, 7, 6, 19, 30, 29, 20, {{1, 2}, {2, 4}, {3, 5}, {4, 6}}, {1, 4}},
};

class UngatedTileSwapTest : public Level3Test, public ::testing::WithParamInterface<Board> {
 protected:
  const Board& b() const { return GetParam(); }
  std::string tile(int k) const { return steps(b().room, b().hotspot, "m" + std::to_string(k)); }
  void openBoard() {
    enterRoom(b().room);
    open(b().room, b().hotspot);
    play("tap " + steps(b().room, b().hotspot, "clickmc"));
    expect("level DOWN_CLIP \"" + steps(b().room, b().hotspot) + "\"");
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
  void swap(std::pair<int, int> s) { play("tap " + tile(s.first) + "\ntap " + tile(s.second) + "\nwait 400"); }
};

TEST_P(UngatedTileSwapTest, TheItemDropComesFirstAndThenTheBoardIsDealtFromTheStartFaces) {
  give({b().item});
  openBoard();
  expect(steps(b().room, b().hotspot) + " label \"a2\"\n" + steps(b().room, b().hotspot, "hitMc") + " hand 1");
  use(b().item, steps(b().room, b().hotspot));
  play("until " + steps(b().room, b().hotspot) + " label \"a4\" within 1000");
  expect("input unlocked\nlevel HIT_ARR[" + std::to_string(b().dropFlag) + "] 1\n" + tile(1) + " hand 1");
  EXPECT_EQ(faces(), dealt());
  down();  // the inner zoom
  down();  // the zoom view
  expect(state(b().room, b().hotspot) + " label \"a2\"");
}

TEST_P(UngatedTileSwapTest, APickOutsideTheFirstPicksPartnersIsDroppedAfter50Ms) {
  setFlags({b().dropFlag});
  openBoard();
  const auto [first, second] = b().notPartners;
  play("tap " + tile(first) + "\ntap " + tile(second));
  expect("input locked\n" + tile(second) + " glow 0\n" + tile(first) + " glow 1");
  play("wait 50");
  expect("input unlocked\n" + tile(first) + " glow 0");
  EXPECT_EQ(faces(), dealt());
}

TEST_P(UngatedTileSwapTest, TheGoalFacesSolveAtOnceWithoutAnyGateAndTheAnimationLabelSetsTheSolveFlag) {
  setFlags({b().dropFlag});
  openBoard();
  for (size_t k = 0; k + 1 < b().solution.size(); ++k) swap(b().solution[k]);
  EXPECT_EQ(flag(b().solveFlag), 0);
  play("tap " + tile(b().solution.back().first) + "\ntap " + tile(b().solution.back().second) + "\nwait 399");
  expect(steps(b().room, b().hotspot) + " label \"a4\"");
  play("wait 1");
  expect(steps(b().room, b().hotspot) + " label \"a5\"\nlevel HIT_ARR[" + std::to_string(b().solveFlag) +
         "] 1\nlevel DOWN_CLIP null\ninput locked");
  play("until " + steps(b().room, b().hotspot) + " label \"a6\" within 1000");
  expect("input unlocked\n" + steps(b().room, b().hotspot, "obj" + std::to_string(b().reward) + "_0") + " hand 1");
}

TEST_P(UngatedTileSwapTest, DownReturnsToTheOpenerAndTheNextTapDealsAfreshWithoutAskingForTheItemAgain) {
  setFlags({b().dropFlag});
  openBoard();
  swap(b().solution.front());
  EXPECT_NE(faces(), dealt());
  down();
  expect(steps(b().room, b().hotspot) + " label \"a1\"\nlevel GME_TOPCOUNT " + std::to_string(b().hotspot));
  play("tap " + steps(b().room, b().hotspot, "clickmc"));
  expect(steps(b().room, b().hotspot) + " label \"a4\"");
  EXPECT_EQ(faces(), dealt());
}

TEST_P(UngatedTileSwapTest, SlidesThatEndAfterThePlayerHasLeftChangeNothing) {
  setFlags({b().dropFlag});
  openBoard();
  play("tap " + tile(b().solution.front().first) + "\ntap " + tile(b().solution.front().second));
  while (level()->GME_CLIP.alive()) level()->DownBtn_fun();
  play("wait 500\nframes 2");
  expect("level GME_TOPCOUNT 0\ninput unlocked\nlevel HIT_ARR[" + std::to_string(b().solveFlag) + "] 0");
}

INSTANTIATE_TEST_SUITE_P(Level3, UngatedTileSwapTest, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace escape::testing
