// The inventory panel: pickups and their flight, piece counts, selection, paging and removal.
#include "tests/engine/engine_test.h"

namespace escape::testing {
namespace {

class PanelTest : public EngineTest {
 protected:
  // The helpers look a clip up by path on each call, so a position read after a flight or a
  // removal is the current one.
  rt::ClipRef md(int id) { return clip("PAN_MC/CONT_MC/md" + std::to_string(id)); }
  rt::ClipRef slot(int k) { return clip("PAN_MC/CONT_MC/nn" + std::to_string(k)); }
  bool onSlot(int id, int k) { return md(id).x() == slot(k).x() && md(id).y() == slot(k).y(); }
};

TEST_F(PanelTest, APickupFliesIntoTheFirstSlotWithInputLockedAndThePanelBackOnItsFirstPage) {
  toRoom();
  play({
      tap(L("Clip1/obj1_0")),
      expectVisible(L("Clip1/obj1_0"), 0),
      "expect level OBJECTTAKE_ARR[1][1] 1",
      "expect input locked",
      expectFrame(L("called"), 1),
      "wait 510",
      "expect input unlocked",
      "expect level GAME_Arr [1]",
  });
  EXPECT_TRUE(onSlot(1, 0));
  EXPECT_EQ(clip("called").x(), 1000);
  EXPECT_EQ(clip("called").y(), 800);
  // The page is moved before the second pickup, so the y of 0 seen after that pickup shows a real
  // return to the first page.
  play({tap(L("PAN_MC/Up_Arr")), "wait 310", expectFrame(L("PAN_MC/CONT_MC"), 1)});
  EXPECT_EQ(clip("PAN_MC/CONT_MC").y(), -340);
  play({tap(L("Clip1/obj2_0")), "wait 510", "expect level GAME_Arr [2, 1]"});
  EXPECT_EQ(clip("PAN_MC/CONT_MC").y(), 0);
  EXPECT_TRUE(onSlot(2, 0));
  EXPECT_TRUE(onSlot(1, 1));
}

TEST_F(PanelTest, PiecesOfOneItemRaiseItsCountAndOnlyTheFirstFlies) {
  toRoom();
  // With both drops marked as done, m1's step clip skips from a1 to a3 and from there to a5, the
  // rest that offers the pieces of item 5.
  level()->HIT_ARR[1] = level()->HIT_ARR[2] = 1;
  const std::string rest = L("Clip1/m1/m1_1/");
  // Piece 2 is taken before piece 1 to show that each has a mark of its own. The second piece
  // finds item 5 already in the panel, so it only raises the count: no flight, no input lock, and
  // still a single 5 in GAME_Arr.
  play({
      tap(L("Clip1/m1")),
      "frames 2",
      tap(rest + "obj5_2"),
      "expect input locked",
      expectVisible(L("called"), 1),
      "wait 510",
      expectText(L("PAN_MC/CONT_MC/md5/stxt"), "1"),
      expectVisible(L("PAN_MC/CONT_MC/md5/stxt"), 1),
      "expect level OBJECTTAKE_ARR[5] [\"\", 0, 1]",
      tap(rest + "obj5_1"),
      "expect input unlocked",
      expectText(L("PAN_MC/CONT_MC/md5/stxt"), "2"),
      "expect level GAME_Arr [5]",
  });
  EXPECT_EQ(md(5).intValue("count"), 2);
}

TEST_F(PanelTest, OneItemIsSelectedAtATimeAndEveryFlightOrRemovalUnselectsAll) {
  toRoom();
  give({1, 2, 3});
  const std::string md1 = L("PAN_MC/CONT_MC/md1"), md2 = L("PAN_MC/CONT_MC/md2");
  // A press on a selected item unselects it, so item 2 is pressed once more just before the
  // pickup. Without that press, frame 1 after the flight would prove nothing.
  play({
      press(md1),
      expectFrame(md1, 2),
      press(md2),
      expectFrame(md2, 2),
      expectFrame(md1, 1),
      press(md2),
      expectFrame(md2, 1),
      press(md2),
      tap(L("Clip1/obj7_0")),
      "wait 510",
      expectFrame(md2, 1),
      press(md1),
  });
  // Item 1 is selected while item 3 is removed, which shows that losing a different item clears
  // the selection too.
  level()->OBJECT_SPLICE_FUN(3);
  play({expectFrame(L("PAN_MC/CONT_MC/md1"), 1), "expect level GAME_Arr [7, 2, 1]"});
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
  play({tap(L("PAN_MC/Down_Arr")), "expect input unlocked"});
  EXPECT_EQ(clip("PAN_MC/CONT_MC").y(), top);
  // Nine taps ask for one page more than the panel has, so the last one must leave y at -2720.
  for (int page = 1; page <= 9; ++page) play({tap(L("PAN_MC/Up_Arr")), "wait 310"});
  EXPECT_EQ(clip("PAN_MC/CONT_MC").y(), 0 - 8 * 340);  // the content stands at y 0 on the first page
  play({tap(L("PAN_MC/Down_Arr")), "expect input locked", "wait 310", "expect input unlocked"});
  EXPECT_EQ(clip("PAN_MC/CONT_MC").y(), -7 * 340);
}

TEST_F(PanelTest, FlightsAndPagesUnlockInputAlsoOnceTheLevelObjectIsGone) {
  toRoom();
  // The level object goes while the flight is still under way, so the unlock must not depend on
  // it. The second half repeats this with a page movement.
  play({tap(L("Clip1/obj1_0")), "expect input locked"});
  level()->HOME_YES_FUN();
  play({"expect flag Obj1 null", "wait 510", "expect input unlocked"});
  play({"tap L1", "frames 2", tap(L("play_btn")), tap(L("PAN_MC/Up_Arr")), "expect input locked"});
  level()->HOME_YES_FUN();
  play({"wait 310", "expect input unlocked"});
}

}  // namespace
}  // namespace escape::testing
