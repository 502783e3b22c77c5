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
  play("expect " + s + " label \"a1\"\nexpect " + steps(1, 2, "clickmc") + " hand 1\ntap " + steps(1, 2, "clickmc") +
       "\nexpect " + s + " label \"a2\"\nexpect " + steps(1, 2, "hitMc") + " hand 1\nexpect level DOWN_CLIP \"" + s + "\"");
  // The inner zoom: Down returns to the opener and keeps the zoom view.
  down();
  play("expect " + s + " label \"a1\"\nexpect level GME_TOPCOUNT 2\nexpect level DOWN_CLIP null\ntap " +
       steps(1, 2, "clickmc"));
  use(13, s);
  play("expect level HIT_ARR[69] 1\nexpect input locked\nuntil " + s + " label \"a4\" within 1000\nexpect input unlocked\n"
       "expect " + steps(1, 2, "puz/r1") + " hand 1\nexpect level DOWN_CLIP \"" + s + "\"");
  EXPECT_FALSE(held(13));
  down();
  play("expect " + s + " label \"a1\"\ntap " + steps(1, 2, "clickmc") + "\nexpect " + s + " label \"a4\"");
  down();
  down();
  play("expect " + state(1, 2) + " label \"a2\"\nexpect " + spot(1, 2) + " hand 1");
  // Solved: the opener goes on to the rest state, which offers item 9.
  setFlags({68});
  open(1, 2);
  play("expect " + s + " label \"a6\"\nexpect " + steps(1, 2, "obj9_0") + " hand 1\nexpect input unlocked");
}

TEST_F(StepKindsTest, Room2M7KeepsInputLockedFromItsRestUntilItsAutoExitAndThenOffersItem6InItsRoomView) {
  give({4, 2, 5});
  enterRoom(2);
  open(2, 7);
  const std::string s = steps(2, 7);
  use(4, s);
  play("until " + s + " label \"a3\" within 1000");
  use(2, s);
  play("until " + s + " label \"a5\" within 1000\nexpect " + state(2, 7) + " exists 0");
  use(5, s);
  play("until " + s + " label \"a7\" within 1000\nexpect input locked\nexpect level HIT_ARR[8] 1");
  const double rest = loop().nowMs();
  play("until input unlocked within 1000\nexpect level HIT_ARR[9] 1\nexpect level GME_TOPCOUNT 0");
  EXPECT_NEAR(loop().nowMs() - rest, 300, 1) << "the auto exit comes 300 ms after the rest state";
  play("expect " + state(2, 7) + " label \"a4\"\nexpect " + state(2, 7, "obj6_0") + " hand 1\nexpect " + spot(2, 7) +
       " hand 0\ntap " + state(2, 7, "obj6_0") + "\nwait 600");
  EXPECT_TRUE(held(6));
  enterRoom(3);
  enterRoom(2);
  play("expect " + state(2, 7) + " label \"a4\"\nexpect " + state(2, 7, "obj6_0") + " visible 0\nexpect level COMPLETE_ARR2[7] 1");
}

TEST_F(StepKindsTest, ARestStateThatLeavesTheUnlockToAnAutoExitUnlocksItselfWhenTheAutoExitIsAlreadyDone) {
  enterRoom(2);  // m7 armed while nothing is done
  setFlags({6, 7, 8, 9});
  open(2, 7);
  play("expect " + steps(2, 7) + " label \"a7\"\nexpect input unlocked\nwait 400\nexpect level GME_TOPCOUNT 7");
}

TEST_F(StepKindsTest, Room3M1ShowsItem22WithoutOfferingItUntilRoom1M12HasTakenItem21) {
  enterRoom(3);
  open(3, 1);
  play("expect " + steps(3, 1, "obj22_0") + " visible 1\nexpect " + steps(3, 1, "obj22_0") + " hand 0\ntap " +
       steps(3, 1, "obj22_0") + "\nwait 600");
  EXPECT_FALSE(held(22));
  down();
  setFlags({33});
  open(3, 1);
  play("tap " + steps(3, 1, "obj22_0") + "\nwait 600");
  EXPECT_TRUE(held(22));
  down();
  play("expect " + spot(3, 1) + "/obj22_0 visible 0\nexpect level COMPLETE_ARR3[1] 1");
}

TEST_F(StepKindsTest, Room2M9sAutoExitOpensM11AtOnceAndLeavingM11OpensM12) {
  give({26, 30});
  setFlags({40});  // item 26 already used at room 1 m8: its use at m11 retires it
  enterRoom(2);
  play("expect " + spot(2, 11) + " hand 0\nexpect " + spot(2, 12) + " hand 0");
  open(2, 9);
  use(30, steps(2, 9));
  play("until " + steps(2, 9) + " label \"a3\" within 1000\nexpect input unlocked\nexpect level HIT_ARR[47] 0\nwait 300\n"
       "expect level HIT_ARR[47] 1\nexpect level GME_TOPCOUNT 0\nexpect level HIT_ARR[48] 1\nexpect level COMPLETE_ARR2[11] 0\n"
       "expect " + spot(2, 11) + " hand 1\nexpect " + spot(2, 9) + " hand 0");
  open(2, 11);
  use(26, steps(2, 11));
  play("until " + steps(2, 11) + " label \"a3\" within 1000\nexpect level HIT_ARR[49] 1\nexpect level HIT_ARR[51] 1\n"
       "expect level HIT_ARR[52] 0");
  EXPECT_FALSE(held(26));
  down();
  play("expect level HIT_ARR[52] 1\nexpect " + spot(2, 12) + " hand 1\nexpect " + spot(2, 11) + " hand 0");
}

TEST_F(StepKindsTest, Room4M6sTapGivesItems3And4AndLaterEntriesOfferWhatIsLeft) {
  enterRoom(4);
  const std::string m6 = spot(4, 6);
  play("expect " + m6 + " label \"a1\"\nexpect " + m6 + "/clickmc hand 1\ntap " + m6 + "/clickmc\nexpect level HIT_ARR[4] 1\n"
       "expect input locked\nuntil " + m6 + " label \"a3\" within 1000\nexpect input unlocked\nexpect " + m6 +
       "/obj3_0 hand 1\ntap " + m6 + "/obj3_0\nwait 600");
  EXPECT_TRUE(held(3));
  enterRoom(3);
  enterRoom(4);
  play("expect " + m6 + " label \"a3\"\nexpect " + m6 + "/obj3_0 visible 0\nexpect " + m6 + "/obj4_0 hand 1");
}

TEST_F(StepKindsTest, Room4M7TakesItem6ThenItem7AndItsRestOpensM5WithoutLeavingTheRoom) {
  give({6, 7});
  enterRoom(4);
  const std::string m7 = spot(4, 7);
  play("expect " + m7 + " label \"a1\"\nexpect " + m7 + "/hitMc hand 1\ntap " + m7 + "/hitMc");
  use(7, m7);  // item 7 before item 6 does nothing
  play("expect level HIT_ARR[11] 0\nexpect level HIT_ARR[12] 0\nexpect " + m7 + " label \"a1\"");
  EXPECT_TRUE(held(7));
  use(6, m7);
  EXPECT_FALSE(held(6));
  play("expect level HIT_ARR[11] 1\nexpect input locked\nuntil " + m7 + " label \"a3\" within 1000\nexpect input unlocked");
  // Leaving between the two drops: m7 waits for item 7 again.
  enterRoom(3);
  enterRoom(4);
  play("expect " + m7 + " label \"a3\"\nexpect " + m7 + "/hitMc hand 1\nexpect " + spot(4, 5) + " hand 0");
  use(7, m7);
  play("expect level HIT_ARR[12] 1\nuntil " + m7 + " label \"a5\" within 1000\nexpect input unlocked\n"
       "expect level HIT_ARR[13] 1\nexpect level COMPLETE_ARR4[5] 0\nexpect " + spot(4, 5) + " hand 1");
  open(4, 5);
  play("expect level HIT_ARR[14] 1");
  down();
  enterRoom(3);
  enterRoom(4);
  play("expect " + m7 + " label \"a5\"\nexpect " + m7 + "/hitMc exists 0");
}

}  // namespace
}  // namespace escape::testing
