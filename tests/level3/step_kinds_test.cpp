// The step kinds that level 3 is the first to use, on its own hotspots and windows: the double
// use of the two-piece item 16 at room 3 m1, the pick-up step of the chain window (window 3) with
// its line at the head of every panel layout, the tool retirement that window 3 runs on a wait
// label, and the three places of the reusable item 3.
#include <tuple>

#include "tests/level3/level3_test.h"

namespace escape::testing {
namespace {

// ---- the double use: room 3 m1, use flags 49 and 50, step flag 51, reward item 19 ----

class DoubleUseTest : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    give({3});  // another item, to select in between
  }
  void openPedestal() {
    enterRoom(3);
    open(3, 1);
    play({expectLabel(steps(3, 1), "a1"), expectHand(steps(3, 1, "hitMc"), 1)});
  }
  void marks(int s1, int s2) { play({expectFrame(steps(3, 1, "s1"), s1), expectFrame(steps(3, 1, "s2"), s2)}); }
  void useOnPedestal() { use(16, steps(3, 1)); }
};

TEST_F(DoubleUseTest, WithBothPiecesTheFirstUseLeavesOneUnselectedAndOnlyASecondSelectionCompletesIt) {
  holdPieces({1, 2}, 2);
  openPedestal();
  marks(1, 1);
  // Nothing selected, then another item selected: nothing is used.
  play(tap(steps(3, 1, "hitMc")));
  use(3, steps(3, 1));
  marks(1, 1);
  EXPECT_EQ(flag(49), 0);
  useOnPedestal();
  marks(2, 1);
  play({
      "expect level HIT_ARR[49] 1",
      "expect level HITCOUNT 1",
      expectText(panelItem(16) + "/stxt", "1"),
      expectFrame(panelItem(16), 1),
      expectLabel(steps(3, 1), "a1"),
  });
  EXPECT_TRUE(held(16));
  // The same tap again, without selecting the piece anew, uses nothing.
  play(tap(steps(3, 1, "hitMc")));
  play({"expect level HIT_ARR[50] 0", "expect level HITCOUNT 1"});
  useOnPedestal();
  EXPECT_FALSE(held(16));
  play({
      "expect level HIT_ARR[50] 1",
      "expect level HIT_ARR[51] 1",
      "expect level HITCOUNT 0",
      "expect input locked",
      expectLabel(steps(3, 1), "a2"),
  });
  play(untilLabel(steps(3, 1), "a3"));
  play({"expect input unlocked", expectHand(steps(3, 1, "obj19_0"), 1)});
  down();
  play({expectLabel(state(3, 1), "a2"), expectVisible(state(3, 1, "obj19_0"), 1)});
}

// A tap with another item selected, or with none after a press, changes no state at all: not the
// pending use, not the hit target, not the count, the flags or the selection.
TEST_F(DoubleUseTest, ATapWithoutItsItemSelectedChangesNothing) {
  holdPieces({1, 2}, 2);
  openPedestal();
  const auto snapshot = [this] {
    LevelEngine& l = *level();
    return std::tuple(l.HIT_ID, l.HIT_CLIP.path(), l.HIT_PARENT_CLIP.path(), l.panelItem(16).intValue("count"),
                      l.panelItem(16).frame(), l.panelItem(3).frame(), l.HIT_ARR.get(49), l.HIT_ARR.get(50), l.HITCOUNT);
  };
  select(3);
  const auto before = snapshot();
  useOn(steps(3, 1));
  EXPECT_EQ(snapshot(), before) << "with item 3 selected";
  select(3);  // unselected again: a press happened, nothing is selected
  const auto unselected = snapshot();
  useOn(steps(3, 1));
  EXPECT_EQ(snapshot(), unselected) << "with nothing selected";
}

TEST_F(DoubleUseTest, OnePieceUsedFirstLeavesThePanelAndTheMarkStaysFilledUntilTheSecondPieceCompletesIt) {
  holdPieces({1}, 1);
  openPedestal();
  useOnPedestal();
  EXPECT_FALSE(held(16));
  marks(2, 1);
  play({
      "expect level HIT_ARR[49] 1",
      "expect level HIT_ARR[51] 0",
      expectLabel(steps(3, 1), "a1"),
      "expect input unlocked",
  });
  // Leaving and coming back redraws the marks from the use flags.
  down();
  play(expectLabel(state(3, 1), "a1"));
  open(3, 1);
  marks(2, 1);
  // Piece 2, taken later, brings item 16 back with one piece.
  holdPieces({1, 2}, 1);
  useOnPedestal();
  EXPECT_FALSE(held(16));
  play(untilLabel(steps(3, 1), "a3"));
  play({"expect level HIT_ARR[50] 1", "expect level HIT_ARR[51] 1"});
}

TEST_F(DoubleUseTest, ADoneDoubleUseOpensOnItsRestAndItsMarksNeverShowAgain) {
  setFlags({49, 50, 51});
  enterRoom(3);
  open(3, 1);
  play({expectLabel(steps(3, 1), "a3"), expectExists(steps(3, 1, "s1"), 0), expectHand(steps(3, 1, "obj19_0"), 1)});
}

// ---- window 3, the chain window: 15 {21}, 13 {22}, item 3 {23}, a7 retirement, 18 {24},
// a9 pick-up step (piece 1 of item 16), 17 {25}, a12 offers piece 2; opened by item 11 ----

class ChainWindowTest : public Level3Test {
 protected:
  // Window 3 opened with its first four steps done: it waits on its pick-up step.
  void openOnPickUpStep() {
    setFlags({21, 22, 23, 24, 26});
    give({17, 11});
    openWindow(11);
    play({expectLabel(content(3), "a9"), expectHand(content(3, "obj16_1"), 1), "expect input unlocked"});
  }
  void takePiece(int piece) { play(tap(content(3, "obj16_" + std::to_string(piece)))); }
};

TEST_F(ChainWindowTest, OpenedHalfwayItResumesOnTheFirstStepNotDone) {
  setFlags({21, 22});
  give({3, 11});
  openWindow(11);
  play({expectLabel(content(3), "a5"), expectHand(content(3, "hitMc"), 1), "expect level HIT_ID 3"});
}

TEST_F(ChainWindowTest, TakingPiece1MovesTheWindowOnOnlyWhenItsFlightHasLanded) {
  openOnPickUpStep();
  takePiece(1);
  play({"expect input locked", expectLabel(content(3), "a9"), "expect level OBJECTTAKE_ARR[16][1] 1"});
  play("wait 400");
  play(expectLabel(content(3), "a9"));
  play("wait 200");
  play({
      expectLabel(content(3), "a10"),
      "expect input unlocked",
      expectHand(content(3, "hitMc"), 1),
      expectText(panelItem(16) + "/stxt", "1"),
      "expect level HIT_ID 17",
  });
  EXPECT_TRUE(held(11));
  // Item 17 dropped on a10: its removal lays the panel out while a10 still shows, which runs
  // nothing, and the content plays on.
  use(17, content(3));
  play(untilLabel(content(3), "a12"));
  play({"expect level HIT_ARR[25] 1", "expect input unlocked", expectHand(content(3, "obj16_2"), 1)});
}

TEST_F(ChainWindowTest, ClosedBeforePiece1ItComesBackOnThePickUpStepAndAfterItOnTheNextDrop) {
  openOnPickUpStep();
  closeWindow();
  openWindow(11);
  play({expectLabel(content(3), "a9"), expectVisible(content(3, "obj16_1"), 1)});
  takePiece(1);
  play("wait 600");
  closeWindow();
  openWindow(11);
  play({expectLabel(content(3), "a10"), expectHand(content(3, "hitMc"), 1)});
}

struct SecondPiece {
  const char* what;
  bool piece1Held;  // else it was used up at room 3 m1 and item 16 left the panel
  const char* count;
  bool flies;
};
void PrintTo(const SecondPiece& s, std::ostream* os) { *os << s.what; }

class SecondPieceTest : public ChainWindowTest, public ::testing::WithParamInterface<SecondPiece> {};

TEST_P(SecondPieceTest, TakingPiece2LetsItem11GoAtOnceAndTheWindowRestsUnchanged) {
  const SecondPiece& c = GetParam();
  setFlags({21, 22, 23, 24, 25, 26});
  level()->OBJECTTAKE_ARR[16][1] = 1;
  if (c.piece1Held) {
    holdPieces({1}, 1);
  } else {
    setFlags({49});
  }
  give({11});
  openWindow(11);
  play({expectLabel(content(3), "a12"), expectHand(content(3, "obj16_2"), 1)});
  takePiece(2);
  EXPECT_FALSE(held(11));
  EXPECT_TRUE(held(16));
  play({
      expectLabel(content(3), "a12"),
      expectVisible(content(3, "obj16_2"), 0),
      "expect level OBJECTTAKE_ARR[16][2] 1",
      expectLabel(at("InWind"), "a3"),
      c.flies ? "expect input locked" : "expect input unlocked",
  });
  play("wait 600");
  play({expectText(panelItem(16) + "/stxt", c.count), "expect input unlocked", expectLabel(content(3), "a12")});
}

INSTANTIATE_TEST_SUITE_P(Piece1, SecondPieceTest,
                         ::testing::Values(SecondPiece{"StillHeld", true, "2", false},
                                           SecondPiece{"UsedUp", false, "1", true}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- item 3, used at room 4 m4 {4}, in window 2 {17} and in window 3 {23}: whichever use
// comes third retires it there (once-flags 18, 19, 26); the earlier ones show it again ----

enum class Place { Room4M4, Window2, Window3 };
const char* name(Place p) { return p == Place::Room4M4 ? "Room4M4" : p == Place::Window2 ? "Window2" : "Window3"; }
struct Use {
  int flag, onceFlag;
};
Use useOf(Place p) {
  switch (p) {
    case Place::Room4M4: return {4, 18};
    case Place::Window2: return {17, 19};
    case Place::Window3: return {23, 26};
  }
  return {};
}

class Item3Test : public Level3Test, public ::testing::WithParamInterface<Place> {
 protected:
  // Uses item 3 at the place, from its wait label to the label after its use.
  void useAt(Place p) {
    switch (p) {
      case Place::Room4M4:
        setFlags({3});
        enterRoom(4);
        open(4, 4);
        use(3, steps(4, 4));
        play(untilLabel(steps(4, 4), "a5"));
        break;
      case Place::Window2:
        give({12});
        openWindow(12);
        use(3, content(2));
        play(untilLabel(content(2), "a3"));
        break;
      case Place::Window3:
        setFlags({21, 22});
        give({11});
        openWindow(11);
        use(3, content(3));
        play(untilLabel(content(3), "a7"));
        break;
    }
  }
};

TEST_P(Item3Test, TheThirdUseRetiresItWhereverItComesAndAnEarlierUseShowsItAgainSelected) {
  const Place third = GetParam();
  give({3});
  for (Place p : {Place::Room4M4, Place::Window2, Place::Window3}) {
    if (p != third) setFlags({useOf(p).flag});
  }
  useAt(third);
  const Use u = useOf(third);
  EXPECT_EQ(flag(u.flag), 1);
  EXPECT_EQ(flag(u.onceFlag), 1);
  EXPECT_FALSE(held(3));
  play("expect input unlocked");
}

INSTANTIATE_TEST_SUITE_P(ThirdUse, Item3Test, ::testing::Values(Place::Room4M4, Place::Window2, Place::Window3),
                         [](const auto& info) { return std::string(name(info.param)); });

TEST_F(Item3Test, AnEarlierUseShowsItAgainSelectedAndWindow3RetiresItAtEveryWaitOnA7) {
  give({3});
  useAt(Place::Window3);
  play({
      expectVisible(panelItem(3), 1),
      expectFrame(panelItem(3), 2),
      "expect level HIT_ARR[26] 0",
      expectHand(content(3, "hitMc"), 1),
  });
  EXPECT_TRUE(held(3));
  // The other two uses done meanwhile: the next wait on a7 retires item 3 there, once.
  closeWindow();
  setFlags({4, 17});
  openWindow(11);
  play({expectLabel(content(3), "a7"), "expect level HIT_ARR[26] 1"});
  EXPECT_FALSE(held(3));
  // Once item 18 is in, the chain passes a7 without waiting and retires nothing.
  level()->HIT_ARR[26] = 0;
  setFlags({24});
  closeWindow();
  openWindow(11);
  play({expectLabel(content(3), "a9"), "expect level HIT_ARR[26] 0"});
}

}  // namespace
}  // namespace escape::testing
