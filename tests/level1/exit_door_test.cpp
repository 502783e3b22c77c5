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
  play("expect " + door + " label \"a1\"");
  open(4, 3);
  use(41, steps(4, 3));
  play("until " + steps(4, 3) +
       " label \"a3\" within 1000\nexpect level HIT_ARR[60] 0\nwait 160\n"
       "expect level HIT_ARR[60] 1\nexpect level GME_TOPCOUNT 0\n"
       // The room entry on the next pass, then the door's "a1" on the pass after.
       "frames 2\nexpect level HIT_ARR[61] 1\nexpect input locked\nexpect " +
       at("LeftBtn") + " visible 0\nexpect " + at("RightBtn") + " visible 0\nexpect flag LevelCompletbg 1\nexpect " +
       door +
       " playing 1\n"
       "until " +
       door +
       " label \"a3\" within 2000\nexpect nMc visible 1\nexpect nMc label \"a2\"\n"
       "expect flag FinalAdShow 1\nuntil " +
       levelPath() +
       " label \"FinalPage\" within 10000\nexpect input unlocked\n"
       "expect level timers 0\nexpect flag GAME_LEVEL1_END 1");
}

TEST_F(ExitDoorTest, ADoorAlreadyOpenOnEntryEndsPlayOnTheFinalPageWithoutAdvertisement) {
  setFlags({59, 60, 61});
  level()->DisabledFunc();  // as a record saved during the level-end advertisement leaves it
  enterRoom(4);
  play("expect " + levelPath() +
       " label \"FinalPage\"\nexpect input unlocked\nexpect level timers 0\n"
       "expect flag FinalAdShow 0\nexpect nMc label \"a1\"\nexpect flag GAME_STARTED 0");
}

}  // namespace
}  // namespace escape::testing
