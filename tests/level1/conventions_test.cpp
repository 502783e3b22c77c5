// The hotspot conventions on level 1's hotspots: the inner zoom and the plain opener, the auto
// exit of room 3 m10 with its unlock of m1, and the hotspot's side of a puzzle (with a small
// puzzle of the test's own in place of level 1's).
#include "levels/level1/level1.h"
#include "tests/level1/level1_test.h"

namespace escape::testing {
namespace {

using OpenerTest = Level1Test;

TEST_F(OpenerTest, DownFirstClosesTheInnerZoomOnlyAndThenTheZoomView) {
  open(1, 1);
  const std::string s = steps(1, 1);
  // The zone field and the puzzle's answer table, as the headless player reads them.
  play({expectLevel("Z_1_CLIP1", spot(1, 1)), "expect level Z_1_CLIP1_FIN_ARR [\"\",3,7]"});
  play({
      expectLabel(s, "a1"),
      expectHand(s + "/clickmc", 1),
      tap(s + "/clickmc"),
      expectLabel(s, "a2"),
      expectLevel("DOWN_CLIP", s),
  });
  down();
  play({
      expectLabel(s, "a1"),
      expectHand(s + "/clickmc", 1),
      "expect level DOWN_CLIP null",
      "expect level GME_TOPCOUNT 1",
  });
  down();
  play({expectLabel(spot(1, 1), "a1"), "expect level GME_TOPCOUNT 0", expectVisible(at("DownBtn"), 0)});
}

TEST_F(OpenerTest, APlainOpenerLeavesNoInnerZoomSoDownClosesTheZoomViewAtOnce) {
  enterRoom(4);
  open(4, 7);
  play({tap(steps(4, 7) + "/clickmc"), expectLabel(steps(4, 7), "a2"), "expect level DOWN_CLIP null"});
  down();
  play({"expect level GME_TOPCOUNT 0", expectLabel(spot(4, 7), "a1")});
  open(4, 7);
  play(expectLabel(steps(4, 7), "a1"));
}

class AutoExitTest : public Level1Test {
 protected:
  // Item 31 dropped on room 3 m10: its rest state shows, the auto exit's delay starts.
  void dropOnM10() {
    give({31});
    enterRoom(3);
    play(expectHand(spot(3, 1), 0));
    open(3, 10);
    use(31, steps(3, 10));
    play({untilLabel(steps(3, 10), "a3"), "expect level HIT_ARR[41] 1", "expect level HIT_ARR[42] 0"});
  }
  void expectM1Unlocked() {
    play({
        "expect level HIT_ARR[43] 1",
        "expect level COMPLETE_ARR3[1] 0",
        expectHand(spot(3, 1), 1),
        expectHand(spot(3, 10), 0),
        expectLabel(state(3, 10), "a2"),
    });
  }
};

TEST_F(AutoExitTest, Room3M10ClosesItsZoomView150MsAfterItsRestAndItsRoomViewUnlocksM1) {
  dropOnM10();
  play({
      "wait 140",
      "expect level GME_TOPCOUNT 10",
      "wait 20",
      "expect level HIT_ARR[42] 1",
      "expect level GME_TOPCOUNT 0",
      expectLabel(spot(3, 10), "a1"),
      "expect input unlocked",
      "frames 2",
      expectVisible(at("DownBtn"), 0),
      expectVisible(at("LeftBtn"), 1),
  });
  expectM1Unlocked();
  open(3, 1);
  play("expect level HIT_ARR[44] 1");
}

TEST_F(AutoExitTest, DownWithinTheDelayClosesTheZoomViewAndTheDelayThenOnlySetsItsOnceFlag) {
  dropOnM10();
  down();
  expectM1Unlocked();
  // Another zoom view opened before the delay ends stays open.
  open(3, 1);
  play({
      "wait 200",
      "expect level HIT_ARR[42] 1",
      "expect level GME_TOPCOUNT 1",
      expectLabel(spot(3, 1), "a2"),
      expectVisible(at("DownBtn"), 1),
  });
}

// Room 3 m1 (a clue view) is dark both while locked and once complete; only its done mark, over
// its words, tells the two apart, and it shows only once the spot is complete.
TEST_F(AutoExitTest, Room3M1ShowsItsDoneMarkOnlyOnceItIsComplete) {
  const std::string mark = spot(3, 1) + "/doneMark";
  enterRoom(3);
  play({expectHand(spot(3, 1), 0), expectVisible(mark, 0)});
  dropOnM10();
  down();
  expectM1Unlocked();
  play(expectVisible(mark, 0));
  level()->HIT_ARR[45] = 1;  // what solving the puzzle of room 5, m6 records
  enterRoom(2);
  enterRoom(3);
  play({"expect level COMPLETE_ARR3[1] 1", expectHand(spot(3, 1), 0), expectVisible(mark, 1)});
}

// A puzzle of the test's own on the puzzle labels of room 1 m1 (behind an inner zoom) and room
// 4 m5 (on the first label): it counts its entries and solves when told to.
struct Entries {
  int count = 0;
  bool unlockedOnEntry = false;
  rt::ClipRef clip;
  LevelEngine* level = nullptr;
};

class TestPuzzle : public Puzzle {
 public:
  TestPuzzle(int room, int hotspot, int flag, std::shared_ptr<Entries> e)
      : room_(room), hotspot_(hotspot), flag_(flag), e_(e) {}
  int room() const override { return room_; }
  int hotspot() const override { return hotspot_; }
  int solveFlag() const override { return flag_; }
  void enter(LevelEngine& level, rt::ClipRef stepClip) override {
    ++e_->count;
    e_->unlockedOnEntry = level.levelClip().parent().parent().mouseChildren();
    e_->clip = stepClip;
    e_->level = &level;
  }

 private:
  int room_, hotspot_, flag_;
  std::shared_ptr<Entries> e_;
};

class PuzzleHotspotTest : public Level1Test {
 protected:
  MainClass::LevelFactory levelFactory() const override {
    return [e1 = r1m1, e4 = r4m5](int, MainClass& main, rt::Platform& platform, rt::ClipRef clip) {
      std::vector<std::unique_ptr<Puzzle>> puzzles;
      puzzles.push_back(std::make_unique<TestPuzzle>(1, 1, 40, e1));
      puzzles.push_back(std::make_unique<TestPuzzle>(4, 5, 58, e4));
      return std::make_shared<Level1>(main, platform, clip, std::move(puzzles));
    };
  }
  // What a solved puzzle does: play the step clip on into its animation label.
  static void solve(Entries& e, const char* animation) { e.clip.gotoAndPlay(animation); }

  std::shared_ptr<Entries> r1m1 = std::make_shared<Entries>(), r4m5 = std::make_shared<Entries>();
};

TEST_F(PuzzleHotspotTest, BehindAnInnerZoomThePuzzleIsEnteredAfreshAtEveryOpeningAndItsSolveComesToRest) {
  open(1, 1);
  EXPECT_EQ(r1m1->count, 0);
  play(tap(steps(1, 1) + "/clickmc"));
  EXPECT_EQ(r1m1->count, 1);
  EXPECT_TRUE(r1m1->unlockedOnEntry);
  down();
  play(tap(steps(1, 1) + "/clickmc"));
  EXPECT_EQ(r1m1->count, 2);
  solve(*r1m1, "a3");
  play({
      "expect level HIT_ARR[40] 1",
      "expect level DOWN_CLIP null",
      "expect input locked",
      untilLabel(steps(1, 1), "a4"),
      "expect input unlocked",
      expectHand(steps(1, 1) + "/obj31_0", 1),
  });
  down();  // no inner zoom left: one Down closes the zoom view
  play({"expect level GME_TOPCOUNT 0", expectLabel(state(1, 1), "a2")});
  open(1, 1);
  play(expectLabel(steps(1, 1), "a4"));
  EXPECT_EQ(r1m1->count, 2);
}

TEST_F(PuzzleHotspotTest, APuzzleOnTheFirstLabelIsEnteredWhenTheZoomViewOpens) {
  enterRoom(4);
  open(4, 5);
  EXPECT_EQ(r4m5->count, 1);
  solve(*r4m5, "a2");
  play({untilLabel(steps(4, 5), "a3"), "expect level HIT_ARR[58] 1", expectHand(steps(4, 5) + "/obj41_0", 1)});
}

}  // namespace
}  // namespace escape::testing
