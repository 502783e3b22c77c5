// The level object's life on the game screen: one fresh object per entry, next level, home.
#include "tests/game/game_test.h"

namespace escape::testing {
namespace {

class LevelLifeTest : public GameTest {};

TEST_F(LevelLifeTest, EveryEntryToTheGameScreenMakesOneFreshLevelObject) {
  toRoom();
  std::weak_ptr<LevelEngine> first = main().Obj1;
  play("tap " + levelPath() + "/HOME_BTN\ntap " + levelPath() + "/HomeMc/hmeYesBtn\nexpect / label a4");
  EXPECT_TRUE(first.expired());
  play("tap L1\nframes 1");
  ASSERT_TRUE(main().Obj1);
  EXPECT_FALSE(main().Obj2 || main().Obj3);
  EXPECT_NE(main().Obj1.get(), nullptr);
  EXPECT_FALSE(main().Obj1->bg_mut);
}

TEST_F(LevelLifeTest, NextLevelLeadsFromOneToTwoToThreeAndStaysOnTheLevelSelectAfterThree) {
  toRoom();
  for (int n = 1; n <= 3; ++n) {
    LevelEngine* l = main().liveLevel();
    ASSERT_TRUE(l) << "level " << n;
    EXPECT_EQ(l->number(), n);
    l->REMOVE_LIST();
    l->FINAL_PAGE_FUN();
    play("tap " + levelPath(n) + "/NextLevel\nexpect flag Obj" + std::to_string(n) + " null");
    if (n < 3) {
      play("expect / label a5\nexpect flag LEVEL_NUM " + std::to_string(n + 1) + "\nframes 2\nexpect " + levelPath(n + 1) +
           " label StartPage\ntap " + levelPath(n + 1) + "/play_btn\nexpect flag GAME_STARTED 1");
    }
  }
  play("expect / label a4\nexpect flag LEVEL_NUM 3\nexpect flag GAME_STARTED 0\nexpect L1 hand 1\nexpect L2 hand 1\nexpect L3 hand 1");
  EXPECT_EQ(main().liveLevel(), nullptr);
}

TEST_F(LevelLifeTest, NewGameClearsTheLevelCompleteFlagButContinueDoesNot) {
  toRoom();
  level()->SAVE_FUN();
  main().LevelCompletbg = true;
  play("tap " + levelPath() + "/HOME_BTN\ntap " + levelPath() + "/HomeMc/hmeYesBtn\ntap L1\nframes 2\ntap " + levelPath() +
       "/loadbtn\nexpect flag LevelCompletbg 1");
  play("tap " + levelPath() + "/HOME_BTN\ntap " + levelPath() + "/HomeMc/hmeYesBtn\ntap L1\nframes 2\ntap " + levelPath() +
       "/play_btn\nexpect flag LevelCompletbg 0");
}

}  // namespace
}  // namespace escape::testing
