// The step kinds on level 1's own hotspots: item drops and their chains, the reusable use with
// its tool retirement, the clue view, the pick-up spot, the room drop and the solved hotspot.
#include "tests/level1/level1_test.h"

namespace escape::testing {
namespace {

using ItemDropTest = Level1Test;

TEST_F(ItemDropTest, TheExpectedItemSelectedPlaysTheStepOnAndTheRestOffersTheReward) {
  give({1, 3});
  open(1, 4);
  play({expectLabel(steps(1, 4), "a1"), expectHand(steps(1, 4) + "/hitMc", 1), "expect input unlocked"});
  // Nothing selected, then the wrong item selected: nothing moves and the selection stays.
  useOn(steps(1, 4));
  use(3, steps(1, 4));
  play({expectLabel(steps(1, 4), "a1"), expectFrame(panelItem(3), 2), "expect level HIT_ARR[1] 0"});
  EXPECT_TRUE(held(1));
  use(1, steps(1, 4));
  EXPECT_FALSE(held(1));
  play({
      "expect input locked",
      "expect level HIT_ARR[1] 1",
      untilLabel(steps(1, 4), "a3"),
      "expect input unlocked",
      expectHand(steps(1, 4) + "/obj2_0", 1),
      tap(steps(1, 4) + "/obj2_0"),
      "wait 600",
  });
  EXPECT_TRUE(held(2));
  down();
  play({
      expectLabel(state(1, 4), "a2"),
      expectVisible(state(1, 4) + "/obj2_0", 0),
      "expect level COMPLETE_ARR1[4] 1",
      expectHand(spot(1, 4), 0),
  });
}

TEST_F(ItemDropTest, ChainedDropsWaitForTheirOwnItemsInTurnAndAVisitResumesOnTheFirstStepNotDone) {
  give({7, 8, 9});
  enterRoom(2);
  open(2, 4);
  const std::string s = steps(2, 4);
  for (int wrong : {7, 9}) {
    use(wrong, s);
    play(expectLabel(s, "a1"));
  }
  use(8, s);
  play({untilLabel(s, "a3"), "expect input unlocked"});
  // The drop unselected everything: a tap now, and item 9 before item 7, do nothing.
  useOn(s);
  use(9, s);
  play({expectLabel(s, "a3"), "expect level HIT_ARR[9] 0"});
  use(7, s);
  play(untilLabel(s, "a5"));
  down();
  play(expectLabel(state(2, 4), "a3"));
  open(2, 4);
  play({expectLabel(s, "a5"), "expect input unlocked", expectHand(s + "/hitMc", 1)});
  use(9, s);
  play({untilLabel(s, "a7"), expectHand(s + "/obj10_0", 1)});
  down();
  play({expectLabel(state(2, 4), "a4"), expectVisible(state(2, 4) + "/obj10_0", 1)});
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
  play({
      expectVisible(panelItem(13), 0),
      expectFrame(panelItem(13), 2),
      untilLabel(steps(first.room, first.hotspot), "a3"),
      expectVisible(panelItem(13), 1),
      expectFrame(panelItem(13), 2),
  });
  EXPECT_TRUE(held(13));
  down();
  enterRoom(second.room);
  open(second.room, second.hotspot);
  useOn(steps(second.room, second.hotspot));  // still selected: usable at once
  play({
      untilLabel(steps(second.room, second.hotspot), "a3"),
      expectFlag(second.useFlag, 1),
      expectFlag(second.onceFlag, 1),
      expectFlag(first.onceFlag, 0),
      "expect input unlocked",
  });
  EXPECT_FALSE(held(13));
}

INSTANTIATE_TEST_SUITE_P(BothOrders, ToolRetirementTest,
                         ::testing::Values(std::pair{kR1M5, kR2M7}, std::pair{kR2M7, kR1M5}),
                         [](const auto& info) { return info.param.first.room == 1 ? "Room1First" : "Room2First"; });

using SingleLabelTest = Level1Test;

TEST_F(SingleLabelTest, AClueViewSetsItsGateWhenShownAndStaysOpenUntilThePuzzleItFeedsIsSolved) {
  enterRoom(5);
  open(5, 7);
  play({expectLabel(steps(5, 7), "a1"), "expect level HIT_ARR[17] 1"});
  down();
  play(expectHand(spot(5, 7), 1));
  setFlags({18});  // room 5 m4 solved: the next entry finds m7 complete
  enterRoom(4);
  enterRoom(5);
  play({expectHand(spot(5, 7), 0), "expect level COMPLETE_ARR5[7] 1"});
}

TEST_F(SingleLabelTest, APickUpSpotOffersItsItemAndItsRoomViewHidesItOnceTaken) {
  play(expectVisible(spot(1, 2) + "/obj11_0", 1));
  open(1, 2);
  play({
      expectHand(steps(1, 2) + "/obj11_0", 1),
      tap(steps(1, 2) + "/obj11_0"),
      "expect input locked",
      "wait 600",
      "expect input unlocked",
  });
  EXPECT_TRUE(held(11));
  down();
  play({expectVisible(spot(1, 2) + "/obj11_0", 0), expectHand(spot(1, 2), 0)});
}

using RoomDropTest = Level1Test;

TEST_F(RoomDropTest, Room2HookTakesOnlyItem25AndThenUnlocksM7WithoutLeavingTheRoom) {
  give({24, 25});
  enterRoom(2);
  const std::string hook = spot(2, 9);
  play({expectLabel(hook, "a1"), expectHand(hook + "/hitMc", 1), expectHand(spot(2, 7), 0)});
  useOn(hook);
  use(24, hook);
  play({"expect level HIT_ARR[29] 0", expectLabel(hook, "a1")});
  use(25, hook);
  EXPECT_FALSE(held(25));
  play({
      "expect level HIT_ARR[29] 1",
      "expect input locked",
      untilLabel(hook, "a3"),
      "expect input unlocked",
      "expect level HIT_ARR[30] 1",
      "expect level COMPLETE_ARR2[7] 0",
      expectHand(spot(2, 7), 1),
  });
  open(2, 7);
  play({"expect level GME_TOPCOUNT 7", expectLabel(steps(2, 7), "a1")});
  down();
  enterRoom(1);
  enterRoom(2);
  play({expectLabel(hook, "a3"), expectHand(hook, 0)});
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
  play({tap(at("HOME_BTN")), tap(at("HomeMc/hmeYesBtn")), "tap L1", "frames 2", tap(at("loadbtn")), "frames 2"});
  open(c.room, c.hotspot);
  play({untilLabel(steps(c.room, c.hotspot), c.rest), "expect input unlocked"});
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
