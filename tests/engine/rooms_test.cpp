// Rooms, arrows, zoom views, the inner zoom, the auto exit and completion.
#include "tests/engine/engine_test.h"

namespace escape::testing {
namespace {

class RoomsTest : public EngineTest {};

TEST_F(RoomsTest, ArrowsFollowTheRoomsRowsAndLockedHotspotsDoNotOpen) {
  toRoom();
  play("expect " + L("RightBtn") + " visible 1\nexpect " + L("LeftBtn") + " visible 0\ntap " + L("RightBtn") +
       "\nexpect level CFRAME 2\nexpect " + L("LeftBtn") + " visible 1\nexpect " + L("RightBtn") + " visible 0\nexpect " +
       L("Clip2/m1") + " hand 0\ntap " + L("Clip2/m1") + "\nexpect " + L("Clip2/m1") + " frame 1\nexpect " +
       L("Clip2/m2") + " hand 1");
}

TEST_F(RoomsTest, AZoomViewOpensOnTopAndDownPutsItBackWhereItWas) {
  toRoom();
  const int index = clip("Clip1/m2").childIndex();
  play("tap " + L("Clip1/m2") + "\nexpect " + L("Clip1/m2") + " frame 2\nexpect level GME_TOPCOUNT 2\nexpect level GME_ID " +
       std::to_string(index) + "\nexpect " + L("DownBtn") + " visible 1\nexpect " + L("RightBtn") + " visible 0");
  EXPECT_EQ(clip("Clip1/m2").childIndex(), clip("Clip1").numChildren() - 1);
  play("tap " + L("DownBtn") + "\nexpect " + L("Clip1/m2") + " frame 1\nexpect level GME_TOPCOUNT 0\nexpect " + L("DownBtn") +
       " visible 0\nexpect " + L("RightBtn") + " visible 1\nexpect " + L("Clip1/m2") + " hand 1");
  EXPECT_EQ(clip("Clip1/m2").childIndex(), index);
}

TEST_F(RoomsTest, DownClosesAnInnerZoomFirstAndTheZoomViewSecond) {
  toRoom();
  play("tap " + L("Clip1/m3") + "\nframes 1\ntap " + L("Clip1/m3/m3_1/clickmc") + "\nexpect " + L("Clip1/m3/m3_1") +
       " label a2\nexpect level DOWN_CLIP \"" + L("Clip1/m3/m3_1") + "\"\ntap " + L("DownBtn") + "\nexpect " +
       L("Clip1/m3/m3_1") + " label a1\nexpect level DOWN_CLIP null\nexpect " + L("Clip1/m3") + " frame 2\nexpect " +
       L("Clip1/m3/m3_1/clickmc") + " hand 1\ntap " + L("DownBtn") + "\nexpect " + L("Clip1/m3") + " frame 1");
}

TEST_F(RoomsTest, AHotspotCompletesOnlyAtTheFirstArmingAfterItsRowHolds) {
  toRoom();
  level()->HIT_ARR[1] = level()->HIT_ARR[2] = 1;
  play("tap " + L("Clip1/m1") + "\nframes 2\nexpect " + L("Clip1/m1/m1_1") + " label a5\ntap " + L("Clip1/m1/m1_1/obj3_0") +
       "\nexpect level OBJECTTAKE_ARR[3][1] 1\nexpect level COMPLETE_ARR1[1] 0\nexpect " + L("Clip1/m1") +
       " frame 2\nwait 600\ntap " + L("DownBtn") + "\nexpect level COMPLETE_ARR1[1] 1\nexpect " + L("Clip1/m1") +
       " hand 0\nframes 1\nexpect " + L("Clip1/m1/m1_2") + " label a2");
}

TEST_F(RoomsTest, AnAutoExitClosesItsOwnZoomViewAndTheRoomIsEnteredAgain) {
  toRoom();
  play("tap " + L("RightBtn"));
  give({4});
  play("tap " + L("Clip2/m2") + "\nframes 1\npress " + L("PAN_MC/CONT_MC/md4") + "\ntap " + L("Clip2/m2/m2_1/hitMc") +
       "\nframes 2\nexpect " + L("Clip2/m2/m2_1") + " label a3\nexpect level HIT_ARR[5] 1\nwait 200\nexpect " +
       L("Clip2/m2") + " frame 1\nexpect level HIT_ARR[9] 1\nexpect input unlocked\nexpect " + L("DownBtn") +
       " visible 0\nexpect " + L("LeftBtn") + " visible 1\nexpect level COMPLETE_ARR2[2] 1\nexpect " + L("Clip2/m2") +
       " hand 0");
}

TEST_F(RoomsTest, AnAutoExitLeavesAZoomViewThePlayerOpenedDuringItsDelay) {
  toRoom();
  level()->COMPLETE_ARR[2][1] = 0;  // m1 opens too
  play("tap " + L("RightBtn"));
  give({4});
  play("tap " + L("Clip2/m2") + "\nframes 1\npress " + L("PAN_MC/CONT_MC/md4") + "\ntap " + L("Clip2/m2/m2_1/hitMc") +
       "\nframes 2\nexpect " + L("Clip2/m2/m2_1") + " label a3\ntap " + L("DownBtn") + "\ntap " + L("Clip2/m1") +
       "\nwait 200\nexpect " + L("Clip2/m1") + " frame 2\nexpect level GME_TOPCOUNT 1\nexpect level HIT_ARR[9] 1\nexpect input unlocked");
}

TEST_F(RoomsTest, ContinueReopensTheSavedZoomViewAndClosingItRestoresItsPlace) {
  toRoom();
  const int index = clip("Clip1/m2").childIndex();
  play("tap " + L("Clip1/m2") + "\napp deactivate\napp activate");
  start();
  toStartPage();
  play("tap " + L("loadbtn") + "\nexpect " + L("Clip1/m2") + " frame 2\nexpect " + L("Clip1/m1") + " hand 0\nexpect " +
       L("DownBtn") + " visible 1");
  EXPECT_EQ(clip("Clip1/m2").childIndex(), clip("Clip1").numChildren() - 1);
  // The zone binder's zoom-view hook comes on the next pass, the step clip's first label on the one after.
  play("frames 1\nexpect " + L("Clip1/m2/m2_1/hitMc") + " hand 0\nframes 1\nexpect " + L("Clip1/m2/m2_1/hitMc") +
       " hand 1\nexpect level HIT_ID 3\ntap " + L("DownBtn") + "\nexpect " + L("Clip1/m1") + " hand 1");
  EXPECT_EQ(clip("Clip1/m2").childIndex(), index);
}

}  // namespace
}  // namespace escape::testing
