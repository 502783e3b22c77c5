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
    expect(state(2, 1) + " label \"a1\"\n" + door() + " exists 0");
    open(2, 1);
    use(35, steps(2, 1));
    expect("level HIT_ARR[52] 1\ninput locked");
    play("until " + steps(2, 1) + " label \"a3\" within 1000");
    expect("input locked\nlevel HIT_ARR[53] 0");
  }
};

TEST_F(ExitDoorTest, TheExitKeysAutoExitOpensTheDoorWhichKeepsTheArrowsHiddenAndHandsOverToTheAdvertisement) {
  dropExitKey();
  play("wait 250");
  expect("input locked\nlevel GME_TOPCOUNT 1");
  play("until level HIT_ARR[53] 1 within 100");
  // The delay ends on a frame pass, which runs the door's "a1" and then the room's entry routine.
  expect("level GME_TOPCOUNT 0\n" + state(2, 1) + " label \"a2\"\nlevel HIT_ARR[54] 1\ninput locked\n" + door() +
         " playing 1\nflag LevelCompletbg 1\n" + at("LeftBtn") + " visible 0\n" + at("RightBtn") + " visible 0");
  play("frames 3");
  expect(at("LeftBtn") + " visible 0\n" + at("RightBtn") + " visible 0\ninput locked");
  play("until " + door() + " label \"a3\" within 2000");
  expect("nMc visible 1\nnMc label \"a2\"\nflag FinalAdShow 1\n" + door() + " playing 0");
  play("until " + levelPath(3) + " label \"FinalPage\" within 10000");
  expect("input unlocked\nlevel timers 0\nflag GAME_LEVEL3_END 1");
}

TEST_F(ExitDoorTest, ADoorAlreadyOpenOnEntryEndsPlayOnTheFinalPageWithoutAdvertisement) {
  setFlags({52, 53, 54});
  level()->DisabledFunc();  // as a record saved during the level-end advertisement leaves it
  enterRoom(2);
  expect(levelPath(3) + " label \"FinalPage\"\ninput unlocked\nlevel timers 0\nflag FinalAdShow 0\nnMc label \"a1\"");
}

TEST_F(ExitDoorTest, DownBeforeTheDelayLeavesTheDoorClosedUntilTheNextRoomViewAfterTheDelay) {
  // A game saved with m1's zoom view open, the exit key in and the auto exit not yet done: the
  // continue reopens the zoom view on the rest state, which starts the delay again.
  enterRoom(2);
  open(2, 1);
  setFlags({52});
  play("tap " + at("HOME_BTN") + "\ntap " + at("HomeMc/hmeYesBtn") + "\ntap L3\nframes 2\ntap " + at("loadbtn") +
       "\nframes 3");
  expect("level GME_TOPCOUNT 1\n" + steps(2, 1) + " label \"a3\"\nlevel HIT_ARR[53] 0");
  down();
  expect(door() + " label \"a1\"\nlevel HIT_ARR[53] 0\n" + at("RightBtn") + " visible 1");
  play("wait 300\nframes 2");
  expect("level HIT_ARR[53] 1\nlevel HIT_ARR[54] 0\n" + door() + " label \"a1\"\ninput unlocked");
  enterRoom(3);
  enterRoom(2);
  expect("level HIT_ARR[54] 1\n" + door() + " playing 1\ninput locked\n" + at("LeftBtn") + " visible 0");
}

}  // namespace
}  // namespace escape::testing
