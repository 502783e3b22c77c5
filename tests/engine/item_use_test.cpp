// Using items on hit zones, and close-up windows with their parked hit target and content lists.
#include "tests/engine/engine_test.h"

namespace escape::testing {
namespace {

class ItemUseTest : public EngineTest {
 protected:
  std::string press(int id) { return "press " + L("PAN_MC/CONT_MC/md" + std::to_string(id)) + "\n"; }
  std::string openM1() { return "tap " + L("Clip1/m1") + "\nframes 1\n"; }
  const std::string hit1 = "tap " + L("Clip1/m1/m1_1/hitMc") + "\n";
};

TEST_F(ItemUseTest, AHitZoneActsOnlyForTheStepThatArmedItWithItsItemSelected) {
  toRoom();
  give({1, 2});
  play(openM1() + "expect level HIT_ID 1\n" + hit1 + press(2) + hit1 + "expect " + L("Clip1/m1/m1_1") +
       " label a1\nexpect level GAME_Arr [2, 1]\n" + press(1) + hit1 + "expect level GAME_Arr [2]\nexpect " +
       L("Clip1/m1/m1_1") + " label a2\nexpect input locked\nexpect level HIT_ARR[1] 1\nframes 1\nexpect " +
       L("Clip1/m1/m1_1") + " label a3\nexpect input unlocked\nexpect level HIT_ID 2\n" +
       // The remaining item is unselected by the removal: a tap without a new selection does nothing.
       "expect " + L("PAN_MC/CONT_MC/md2") + " frame 1\n" + hit1 + "expect " + L("Clip1/m1/m1_1") + " label a3\n" +
       press(2) + hit1 + "frames 1\nexpect " + L("Clip1/m1/m1_1") + " label a5\nexpect level GAME_Arr []");
  // A finished hotspot opens straight on its rest state, with the rewards not taken yet.
  play("tap " + L("DownBtn") + "\n" + openM1() + "frames 1\nexpect " + L("Clip1/m1/m1_1") + " label a5\nexpect " +
       L("Clip1/m1/m1_1/obj3_0") + " hand 1");
}

TEST_F(ItemUseTest, AReusableUseHidesTheItemWhichStaysSelectedAndInItsSlot) {
  toRoom();
  give({3, 1});
  play("tap " + L("Clip1/m2") + "\nframes 1\n" + press(3) + "tap " + L("Clip1/m2/m2_1/hitMc") + "\nexpect " +
       L("PAN_MC/CONT_MC/md3") + " visible 0\nexpect " + L("PAN_MC/CONT_MC/md3") + " frame 2\nexpect level GAME_Arr [1, 3]\n"
       "frames 1\nexpect " + L("Clip1/m2/m2_1") + " label a3\nexpect " + L("PAN_MC/CONT_MC/md3") + " visible 1\nexpect " +
       L("PAN_MC/CONT_MC/md3") + " frame 2");
}

TEST_F(ItemUseTest, AWindowOverAWaitingZoomViewParksItsHitTargetUntilTheWindowCloses) {
  toRoom();
  give({1, 4, 7});
  const std::string content = L("InWind/in_1/");
  play(openM1() + press(7) + "expect " + L("InWind") + " label a1\nexpect level GME_IN_WIN_NUM 1\nexpect " +
       L("PAN_MC/CONT_MC/md7") + " frame 1\nexpect " + L("CloseBtn") + " visible 1\nexpect level TEMP_HIT_PARENT_CLIP \"" +
       L("Clip1/m1/m1_1") + "\"\nframes 1\nexpect level HIT_PARENT_CLIP \"" + L("InWind/in_1") + "\"\n" + press(1) + hit1 +
       "expect " + L("Clip1/m1/m1_1") + " label a1\n" + press(4) + "tap " + content + "hitMc\nframes 1\nexpect " + content +
       "obj6_0 hand 1\nexpect level HIT_ARR[6] 1\n"
       // Taking the last listed item removes the opening item before the taken item's flight.
       "tap " + content + "obj6_0\nexpect level GAME_Arr [6, 1]\nwait 510\ntap " + L("CloseBtn") + "\nexpect " + L("InWind") +
       " label empty\nexpect level HIT_PARENT_CLIP \"" + L("Clip1/m1/m1_1") + "\"\n" + press(1) + hit1 + "expect " +
       L("Clip1/m1/m1_1") + " label a2");
}

TEST_F(ItemUseTest, AWindowWhoseListNeverCompletesKeepsItsItemAndOnlyOneWindowOpensAtATime) {
  toRoom();
  give({6, 7});
  play(press(6) + "expect " + L("InWind") + " label a2\n" + press(7) + "expect " + L("InWind") + " label a2\nexpect " +
       L("PAN_MC/CONT_MC/md7") + " frame 2\ntap " + L("CloseBtn") + "\nexpect level GAME_Arr [7, 6]\nexpect level "
       "TEMP_HIT_PARENT_CLIP null\n" + press(6) + "expect " + L("InWind") + " label a2");
}

TEST_F(ItemUseTest, AParkedHitTargetIsDroppedWhenThePlayerLeavesItsZoomView) {
  toRoom();
  give({1, 3, 7});
  // Window over room 1 m1's waiting step, then Down and a new zoom view, then the window closes.
  play(openM1() + press(7) + "tap " + L("DownBtn") + "\nexpect level TEMP_HIT_PARENT_CLIP null\ntap " + L("Clip1/m2") +
       "\nframes 1\nexpect level HIT_PARENT_CLIP \"" + L("Clip1/m2/m2_1") + "\"\ntap " + L("CloseBtn") +
       "\nexpect level HIT_PARENT_CLIP \"" + L("Clip1/m2/m2_1") + "\"\n" + press(3) + "tap " + L("Clip1/m2/m2_1/hitMc") +
       "\nexpect " + L("Clip1/m2/m2_1") + " label a2");
}

}  // namespace
}  // namespace escape::testing
