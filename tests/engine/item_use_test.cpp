// Using items on hit zones, and close-up windows with their parked hit target and content lists.
#include "tests/engine/engine_test.h"

namespace escape::testing {
namespace {

class ItemUseTest : public EngineTest {
 protected:
  // A press on the item's panel clip.
  std::string selectItem(int id) { return press(L("PAN_MC/CONT_MC/md" + std::to_string(id))); }
  void openM1() { play({tap(L("Clip1/m1")), "frames 1"}); }
  const std::string m1 = L("Clip1/m1/m1_1"), hit1 = tap(L("Clip1/m1/m1_1/hitMc"));
};

TEST_F(ItemUseTest, AHitZoneActsOnlyForTheStepThatArmedItWithItsItemSelected) {
  toRoom();
  give({1, 2});
  openM1();
  play({
      "expect level HIT_ID 1",
      hit1,
      selectItem(2),
      hit1,
      expectLabel(m1, "a1"),
      "expect level GAME_Arr [2, 1]",
      selectItem(1),
      hit1,
      "expect level GAME_Arr [2]",
      expectLabel(m1, "a2"),
      "expect input locked",
      "expect level HIT_ARR[1] 1",
      "frames 1",
      expectLabel(m1, "a3"),
      "expect input unlocked",
      "expect level HIT_ID 2",
      // The remaining item is unselected by the removal: a tap without a new selection does nothing.
      expectFrame(L("PAN_MC/CONT_MC/md2"), 1),
      hit1,
      expectLabel(m1, "a3"),
      selectItem(2),
      hit1,
      "frames 1",
      expectLabel(m1, "a5"),
      "expect level GAME_Arr []",
  });
  // A finished hotspot opens straight on its rest state, with the rewards not taken yet.
  play(tap(L("DownBtn")));
  openM1();
  play({"frames 1", expectLabel(m1, "a5"), expectHand(L("Clip1/m1/m1_1/obj3_0"), 1)});
}

TEST_F(ItemUseTest, AReusableUseHidesTheItemWhichStaysSelectedAndInItsSlot) {
  toRoom();
  give({3, 1});
  const std::string md3 = L("PAN_MC/CONT_MC/md3");
  play({
      tap(L("Clip1/m2")),
      "frames 1",
      selectItem(3),
      tap(L("Clip1/m2/m2_1/hitMc")),
      expectVisible(md3, 0),
      expectFrame(md3, 2),
      "expect level GAME_Arr [1, 3]",
      "frames 1",
      expectLabel(L("Clip1/m2/m2_1"), "a3"),
      expectVisible(md3, 1),
      expectFrame(md3, 2),
  });
}

TEST_F(ItemUseTest, AWindowOverAWaitingZoomViewParksItsHitTargetUntilTheWindowCloses) {
  toRoom();
  give({1, 4, 7});
  const std::string content = L("InWind/in_1/");
  openM1();
  play({
      selectItem(7),
      expectLabel(L("InWind"), "a1"),
      "expect level GME_IN_WIN_NUM 1",
      expectFrame(L("PAN_MC/CONT_MC/md7"), 1),
      expectVisible(L("CloseBtn"), 1),
      expectLevel("TEMP_HIT_PARENT_CLIP", m1),
      "frames 1",
      expectLevel("HIT_PARENT_CLIP", L("InWind/in_1")),
      selectItem(1),
      tapRefused(L("Clip1/m1/m1_1/hitMc")),  // the window covers the zoom view's hit zone
      expectLabel(m1, "a1"),
      selectItem(4),
      tap(content + "hitMc"),
      "frames 1",
      expectHand(content + "obj6_0", 1),
      "expect level HIT_ARR[6] 1",
      // Taking the last listed item removes the opening item before the taken item's flight.
      tap(content + "obj6_0"),
      "expect level GAME_Arr [6, 1]",
      "wait 510",
      tap(L("CloseBtn")),
      expectLabel(L("InWind"), "empty"),
      expectLevel("HIT_PARENT_CLIP", m1),
      selectItem(1),
      hit1,
      expectLabel(m1, "a2"),
  });
}

TEST_F(ItemUseTest, AWindowWhoseListNeverCompletesKeepsItsItemAndOnlyOneWindowOpensAtATime) {
  toRoom();
  give({6, 7});
  play({
      selectItem(6),
      expectLabel(L("InWind"), "a2"),
      selectItem(7),
      expectLabel(L("InWind"), "a2"),
      expectFrame(L("PAN_MC/CONT_MC/md7"), 2),
      tap(L("CloseBtn")),
      "expect level GAME_Arr [7, 6]",
      "expect level TEMP_HIT_PARENT_CLIP null",
      selectItem(6),
      expectLabel(L("InWind"), "a2"),
  });
}

TEST_F(ItemUseTest, AParkedHitTargetIsDroppedWhenThePlayerLeavesItsZoomView) {
  toRoom();
  give({1, 7});
  // Window over room 1 m1's waiting step, then Down and a new zoom view of m1 (the one hotspot
  // that shows beside the window), then the window closes: the new step clip stays the target.
  openM1();
  play({
      selectItem(7),
      tap(L("DownBtn")),
      "expect level TEMP_HIT_PARENT_CLIP null",
      tapRefused(L("Clip1/m2")),
      tap(L("Clip1/m1")),
      "frames 1",
      expectLevel("HIT_PARENT_CLIP", m1),
      tap(L("CloseBtn")),
      expectLevel("HIT_PARENT_CLIP", m1),
      selectItem(1),
      hit1,
      expectLabel(m1, "a2"),
  });
}

}  // namespace
}  // namespace escape::testing
