// Level 3's exit door, inside room 2 m1's room-state clip: the drop of the exit key locks input
// until its auto exit, whose once-flag is the door's start flag; the room view then shows and
// hooks the door, which opens on the next pass and hands over to the level-end advertisement.
#include "tests/level3/level3_test.h"

namespace escape::testing {
namespace {

class ExitDoorTest : public Level3Test {
 protected:
  static std::string door() { return state(2, 1, "door"); }
  void dropExitKey() {
    give({35});
    enterRoom(2);
    play({expectLabel(state(2, 1), "a1"), expectExists(door(), 0)});
    open(2, 1);
    use(35, steps(2, 1));
    play({"expect level HIT_ARR[52] 1", "expect input locked"});
    play(untilLabel(steps(2, 1), "a3"));
    play({"expect input locked", "expect level HIT_ARR[53] 0"});
  }
};

TEST_F(ExitDoorTest, TheExitKeysAutoExitOpensTheDoorWhichKeepsTheArrowsHiddenAndHandsOverToTheAdvertisement) {
  dropExitKey();
  play("wait 250");
  play({"expect input locked", "expect level GME_TOPCOUNT 1"});
  play("until level HIT_ARR[53] 1 within 100");
  // The delay ends on a frame pass, which runs the door's "a1" and then the room's entry routine.
  play({
      "expect level GME_TOPCOUNT 0",
      expectLabel(state(2, 1), "a2"),
      "expect level HIT_ARR[54] 1",
      "expect input locked",
      expectPlaying(door(), 1),
      "expect flag LevelCompletbg 1",
      expectVisible(at("LeftBtn"), 0),
      expectVisible(at("RightBtn"), 0),
  });
  play("frames 3");
  play({expectVisible(at("LeftBtn"), 0), expectVisible(at("RightBtn"), 0), "expect input locked"});
  play(untilLabel(door(), "a3", 2000));
  play({"expect nMc visible 1", "expect nMc label \"a2\"", "expect flag FinalAdShow 1", expectPlaying(door(), 0)});
  play(untilLabel(levelPath(3), "FinalPage", 10000));
  play({"expect input unlocked", "expect level timers 0", "expect flag GAME_LEVEL3_END 1"});
}

TEST_F(ExitDoorTest, ADoorAlreadyOpenOnEntryEndsPlayOnTheFinalPageWithoutAdvertisement) {
  setFlags({52, 53, 54});
  level()->DisabledFunc();  // as a record saved during the level-end advertisement leaves it
  enterRoom(2);
  play({
      expectLabel(levelPath(3), "FinalPage"),
      "expect input unlocked",
      "expect level timers 0",
      "expect flag FinalAdShow 0",
      "expect nMc label \"a1\"",
  });
}

TEST_F(ExitDoorTest, DownBeforeTheDelayLeavesTheDoorClosedUntilTheNextRoomViewAfterTheDelay) {
  // A game saved with m1's zoom view open, the exit key in and the auto exit not yet done: the
  // continue reopens the zoom view on the rest state, which starts the delay again.
  enterRoom(2);
  open(2, 1);
  setFlags({52});
  play({tap(at("HOME_BTN")), tap(at("HomeMc/hmeYesBtn")), "tap L3", "frames 2", tap(at("loadbtn")), "frames 3"});
  play({"expect level GME_TOPCOUNT 1", expectLabel(steps(2, 1), "a3"), "expect level HIT_ARR[53] 0"});
  down();
  play({expectLabel(door(), "a1"), "expect level HIT_ARR[53] 0", expectVisible(at("RightBtn"), 1)});
  play({"wait 300", "frames 2"});
  play({
      "expect level HIT_ARR[53] 1",
      "expect level HIT_ARR[54] 0",
      expectLabel(door(), "a1"),
      "expect input unlocked",
  });
  enterRoom(3);
  enterRoom(2);
  play({
      "expect level HIT_ARR[54] 1",
      expectPlaying(door(), 1),
      "expect input locked",
      expectVisible(at("LeftBtn"), 0),
  });
}

}  // namespace
}  // namespace escape::testing
