// The score and the countdown: they count only during play without a pause, the countdown
// starts over after 1, and both stop for good at the level's end and when the object is dropped.
#include "tests/game/game_test.h"

namespace escape::testing {
namespace {

class TimersTest : public GameTest {};

// Each second of play adds 7 to Score and takes 1 from TIMECNT, so the first second gives 7 and
// 479.
TEST_F(TimersTest, EveryPauseFlagHoldsBothAndTheirTexts) {
  toRoom();
  play({"wait 1000", "expect level Score 7", "expect level TIMECNT 479"});
  // Pointers to members let one loop raise each flag alone. It is lowered again before the next,
  // so a hold is due to that flag only.
  bool MainClass::*flags[] = {&MainClass::HINT_PRESSED, &MainClass::HOME_PRESSED, &MainClass::MUTE_PRESSED,
                              &MainClass::gameInterPause, &MainClass::GAME_DEACTIVE};
  for (bool MainClass::*flag : flags) {
    main().*flag = true;
    play({"wait 3000", "expect level Score 7", "expect level TIMECNT 479", expectText(levelPath() + "/Scoretxt", "7")});
    main().*flag = false;
  }
  main().GAME_STARTED = false;
  play({"wait 2000", "expect level Score 7"});
  main().GAME_STARTED = true;
  // The held seconds are not made up later: one more second gives 7 + 7 = 14 and 479 - 1 = 478.
  play({"wait 1000", "expect level Score 14", "expect level TIMECNT 478"});
}

TEST_F(TimersTest, TheCountdownShows480AgainAfter1AndNever0) {
  toRoom();
  // Starting at 3 brings the step from 1 to 480 within four waits.
  level()->TIMECNT = 3;
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    play("wait 1000");
    shown.push_back(session().runtime().stage.find(levelPath() + "/TimeTxt").text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "480", "479"}));
}

TEST_F(TimersTest, BothStopAtTheLevelsEndAndWhenTheObjectIsDropped) {
  toRoom();
  play("wait 2000");
  level()->REMOVE_LIST();
  const int score = level()->Score;
  play({"wait 3000", "expect level timers false"});
  EXPECT_EQ(level()->Score, score);
  start();
  toRoom();
  // A weak pointer does not keep the level alive, so it expires only when nothing owns the object
  // any more.
  std::weak_ptr<LevelEngine> dropped = main().Obj1;
  // The timer ids are copied now because the level is gone when they are checked.
  const auto scoreTimer = level()->gid, countdown = level()->tInt;
  play({tap(levelPath() + "/HOME_BTN"), tap(levelPath() + "/HomeMc/hmeYesBtn"), "expect flag Obj1 null"});
  EXPECT_TRUE(dropped.expired());
  EXPECT_FALSE(loop().active(scoreTimer));
  EXPECT_FALSE(loop().active(countdown));
}

}  // namespace
}  // namespace escape::testing
