// The hotspot conventions in level 3's form: its auto exit after 300 ms (room 4 m2, whose room
// view unlocks m5), the room-state clip of m5 that follows m2's step, and the clue hotspots that
// stay open until the puzzle they feed is solved.
#include "tests/level3/level3_test.h"

namespace escape::testing {
namespace {

class LeverTest : public Level3Test {
 protected:
  // Room 4 m2's tap step played to its rest state: the auto exit's delay starts.
  void pullLever() {
    enterRoom(4);
    play({expectHand(spot(4, 5), 0), "expect level COMPLETE_ARR4[5] 1", expectLabel(state(4, 5), "a1")});
    open(4, 2);
    play({tap(steps(4, 2, "clickmc")), untilLabel(steps(4, 2), "a3")});
    play({"expect level HIT_ARR[10] 1", "expect level HIT_ARR[11] 0", "expect input unlocked"});
  }
  void expectM5Open() {
    play({
        "expect level HIT_ARR[12] 1",
        "expect level COMPLETE_ARR4[5] 0",
        expectHand(spot(4, 5), 1),
        expectLabel(state(4, 2), "a2"),
        expectLabel(state(4, 5), "a2"),
        expectHand(spot(4, 2), 0),
    });
  }
};

TEST_F(LeverTest, TheZoomViewClosesItself300MsAfterTheRestAndTheRoomViewThenUnlocksM5) {
  pullLever();
  play("wait 290");
  play({"expect level GME_TOPCOUNT 2", "expect level HIT_ARR[12] 0"});
  play({"wait 10", "frames 2"});
  play({
      "expect level HIT_ARR[11] 1",
      "expect level GME_TOPCOUNT 0",
      "expect input unlocked",
      expectVisible(at("LeftBtn"), 1),
  });
  expectM5Open();
  open(4, 5);
  play({tap(steps(4, 5, "clickmc")), untilLabel(steps(4, 5), "a3")});
  EXPECT_EQ(flag(13), 1);
}

TEST_F(LeverTest, DownWithinTheDelayUnlocksM5AtOnceAndTheDelayThenOnlySetsItsOnceFlag) {
  pullLever();
  down();
  expectM5Open();
  open(4, 5);
  play("wait 300");
  play({"expect level HIT_ARR[11] 1", "expect level GME_TOPCOUNT 5", expectLabel(spot(4, 5), "a2")});
}

TEST_F(LeverTest, M5sRoomStateFollowsTheLeversStepNotItsOwn) {
  setFlags({13});
  enterRoom(4);
  play(expectLabel(state(4, 5), "a1"));
  setFlags({10});
  enterRoom(3);
  enterRoom(4);
  play(expectLabel(state(4, 5), "a2"));
}

// A clue hotspot: its own step sets a clue gate, and its completion row is the solve flag of
// the puzzle that the gate feeds.
struct ClueHotspot {
  int room, hotspot;
  std::vector<int> before;  // steps done elsewhere before it opens
  int gate, solve;
};
void PrintTo(const ClueHotspot& c, std::ostream* os) { *os << "room " << c.room << " m" << c.hotspot; }

class ClueHotspotTest : public Level3Test, public ::testing::WithParamInterface<ClueHotspot> {};

TEST_P(ClueHotspotTest, StaysOpenOnItsRestStateUntilThePuzzleItFeedsIsSolved) {
  const ClueHotspot& c = GetParam();
  for (int f : c.before) setFlags({f});
  setFlags({c.gate});
  enterRoom(c.room);
  play({expectHand(spot(c.room, c.hotspot), 1), expectLabel(state(c.room, c.hotspot), "a2")});
  open(c.room, c.hotspot);
  play({expectLabel(steps(c.room, c.hotspot), "a3"), "expect input unlocked"});
  down();
  play(expectHand(spot(c.room, c.hotspot), 1));
  setFlags({c.solve});
  enterRoom(c.room == 1 ? 2 : c.room - 1);
  enterRoom(c.room);
  play({
      expectHand(spot(c.room, c.hotspot), 0),
      expectLevel("COMPLETE_ARR" + std::to_string(c.room) + "[" + std::to_string(c.hotspot) + "]", 1),
  });
}

INSTANTIATE_TEST_SUITE_P(Level3, ClueHotspotTest,
                         ::testing::Values(ClueHotspot{2, 6, {}, 1, 2},         // socket: room 3 m3's wheels
                                           ClueHotspot{3, 2, {}, 38, 39},       // frame: room 4 m10's wheels
                                           ClueHotspot{4, 5, {10}, 13, 14}),  // panel, unlocked by m2's room view: room 1 m5's wheels
                         [](const auto& info) {
                           return "Room" + std::to_string(info.param.room) + "M" + std::to_string(info.param.hotspot);
                         });

}  // namespace
}  // namespace escape::testing
