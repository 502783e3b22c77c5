// The step kinds as level 2 uses them beyond level 1: an opener in front of an item drop, a rest
// state that leaves the unlock to its auto exit with an item offered in the room view after it,
// a pick-up spot whose offer waits for a flag, the chain of locked hotspots of room 2, and the
// in-room objects of room 4 (a tap step with rewards, two room drops with an unlock at rest).
#include "tests/level2/level2_test.h"

namespace escape::testing {
namespace {

using StepKindsTest = Level2Test;

TEST_F(StepKindsTest, Room1M2sOpenerLeadsToItsDropAndOnceTheDropIsDoneStraightToTheRotation) {
  give({13});
  open(1, 2);
  const std::string s = steps(1, 2);
  play({
      expectLabel(s, "a1"),
      expectHand(steps(1, 2, "clickmc"), 1),
      tap(steps(1, 2, "clickmc")),
      expectLabel(s, "a2"),
      expectHand(steps(1, 2, "hitMc"), 1),
      expectLevel("DOWN_CLIP", s),
  });
  // The inner zoom: Down returns to the opener and keeps the zoom view.
  down();
  play({
      expectLabel(s, "a1"),
      "expect level GME_TOPCOUNT 2",
      "expect level DOWN_CLIP null",
      tap(steps(1, 2, "clickmc")),
  });
  use(13, s);
  play({
      "expect level HIT_ARR[69] 1",
      "expect input locked",
      untilLabel(s, "a4"),
      "expect input unlocked",
      expectHand(steps(1, 2, "puz/r1"), 1),
      expectLevel("DOWN_CLIP", s),
  });
  EXPECT_FALSE(held(13));
  down();
  play({expectLabel(s, "a1"), tap(steps(1, 2, "clickmc")), expectLabel(s, "a4")});
  down();
  down();
  play({expectLabel(state(1, 2), "a2"), expectHand(spot(1, 2), 1)});
  // Solved: the opener goes on to the rest state, which offers item 9.
  setFlags({68});
  open(1, 2);
  play({expectLabel(s, "a6"), expectHand(steps(1, 2, "obj9_0"), 1), "expect input unlocked"});
}

TEST_F(StepKindsTest, Room2M7KeepsInputLockedFromItsRestUntilItsAutoExitAndThenOffersItem6InItsRoomView) {
  give({4, 2, 5});
  enterRoom(2);
  open(2, 7);
  const std::string s = steps(2, 7);
  use(4, s);
  play(untilLabel(s, "a3"));
  use(2, s);
  play({untilLabel(s, "a5"), expectExists(state(2, 7), 0)});
  use(5, s);
  play({untilLabel(s, "a7"), "expect input locked", "expect level HIT_ARR[8] 1"});
  const double rest = loop().nowMs();
  play({"until input unlocked within 1000", "expect level HIT_ARR[9] 1", "expect level GME_TOPCOUNT 0"});
  EXPECT_NEAR(loop().nowMs() - rest, 300, 1) << "the auto exit comes 300 ms after the rest state";
  play({
      expectLabel(state(2, 7), "a4"),
      expectHand(state(2, 7, "obj6_0"), 1),
      expectHand(spot(2, 7), 0),
      tap(state(2, 7, "obj6_0")),
      "wait 600",
  });
  EXPECT_TRUE(held(6));
  enterRoom(3);
  enterRoom(2);
  play({expectLabel(state(2, 7), "a4"), expectVisible(state(2, 7, "obj6_0"), 0), "expect level COMPLETE_ARR2[7] 1"});
}

TEST_F(StepKindsTest, ARestStateThatLeavesTheUnlockToAnAutoExitUnlocksItselfWhenTheAutoExitIsAlreadyDone) {
  enterRoom(2);  // m7 armed while nothing is done
  setFlags({6, 7, 8, 9});
  open(2, 7);
  play({expectLabel(steps(2, 7), "a7"), "expect input unlocked", "wait 400", "expect level GME_TOPCOUNT 7"});
}

TEST_F(StepKindsTest, Room3M1ShowsItem22WithoutOfferingItUntilRoom1M12HasTakenItem21) {
  enterRoom(3);
  open(3, 1);
  play({
      expectVisible(steps(3, 1, "obj22_0"), 1),
      expectHand(steps(3, 1, "obj22_0"), 0),
      tap(steps(3, 1, "obj22_0")),
      "wait 600",
  });
  EXPECT_FALSE(held(22));
  down();
  setFlags({33});
  open(3, 1);
  play({tap(steps(3, 1, "obj22_0")), "wait 600"});
  EXPECT_TRUE(held(22));
  down();
  play({expectVisible(spot(3, 1) + "/obj22_0", 0), "expect level COMPLETE_ARR3[1] 1"});
}

TEST_F(StepKindsTest, Room2M9sAutoExitOpensM11AtOnceAndLeavingM11OpensM12) {
  give({26, 30});
  setFlags({40});  // item 26 already used at room 1 m8: its use at m11 retires it
  enterRoom(2);
  play({expectHand(spot(2, 11), 0), expectHand(spot(2, 12), 0)});
  open(2, 9);
  use(30, steps(2, 9));
  play({
      untilLabel(steps(2, 9), "a3"),
      "expect input unlocked",
      "expect level HIT_ARR[47] 0",
      "wait 300",
      "expect level HIT_ARR[47] 1",
      "expect level GME_TOPCOUNT 0",
      "expect level HIT_ARR[48] 1",
      "expect level COMPLETE_ARR2[11] 0",
      expectHand(spot(2, 11), 1),
      expectHand(spot(2, 9), 0),
  });
  open(2, 11);
  use(26, steps(2, 11));
  play({
      untilLabel(steps(2, 11), "a3"),
      "expect level HIT_ARR[49] 1",
      "expect level HIT_ARR[51] 1",
      "expect level HIT_ARR[52] 0",
  });
  EXPECT_FALSE(held(26));
  down();
  play({"expect level HIT_ARR[52] 1", expectHand(spot(2, 12), 1), expectHand(spot(2, 11), 0)});
}

TEST_F(StepKindsTest, Room4M6sTapGivesItems3And4AndLaterEntriesOfferWhatIsLeft) {
  enterRoom(4);
  const std::string m6 = spot(4, 6);
  play({
      expectLabel(m6, "a1"),
      expectHand(m6 + "/clickmc", 1),
      tap(m6 + "/clickmc"),
      "expect level HIT_ARR[4] 1",
      "expect input locked",
      untilLabel(m6, "a3"),
      "expect input unlocked",
      expectHand(m6 + "/obj3_0", 1),
      tap(m6 + "/obj3_0"),
      "wait 600",
  });
  EXPECT_TRUE(held(3));
  enterRoom(3);
  enterRoom(4);
  play({expectLabel(m6, "a3"), expectVisible(m6 + "/obj3_0", 0), expectHand(m6 + "/obj4_0", 1)});
}

TEST_F(StepKindsTest, Room4M7TakesItem6ThenItem7AndItsRestOpensM5WithoutLeavingTheRoom) {
  give({6, 7});
  enterRoom(4);
  const std::string m7 = spot(4, 7);
  play({expectLabel(m7, "a1"), expectHand(m7 + "/hitMc", 1), tap(m7 + "/hitMc")});
  use(7, m7);  // item 7 before item 6 does nothing
  play({"expect level HIT_ARR[11] 0", "expect level HIT_ARR[12] 0", expectLabel(m7, "a1")});
  EXPECT_TRUE(held(7));
  use(6, m7);
  EXPECT_FALSE(held(6));
  play({"expect level HIT_ARR[11] 1", "expect input locked", untilLabel(m7, "a3"), "expect input unlocked"});
  // Leaving between the two drops: m7 waits for item 7 again.
  enterRoom(3);
  enterRoom(4);
  play({expectLabel(m7, "a3"), expectHand(m7 + "/hitMc", 1), expectHand(spot(4, 5), 0)});
  use(7, m7);
  play({
      "expect level HIT_ARR[12] 1",
      untilLabel(m7, "a5"),
      "expect input unlocked",
      "expect level HIT_ARR[13] 1",
      "expect level COMPLETE_ARR4[5] 0",
      expectHand(spot(4, 5), 1),
  });
  open(4, 5);
  play("expect level HIT_ARR[14] 1");
  down();
  enterRoom(3);
  enterRoom(4);
  play({expectLabel(m7, "a5"), expectExists(m7 + "/hitMc", 0)});
}

}  // namespace
}  // namespace escape::testing
