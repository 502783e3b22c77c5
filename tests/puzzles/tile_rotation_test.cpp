// The tile rotation on its one instance, level 2 room 1 m2 (item 13 already dropped): tiles
// m1..m9 and rotate buttons r1..r4 in the step clip's `puz`; start faces 1 2 3 / 3 2 1 / 2 1 3,
// goal 2 2 2 / 1 1 1 / 3 3 3; r1 turns 1-2-3, r2 4-5-6, r3 7-8-9, r4 3-4-7.
#include <array>

#include "tests/level2/level2_test.h"

namespace escape::testing {
namespace {

using Faces = std::array<int, 9>;
constexpr Faces kStart{1, 2, 3, 3, 2, 1, 2, 1, 3};

class TileRotationTest : public Level2Test {
 protected:
  void SetUp() override {
    Level2Test::SetUp();
    setFlags({69});
    open(1, 2);
    play({tap(steps(1, 2, "clickmc")), expectLabel(steps(1, 2), "a4")});
  }
  static std::string board(const std::string& child) { return steps(1, 2, "puz/" + child); }
  rt::ClipRef tile(int k) { return session().runtime().stage.find(board("m" + std::to_string(k))); }
  Faces faces() {
    Faces f{};
    for (int k = 1; k <= 9; ++k) f[static_cast<size_t>(k - 1)] = tile(k).frame();
    return f;
  }
  std::vector<std::pair<double, double>> places() {
    std::vector<std::pair<double, double>> p;
    for (int k = 1; k <= 9; ++k) p.emplace_back(tile(k).x(), tile(k).y());
    return p;
  }
  void rotate(const std::string& button) { play({tap(board(button)), "wait 500"}); }
};

TEST_F(TileRotationTest, EveryEntryOfThePuzzleLabelDealsTheStartFacesAtTheTilesOwnPlaces) {
  EXPECT_EQ(faces(), kStart);
  const auto home = places();
  rotate("r1");
  rotate("r4");
  EXPECT_NE(faces(), kStart);
  down();
  play({expectLabel(steps(1, 2), "a1"), tap(steps(1, 2, "clickmc"))});
  EXPECT_EQ(faces(), kStart);
  EXPECT_EQ(places(), home);
  play({expectHand(board("r4"), 1), "expect level Z_2_CLIP1_mclip null"});
}

struct Turn {
  const char* button;
  Faces after;  // the faces after one tap from the start faces
};
void PrintTo(const Turn& t, std::ostream* out) { *out << t.button; }

class RotateButtonTest : public TileRotationTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(RotateButtonTest, ATapPassesTheFacesOfItsCycleOnOneStepAndThreeTapsGiveThemBack) {
  rotate(GetParam().button);
  EXPECT_EQ(faces(), GetParam().after);
  play({expectLevel("Z_2_CLIP1_mclip", board(GetParam().button)), expectFrame(board(GetParam().button), 1)});
  rotate(GetParam().button);
  rotate(GetParam().button);
  EXPECT_EQ(faces(), kStart);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RotateButtonTest,
                         ::testing::Values(Turn{"r1", {3, 1, 2, 3, 2, 1, 2, 1, 3}}, Turn{"r2", {1, 2, 3, 1, 3, 2, 2, 1, 3}},
                                           Turn{"r3", {1, 2, 3, 3, 2, 1, 3, 2, 1}}, Turn{"r4", {1, 2, 2, 3, 2, 1, 3, 1, 3}}),
                         [](const ::testing::TestParamInfo<Turn>& info) { return std::string(info.param.button); });

TEST_F(TileRotationTest, TheThreeTilesSlideForHalfASecondWithInputLockedAndAreHomeWithTheirNewFacesWhenTheSnapBackRuns) {
  const auto home = places();
  play({tap(board("r1")), "expect input locked", "wait 250"});
  // Halfway: tile 1 between its place and tile 2's, tile 3 on its way back to tile 1's.
  EXPECT_GT(tile(1).x(), home[0].first);
  EXPECT_LT(tile(1).x(), home[1].first);
  EXPECT_LT(tile(3).x(), home[2].first);
  EXPECT_EQ(tile(4).x(), home[3].first);
  // Nothing reaches the puzzle, the Down button or the panel meanwhile.
  play({tapRefused(board("r2")), tapRefused(at("DownBtn")), "wait 249", "expect input locked",
        expectLabel(steps(1, 2), "a4")});
  EXPECT_EQ(faces(), kStart);
  play({"wait 1", "expect input unlocked"});
  EXPECT_EQ(faces(), (Faces{3, 1, 2, 3, 2, 1, 2, 1, 3}));
  EXPECT_EQ(places(), home);
  // The slides are over: no later frame moves a tile.
  play("frames 3");
  EXPECT_EQ(places(), home);
}

TEST_F(TileRotationTest, TheShortestSequenceSolvesAtItsTenthTapAndPlaysOnAtOnce) {
  const char* sequence[] = {"r1", "r1", "r4", "r1", "r2", "r2", "r3", "r3", "r4"};
  for (const char* b : sequence) rotate(b);
  play({"expect level HIT_ARR[68] 0", expectLabel(steps(1, 2), "a4"), "expect input unlocked"});
  // One r4 short of the goal 2 2 2 / 1 1 1 / 3 3 3.
  EXPECT_EQ(faces(), (Faces{2, 2, 1, 3, 1, 1, 2, 3, 3}));
  play({tap(board("r4")), "wait 499", "expect level HIT_ARR[68] 0", "wait 1"});
  // The goal plays the step clip on at once: the board is gone with the puzzle label.
  play({
      "expect level HIT_ARR[68] 1",
      "expect input locked",
      "expect level DOWN_CLIP null",
      expectLabel(steps(1, 2), "a5"),
      expectExists(board("r1"), 0),
      untilLabel(steps(1, 2), "a6"),
      "expect input unlocked",
      expectHand(steps(1, 2, "obj9_0"), 1),
  });
}

// The exit dialog's no unlocks input while the tiles slide; a rotate tap then must not start a
// second rotation from the tiles' places in mid-slide.
TEST_F(TileRotationTest, ARotateTapWhileARotationRunsDoesNothingAndTheRunningOneSnapsEveryTileHome) {
  const auto home = places();
  play({
      "ads interstitial unsupported",
      tap(board("r1")),
      "wait 100",
      "key back",
      "expect ext_level visible 1",
      "tap ext_level/exNo",
      "expect input unlocked",
      tap(board("r1")),
      "wait 1500",
  });
  EXPECT_EQ(places(), home);
  EXPECT_EQ(faces(), (Faces{3, 1, 2, 3, 2, 1, 2, 1, 3}));
  // The buttons answer again once the rotation is over.
  rotate("r1");
  EXPECT_EQ(faces(), (Faces{2, 3, 1, 3, 2, 1, 2, 1, 3}));
  EXPECT_EQ(places(), home);
}

// The rotation's slides and its snap-back end whatever the player did meanwhile (the exit
// dialog unlocks input, so even a rotating board can be left).
TEST_F(TileRotationTest, ARotationLeftBehindEndsOnNothingThatIsGone) {
  play(tap(board("r1")));
  while (level()->GME_CLIP.alive()) level()->DownBtn_fun();
  play({"wait 600", "frames 2", "expect input unlocked", expectFrame(spot(1, 2), 1), "expect level HIT_ARR[68] 0"});
  open(1, 2);
  play(tap(steps(1, 2, "clickmc")));
  EXPECT_EQ(faces(), kStart);
  play(tap(board("r2")));
  std::weak_ptr<LevelEngine> dropped = main().Obj2;
  level()->HOME_YES_FUN();
  play({"wait 600", "frames 2", "expect / label \"a4\""});
  EXPECT_TRUE(dropped.expired()) << "a slide or the snap-back still holds the level object";
}

}  // namespace
}  // namespace escape::testing
