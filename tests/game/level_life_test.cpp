// The level object's life on the game screen: one fresh object per entry, next level, home.
#include "tests/game/game_test.h"

namespace escape::testing {
namespace {

class LevelLifeTest : public GameTest {};

TEST_F(LevelLifeTest, EveryEntryToTheGameScreenMakesOneFreshLevelObject) {
  toRoom();
  // A weak pointer watches the object without keeping it alive, so expired() proves that going
  // home released the last owner.
  std::weak_ptr<LevelEngine> first = main().Obj1;
  play({tap(levelPath() + "/HOME_BTN"), tap(levelPath() + "/HomeMc/hmeYesBtn"), "expect / label a4"});
  EXPECT_TRUE(first.expired());
  play({"tap L1", "frames 1"});
  ASSERT_TRUE(main().Obj1);
  EXPECT_FALSE(main().Obj2 || main().Obj3);
  EXPECT_NE(main().Obj1.get(), nullptr);
  // The sound switch lives in the level object, so a new entry starts with it off.
  EXPECT_FALSE(main().Obj1->bg_mut);
}

TEST_F(LevelLifeTest, NextLevelLeadsFromOneToTwoToThreeAndStaysOnTheLevelSelectAfterThree) {
  toRoom();
  for (int n = 1; n <= 3; ++n) {
    LevelEngine* l = main().liveLevel();
    ASSERT_TRUE(l) << "level " << n;
    EXPECT_EQ(l->number(), n);
    // These two calls bring up the final page directly, without playing the level through.
    l->REMOVE_LIST();
    l->FINAL_PAGE_FUN();
    play({tap(levelPath(n) + "/NextLevel"), expectShell("Obj" + std::to_string(n), nullptr)});
    // Starting level n + 1 here is what gives the next pass its live level; after level 3 there is
    // none to start.
    if (n < 3) {
      play({
          "expect / label a5",
          expectShell("LEVEL_NUM", n + 1),
          "frames 2",
          expectLabel(levelPath(n + 1), "StartPage"),
          tap(levelPath(n + 1) + "/play_btn"),
          "expect flag GAME_STARTED 1",
      });
    }
  }
  // LEVEL_NUM stays at 3 instead of moving on to 4, and all three levels can be tapped.
  play({
      "expect / label a4",
      "expect flag LEVEL_NUM 3",
      "expect flag GAME_STARTED 0",
      "expect L1 hand 1",
      "expect L2 hand 1",
      "expect L3 hand 1",
  });
  EXPECT_EQ(main().liveLevel(), nullptr);
}

TEST_F(LevelLifeTest, NewGameClearsTheLevelCompleteFlagButContinueDoesNot) {
  toRoom();
  // The save gives Continue a record to load after the trip home.
  level()->SAVE_FUN();
  main().LevelCompletbg = true;
  play({
      tap(levelPath() + "/HOME_BTN"),
      tap(levelPath() + "/HomeMc/hmeYesBtn"),
      "tap L1",
      "frames 2",
      tap(levelPath() + "/loadbtn"),
      "expect flag LevelCompletbg 1",
  });
  // The flag is still set from the first half, so the same way back, now ending in a new game,
  // shows that play_btn clears it.
  play({
      tap(levelPath() + "/HOME_BTN"),
      tap(levelPath() + "/HomeMc/hmeYesBtn"),
      "tap L1",
      "frames 2",
      tap(levelPath() + "/play_btn"),
      "expect flag LevelCompletbg 0",
  });
}

}  // namespace
}  // namespace escape::testing
