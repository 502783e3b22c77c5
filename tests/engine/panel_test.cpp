// The inventory panel: pickups and their flight, piece counts, selection, paging and removal.
#include "tests/engine/engine_test.h"

namespace escape::testing {
namespace {

class PanelTest : public EngineTest {
 protected:
  rt::ClipRef md(int id) { return clip("PAN_MC/CONT_MC/md" + std::to_string(id)); }
  rt::ClipRef slot(int k) { return clip("PAN_MC/CONT_MC/nn" + std::to_string(k)); }
  bool onSlot(int id, int k) { return md(id).x() == slot(k).x() && md(id).y() == slot(k).y(); }
};

TEST_F(PanelTest, APickupFliesIntoTheFirstSlotWithInputLockedAndThePanelBackOnItsFirstPage) {
  toRoom();
  play("tap " + L("Clip1/obj1_0") + "\nexpect " + L("Clip1/obj1_0") + " visible 0\nexpect level OBJECTTAKE_ARR[1][1] 1\n"
       "expect input locked\nexpect " + L("called") + " frame 1\nwait 510\nexpect input unlocked\nexpect level GAME_Arr [1]");
  EXPECT_TRUE(onSlot(1, 0));
  EXPECT_EQ(clip("called").x(), 1000);
  EXPECT_EQ(clip("called").y(), 800);
  play("tap " + L("PAN_MC/Up_Arr") + "\nwait 310\nexpect " + L("PAN_MC/CONT_MC") + " frame 1");
  EXPECT_EQ(clip("PAN_MC/CONT_MC").y(), -340);
  play("tap " + L("Clip1/obj2_0") + "\nwait 510\nexpect level GAME_Arr [2, 1]");
  EXPECT_EQ(clip("PAN_MC/CONT_MC").y(), 0);
  EXPECT_TRUE(onSlot(2, 0));
  EXPECT_TRUE(onSlot(1, 1));
}

TEST_F(PanelTest, PiecesOfOneItemRaiseItsCountAndOnlyTheFirstFlies) {
  toRoom();
  level()->HIT_ARR[1] = level()->HIT_ARR[2] = 1;
  const std::string rest = L("Clip1/m1/m1_1/");
  play("tap " + L("Clip1/m1") + "\nframes 2\ntap " + rest + "obj5_2\nexpect input locked\nexpect " + L("called") +
       " visible 1\nwait 510\nexpect " + L("PAN_MC/CONT_MC/md5/stxt") + " text \"1\"\nexpect " +
       L("PAN_MC/CONT_MC/md5/stxt") + " visible 1\nexpect level OBJECTTAKE_ARR[5] [\"\", 0, 1]\ntap " + rest +
       "obj5_1\nexpect input unlocked\nexpect " + L("PAN_MC/CONT_MC/md5/stxt") + " text \"2\"\nexpect level GAME_Arr [5]");
  EXPECT_EQ(md(5).intValue("count"), 2);
}

TEST_F(PanelTest, OneItemIsSelectedAtATimeAndEveryFlightOrRemovalUnselectsAll) {
  toRoom();
  give({1, 2, 3});
  const std::string press1 = "press " + L("PAN_MC/CONT_MC/md1") + "\n", press2 = "press " + L("PAN_MC/CONT_MC/md2") + "\n";
  play(press1 + "expect " + L("PAN_MC/CONT_MC/md1") + " frame 2\n" + press2 + "expect " + L("PAN_MC/CONT_MC/md2") +
       " frame 2\nexpect " + L("PAN_MC/CONT_MC/md1") + " frame 1\n" + press2 + "expect " + L("PAN_MC/CONT_MC/md2") +
       " frame 1\n" + press2 + "tap " + L("Clip1/obj7_0") + "\nwait 510\nexpect " + L("PAN_MC/CONT_MC/md2") + " frame 1\n" +
       press1);
  level()->OBJECT_SPLICE_FUN(3);
  play("expect " + L("PAN_MC/CONT_MC/md1") + " frame 1\nexpect level GAME_Arr [7, 2, 1]");
}

TEST_F(PanelTest, RemovalClosesTheGapAndParksTheRemovedItem) {
  toRoom();
  give({1, 2, 3, 4});  // panel order 4, 3, 2, 1
  level()->OBJECT_SPLICE_FUN(3);
  EXPECT_EQ(level()->GAME_Arr, (std::vector<int>{4, 2, 1}));
  EXPECT_TRUE(onSlot(4, 0) && onSlot(2, 1) && onSlot(1, 2));
  EXPECT_EQ(md(3).x(), 1500);
  EXPECT_EQ(md(3).y(), 1000);
  level()->OBJECT_SPLICE_FUN(1);  // the last slot is left empty
  level()->OBJECT_SPLICE_FUN(6);  // not held: nothing
  EXPECT_EQ(level()->GAME_Arr, (std::vector<int>{4, 2}));
}

TEST_F(PanelTest, PagingStopsEightPagesDownAndAtTheFirstPage) {
  toRoom();
  const double top = clip("PAN_MC/CONT_MC").y();
  play("tap " + L("PAN_MC/Down_Arr") + "\nexpect input unlocked");
  EXPECT_EQ(clip("PAN_MC/CONT_MC").y(), top);
  for (int page = 1; page <= 9; ++page) play("tap " + L("PAN_MC/Up_Arr") + "\nwait 310");
  EXPECT_EQ(clip("PAN_MC/CONT_MC").y(), 0 - 8 * 340);  // the content stands at y 0 on the first page
  play("tap " + L("PAN_MC/Down_Arr") + "\nexpect input locked\nwait 310\nexpect input unlocked");
  EXPECT_EQ(clip("PAN_MC/CONT_MC").y(), -7 * 340);
}

TEST_F(PanelTest, FlightsAndPagesUnlockInputAlsoOnceTheLevelObjectIsGone) {
  toRoom();
  play("tap " + L("Clip1/obj1_0") + "\nexpect input locked");
  level()->HOME_YES_FUN();
  play("expect flag Obj1 null\nwait 510\nexpect input unlocked");
  play("tap L1\nframes 2\ntap " + L("play_btn") + "\ntap " + L("PAN_MC/Up_Arr") + "\nexpect input locked");
  level()->HOME_YES_FUN();
  play("wait 310\nexpect input unlocked");
}

}  // namespace
}  // namespace escape::testing
