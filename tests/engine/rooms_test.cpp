// Rooms, arrows, zoom views, the inner zoom, the auto exit and completion.
#include "tests/engine/engine_test.h"

namespace escape::testing {
namespace {

class RoomsTest : public EngineTest {
 protected:
  // In room 2, item 4 dropped on m2, whose step clip comes to its rest "a3"; its auto exit waits.
  void dropItem4OnRoom2M2() {
    // The timer of the auto exit starts when the step clip reaches a3, so callers begin their own
    // steps inside its 150 ms delay.
    play(tap(L("RightBtn")));
    give({4});
    play({
        tap(L("Clip2/m2")),
        "frames 1",
        press(L("PAN_MC/CONT_MC/md4")),
        tap(L("Clip2/m2/m2_1/hitMc")),
        "frames 2",
        expectLabel(L("Clip2/m2/m2_1"), "a3"),
    });
  }
};

// Room 2's m1 is locked by the tables: it shows no hand and a tap leaves it on frame 1. The hand
// on m2 shows that the room was armed at all.
TEST_F(RoomsTest, ArrowsFollowTheRoomsRowsAndLockedHotspotsDoNotOpen) {
  toRoom();
  play({
      expectVisible(L("RightBtn"), 1),
      expectVisible(L("LeftBtn"), 0),
      tap(L("RightBtn")),
      "expect level CFRAME 2",
      expectVisible(L("LeftBtn"), 1),
      expectVisible(L("RightBtn"), 0),
      expectHand(L("Clip2/m1"), 0),
      tap(L("Clip2/m1")),
      expectFrame(L("Clip2/m1"), 1),
      expectHand(L("Clip2/m2"), 1),
  });
}

TEST_F(RoomsTest, ARoomMadeAgainWithoutAnotherRoomBetweenIsArmedAgain) {
  toRoom();
  // The room number is the same before and after, so arming cannot rely on a change of room: the
  // new clips need their own hand and tap.
  rt::ClipRef levelClip = clip("");
  levelClip.gotoAndStop("StartPage");  // room 1's picture goes, and comes back afresh
  levelClip.gotoAndStop("a1");
  play(expectHand(L("Clip1/m2"), 1));
  EXPECT_TRUE(clip("Clip1/m2").hasTap("ZOOM_PRESS_FUN"));
}

TEST_F(RoomsTest, AZoomViewOpensOnTopAndDownPutsItBackWhereItWas) {
  toRoom();
  // The depth is read before the zoom, because opening moves m2 above its siblings. The engine
  // keeps the same number in GME_ID while the view is open.
  const int index = clip("Clip1/m2").childIndex();
  play({
      tap(L("Clip1/m2")),
      expectFrame(L("Clip1/m2"), 2),
      "expect level GME_TOPCOUNT 2",
      expectLevel("GME_ID", index),
      expectVisible(L("DownBtn"), 1),
      expectVisible(L("RightBtn"), 0),
  });
  EXPECT_EQ(clip("Clip1/m2").childIndex(), clip("Clip1").numChildren() - 1);
  play({
      tap(L("DownBtn")),
      expectFrame(L("Clip1/m2"), 1),
      "expect level GME_TOPCOUNT 0",
      expectVisible(L("DownBtn"), 0),
      expectVisible(L("RightBtn"), 1),
      expectHand(L("Clip1/m2"), 1),
  });
  EXPECT_EQ(clip("Clip1/m2").childIndex(), index);
}

TEST_F(RoomsTest, DownClosesAnInnerZoomFirstAndTheZoomViewSecond) {
  toRoom();
  // The first Down finds DOWN_CLIP set, so it sends the step clip back to a1 and leaves m3 on its
  // zoom frame. Returning to a1 also arms the opener again, as its tap removes itself when used.
  play({
      tap(L("Clip1/m3")),
      "frames 1",
      tap(L("Clip1/m3/m3_1/clickmc")),
      expectLabel(L("Clip1/m3/m3_1"), "a2"),
      expectLevel("DOWN_CLIP", L("Clip1/m3/m3_1")),
      tap(L("DownBtn")),
      expectLabel(L("Clip1/m3/m3_1"), "a1"),
      "expect level DOWN_CLIP null",
      expectFrame(L("Clip1/m3"), 2),
      expectHand(L("Clip1/m3/m3_1/clickmc"), 1),
      tap(L("DownBtn")),
      expectFrame(L("Clip1/m3"), 1),
  });
}

TEST_F(RoomsTest, AHotspotCompletesOnlyAtTheFirstArmingAfterItsRowHolds) {
  toRoom();
  // These flags take m1 straight to its rest, but its completion row asks for item 3 to be taken,
  // so the hotspot is still open here.
  level()->HIT_ARR[1] = level()->HIT_ARR[2] = 1;
  // Taking item 3 satisfies the row, yet COMPLETE_ARR1[1] stays 0 until Down arms the room again.
  // The wait lets the pickup's flight end first, since input is locked during it. Back in the room
  // view, m1_2 shows a2 because step 2 is done.
  play({
      tap(L("Clip1/m1")),
      "frames 2",
      expectLabel(L("Clip1/m1/m1_1"), "a5"),
      tap(L("Clip1/m1/m1_1/obj3_0")),
      "expect level OBJECTTAKE_ARR[3][1] 1",
      "expect level COMPLETE_ARR1[1] 0",
      expectFrame(L("Clip1/m1"), 2),
      "wait 600",
      tap(L("DownBtn")),
      "expect level COMPLETE_ARR1[1] 1",
      expectHand(L("Clip1/m1"), 0),
      "frames 1",
      expectLabel(L("Clip1/m1/m1_2"), "a2"),
  });
}

TEST_F(RoomsTest, AnAutoExitClosesItsOwnZoomViewAndTheRoomIsEnteredAgain) {
  toRoom();
  dropItem4OnRoom2M2();
  // Closing through the timer must do what Down does: step 5 fulfils m2's row, so arming the room
  // again completes m2 and takes its hand away.
  play({
      "expect level HIT_ARR[5] 1",
      "wait 200",
      expectFrame(L("Clip2/m2"), 1),
      "expect level HIT_ARR[9] 1",
      "expect input unlocked",
      expectVisible(L("DownBtn"), 0),
      expectVisible(L("LeftBtn"), 1),
      "expect level COMPLETE_ARR2[2] 1",
      expectHand(L("Clip2/m2"), 0),
  });
}

TEST_F(RoomsTest, AnAutoExitLeavesAZoomViewThePlayerOpenedDuringItsDelay) {
  toRoom();
  // This has to come before room 2 is entered, because hotspots are armed on entry.
  level()->COMPLETE_ARR[2][1] = 0;  // m1 opens too
  dropItem4OnRoom2M2();
  // The pending exit was made for m2, so when it fires with m1 open it still sets flag 9 and
  // unlocks input but leaves m1's view alone.
  play({
      tap(L("DownBtn")),
      tap(L("Clip2/m1")),
      "wait 200",
      expectFrame(L("Clip2/m1"), 2),
      "expect level GME_TOPCOUNT 1",
      "expect level HIT_ARR[9] 1",
      "expect input unlocked",
  });
}

TEST_F(RoomsTest, ContinueReopensTheSavedZoomViewAndClosingItRestoresItsPlace) {
  toRoom();
  // This depth comes from before the restart, and the rebuilt picture must put m2 back at it once
  // the reopened view is closed.
  const int index = clip("Clip1/m2").childIndex();
  play({tap(L("Clip1/m2")), "app deactivate", "app activate"});
  start();
  toStartPage();
  play({
      tap(L("loadbtn")),
      expectFrame(L("Clip1/m2"), 2),
      expectHand(L("Clip1/m1"), 0),
      expectVisible(L("DownBtn"), 1),
  });
  EXPECT_EQ(clip("Clip1/m2").childIndex(), clip("Clip1").numChildren() - 1);
  // The zone binder's zoom-view hook comes on the next pass, the step clip's first label on the one after.
  play({
      "frames 1",
      expectHand(L("Clip1/m2/m2_1/hitMc"), 0),
      "frames 1",
      expectHand(L("Clip1/m2/m2_1/hitMc"), 1),
      "expect level HIT_ID 3",
      tap(L("DownBtn")),
      expectHand(L("Clip1/m1"), 1),
  });
  EXPECT_EQ(clip("Clip1/m2").childIndex(), index);
}

}  // namespace
}  // namespace escape::testing
