// The step kinds on level 1's own hotspots: item drops and their chains, the reusable use with
// its tool retirement, the clue view, the pick-up spot, the room drop and the solved hotspot.
#include "tests/level1/level1_test.h"

namespace escape::testing {
namespace {

using ItemDropTest = Level1Test;

TEST_F(ItemDropTest, TheExpectedItemSelectedPlaysTheStepOnAndTheRestOffersTheReward) {
  give({1, 3});
  open(1, 4);
  play("expect " + steps(1, 4) + " label \"a1\"\nexpect " + steps(1, 4) + "/hitMc hand 1\nexpect input unlocked");
  // Nothing selected, then the wrong item selected: nothing moves and the selection stays.
  useOn(steps(1, 4));
  use(3, steps(1, 4));
  play("expect " + steps(1, 4) + " label \"a1\"\nexpect " + panelItem(3) + " frame 2\nexpect level HIT_ARR[1] 0");
  EXPECT_TRUE(held(1));
  use(1, steps(1, 4));
  EXPECT_FALSE(held(1));
  play("expect input locked\nexpect level HIT_ARR[1] 1\nuntil " + steps(1, 4) +
       " label \"a3\" within 1000\n"
       "expect input unlocked\nexpect " +
       steps(1, 4) + "/obj2_0 hand 1\ntap " + steps(1, 4) + "/obj2_0\nwait 600");
  EXPECT_TRUE(held(2));
  down();
  play("expect " + state(1, 4) + " label \"a2\"\nexpect " + state(1, 4) +
       "/obj2_0 visible 0\n"
       "expect level COMPLETE_ARR1[4] 1\nexpect " +
       spot(1, 4) + " hand 0");
}

TEST_F(ItemDropTest, ChainedDropsWaitForTheirOwnItemsInTurnAndAVisitResumesOnTheFirstStepNotDone) {
  give({7, 8, 9});
  enterRoom(2);
  open(2, 4);
  const std::string s = steps(2, 4);
  for (int wrong : {7, 9}) {
    use(wrong, s);
    play("expect " + s + " label \"a1\"");
  }
  use(8, s);
  play("until " + s + " label \"a3\" within 1000\nexpect input unlocked");
  // The drop unselected everything: a tap now, and item 9 before item 7, do nothing.
  useOn(s);
  use(9, s);
  play("expect " + s + " label \"a3\"\nexpect level HIT_ARR[9] 0");
  use(7, s);
  play("until " + s + " label \"a5\" within 1000");
  down();
  play("expect " + state(2, 4) + " label \"a3\"");
  open(2, 4);
  play("expect " + s + " label \"a5\"\nexpect input unlocked\nexpect " + s + "/hitMc hand 1");
  use(9, s);
  play("until " + s + " label \"a7\" within 1000\nexpect " + s + "/obj10_0 hand 1");
  down();
  play("expect " + state(2, 4) + " label \"a4\"\nexpect " + state(2, 4) + "/obj10_0 visible 1");
}

// Item 13 is used at room 1 m5 (flag 15, once-flag 32) and room 2 m7 (flag 31, once-flag 33):
// the first use shows it again, still selected; the second, at either place, retires it.
struct ToolPlace {
  int room, hotspot, useFlag, onceFlag;
};
const ToolPlace kR1M5{1, 5, 15, 32}, kR2M7{2, 7, 31, 33};
void PrintTo(const ToolPlace& p, std::ostream* out) { *out << "room " << p.room << " m" << p.hotspot; }

class ToolRetirementTest : public Level1Test, public ::testing::WithParamInterface<std::pair<ToolPlace, ToolPlace>> {};

TEST_P(ToolRetirementTest, TheFirstUseShowsTheToolAgainSelectedAndTheSecondRetiresIt) {
  const auto [first, second] = GetParam();
  level()->COMPLETE_ARR[2][7] = 0;  // room 2 m7 unlocked
  give({13});
  enterRoom(first.room);
  open(first.room, first.hotspot);
  use(13, steps(first.room, first.hotspot));
  play("expect " + panelItem(13) + " visible 0\nexpect " + panelItem(13) + " frame 2\nuntil " +
       steps(first.room, first.hotspot) + " label \"a3\" within 1000\nexpect " + panelItem(13) + " visible 1\nexpect " +
       panelItem(13) + " frame 2");
  EXPECT_TRUE(held(13));
  down();
  enterRoom(second.room);
  open(second.room, second.hotspot);
  useOn(steps(second.room, second.hotspot));  // still selected: usable at once
  play("until " + steps(second.room, second.hotspot) + " label \"a3\" within 1000\nexpect level HIT_ARR[" +
       std::to_string(second.useFlag) + "] 1\nexpect level HIT_ARR[" + std::to_string(second.onceFlag) +
       "] 1\nexpect level HIT_ARR[" + std::to_string(first.onceFlag) + "] 0\nexpect input unlocked");
  EXPECT_FALSE(held(13));
}

INSTANTIATE_TEST_SUITE_P(BothOrders, ToolRetirementTest,
                         ::testing::Values(std::pair{kR1M5, kR2M7}, std::pair{kR2M7, kR1M5}),
                         [](const auto& info) { return info.param.first.room == 1 ? "Room1First" : "Room2First"; });

using SingleLabelTest = Level1Test;

TEST_F(SingleLabelTest, AClueViewSetsItsGateWhenShownAndStaysOpenUntilThePuzzleItFeedsIsSolved) {
  enterRoom(5);
  open(5, 7);
  play("expect " + steps(5, 7) + " label \"a1\"\nexpect level HIT_ARR[17] 1");
  down();
  play("expect " + spot(5, 7) + " hand 1");
  setFlags({18});  // room 5 m4 solved: the next entry finds m7 complete
  enterRoom(4);
  enterRoom(5);
  play("expect " + spot(5, 7) + " hand 0\nexpect level COMPLETE_ARR5[7] 1");
}

TEST_F(SingleLabelTest, APickUpSpotOffersItsItemAndItsRoomViewHidesItOnceTaken) {
  play("expect " + spot(1, 2) + "/obj11_0 visible 1");
  open(1, 2);
  play("expect " + steps(1, 2) + "/obj11_0 hand 1\ntap " + steps(1, 2) +
       "/obj11_0\nexpect input locked\nwait 600\n"
       "expect input unlocked");
  EXPECT_TRUE(held(11));
  down();
  play("expect " + spot(1, 2) + "/obj11_0 visible 0\nexpect " + spot(1, 2) + " hand 0");
}

using RoomDropTest = Level1Test;

TEST_F(RoomDropTest, Room2HookTakesOnlyItem25AndThenUnlocksM7WithoutLeavingTheRoom) {
  give({24, 25});
  enterRoom(2);
  const std::string hook = spot(2, 9);
  play("expect " + hook + " label \"a1\"\nexpect " + hook + "/hitMc hand 1\nexpect " + spot(2, 7) + " hand 0");
  useOn(hook);
  use(24, hook);
  play("expect level HIT_ARR[29] 0\nexpect " + hook + " label \"a1\"");
  use(25, hook);
  EXPECT_FALSE(held(25));
  play("expect level HIT_ARR[29] 1\nexpect input locked\nuntil " + hook +
       " label \"a3\" within 1000\n"
       "expect input unlocked\nexpect level HIT_ARR[30] 1\nexpect level COMPLETE_ARR2[7] 0\nexpect " +
       spot(2, 7) + " hand 1");
  open(2, 7);
  play("expect level GME_TOPCOUNT 7\nexpect " + steps(2, 7) + " label \"a1\"");
  down();
  enterRoom(1);
  enterRoom(2);
  play("expect " + hook + " label \"a3\"\nexpect " + hook + " hand 0");
}

// A hotspot whose steps are all done opens on its rest state, also in a continued game.
struct Solved {
  int room, hotspot;
  std::vector<int> flags;
  const char* rest;
};

void PrintTo(const Solved& s, std::ostream* out) { *out << "room " << s.room << " m" << s.hotspot; }

class SolvedHotspotTest : public Level1Test, public ::testing::WithParamInterface<Solved> {};

TEST_P(SolvedHotspotTest, OpensOnItsRestStateAfterContinue) {
  const Solved& c = GetParam();
  for (int f : c.flags) level()->HIT_ARR[f] = 1;
  enterRoom(c.room);
  play("tap " + at("HOME_BTN") + "\ntap " + at("HomeMc/hmeYesBtn") + "\ntap L1\nframes 2\ntap " + at("loadbtn") +
       "\nframes 2");
  open(c.room, c.hotspot);
  play("until " + steps(c.room, c.hotspot) + " label \"" + c.rest + "\" within 1000\nexpect input unlocked");
}

INSTANTIATE_TEST_SUITE_P(Level1, SolvedHotspotTest,
                         ::testing::Values(Solved{1, 1, {40}, "a4"},           // digit wheels behind an inner zoom
                                           Solved{2, 4, {8, 9, 10}, "a7"},     // three drops
                                           Solved{4, 5, {58}, "a3"},           // click order on the first label
                                           Solved{3, 4, {27}, "a5"},           // replays its clue into the rest
                                           Solved{5, 5, {37, 38, 39}, "a7"}),  // tap step and two drops
                         [](const auto& info) {
                           return "Room" + std::to_string(info.param.room) + "M" + std::to_string(info.param.hotspot);
                         });

}  // namespace
}  // namespace escape::testing
