// Level 1's exit door: opened by room 4 m3's auto exit and handed over to the level-end
// advertisement, or, already open on entry, straight to the final page.
#include "tests/level1/level1_test.h"

namespace escape::testing {
namespace {

using ExitDoorTest = Level1Test;

TEST_F(ExitDoorTest, Room4M3sAutoExitOpensTheDoorWhichHandsOverToTheLevelEndAdvertisement) {
  give({41});
  enterRoom(4);
  const std::string door = spot(4, 9);
  play(expectLabel(door, "a1"));
  open(4, 3);
  use(41, steps(4, 3));
  play({
      untilLabel(steps(4, 3), "a3"),
      "expect level HIT_ARR[60] 0",
      "wait 160",
      "expect level HIT_ARR[60] 1",
      "expect level GME_TOPCOUNT 0",
      // The room entry on the next pass, then the door's "a1" on the pass after.
      "frames 2",
      "expect level HIT_ARR[61] 1",
      "expect input locked",
      expectVisible(at("LeftBtn"), 0),
      expectVisible(at("RightBtn"), 0),
      "expect flag LevelCompletbg 1",
      expectPlaying(door, 1),
      untilLabel(door, "a3", 2000),
      "expect nMc visible 1",
      "expect nMc label \"a2\"",
      "expect flag FinalAdShow 1",
      untilLabel(levelPath(), "FinalPage", 10000),
      "expect input unlocked",
      "expect level timers 0",
      "expect flag GAME_LEVEL1_END 1",
  });
}

TEST_F(ExitDoorTest, ADoorAlreadyOpenOnEntryEndsPlayOnTheFinalPageWithoutAdvertisement) {
  setFlags({59, 60, 61});
  level()->DisabledFunc();  // as a record saved during the level-end advertisement leaves it
  enterRoom(4);
  play({
      expectLabel(levelPath(), "FinalPage"),
      "expect input unlocked",
      "expect level timers 0",
      "expect flag FinalAdShow 0",
      "expect nMc label \"a1\"",
      "expect flag GAME_STARTED 0",
  });
}

}  // namespace
}  // namespace escape::testing
