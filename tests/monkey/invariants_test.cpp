// The monkey's rules on the real game: a game in play keeps them, and each way of breaking one
// is told apart with what is wrong.
#include "tests/game/game_test.h"
#include "tests/monkey/invariants.h"

namespace escape::testing {
namespace {

using monkey::checkInvariants;

class InvariantsTest : public GameTest {
 protected:
  rt::ClipRef content() { return level()->levelClip().child("PAN_MC").child("CONT_MC"); }
  // Level 1's first room with items 28 and 11 picked up and landed in the panel.
  void toRoomWithTwoItems() {
    toRoom();
    const std::string L = levelPath();
    play("tap " + L + "/Clip1/obj28_0\nwait 600\ntap " + L + "/Clip1/m2\nframes 2\ntap " + L +
         "/Clip1/m2/m2_1/obj11_0\nwait 600\nexpect level GAME_Arr [11,28]");
  }
};

TEST_F(InvariantsTest, HoldThroughoutPlay) {
  toStartPage();
  EXPECT_FALSE(checkInvariants(session()));
  // While an item flies into the panel, the panel is not yet laid out and is not judged.
  play("tap " + levelPath() + "/play_btn\ntap " + levelPath() + "/Clip1/obj28_0\nframes 2\nexpect level GAME_Arr [28]");
  auto v = checkInvariants(session());
  EXPECT_FALSE(v) << v->what;
  play("wait 600");
  v = checkInvariants(session());
  EXPECT_FALSE(v) << v->what;
}

TEST_F(InvariantsTest, EachBrokenRuleIsNamed) {
  struct Game {
    MainClass& main;
    LevelEngine& level;
    rt::ClipRef panel;
  };
  struct Case {
    const char* name;
    std::function<void(Game&)> breakIt;
    const char* reported;
  };
  const Case cases[] = {
      {"two slots", [](Game& g) { g.main.Obj3 = g.main.Obj1; }, "more than one level slot is set: Obj1, Obj3"},
      {"step flag", [](Game& g) { g.level.HIT_ARR[3] = 2; }, "HIT_ARR[3] is 2"},
      {"take flag", [](Game& g) { g.level.OBJECTTAKE_ARR[28][1] = -1; }, "OBJECTTAKE_ARR[28][1] is -1"},
      {"completion flag", [](Game& g) { g.level.COMPLETE_ARR[2][1] = 3; }, "COMPLETE_ARR2[1] is 3"},
      {"count", [](Game& g) { g.panel.child("md6").setValue("count", -1); }, "md6 has the count -1"},
      {"count shown",
       [](Game& g) {
         rt::ClipRef text = g.panel.child("md6").child("stxt");
         text.setVisible(true);
         text.setText("-1");
       },
       "stxt shows the count \"-1\""},
      {"held item off its slot", [](Game& g) { g.level.GAME_Arr.insert(g.level.GAME_Arr.begin(), 5); },
       "held item 5 is not on its slot nn0"},
      {"loose item on a slot",
       [](Game& g) {
         rt::ClipRef slot = g.panel.child("nn2");
         g.panel.child("md9").setPosition(slot.x(), slot.y());
       },
       "item 9 is not held but stands on slot nn2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    toRoomWithTwoItems();
    Game game{main(), *level(), content()};
    c.breakIt(game);
    auto v = checkInvariants(session());
    ASSERT_TRUE(v);
    EXPECT_NE(v->what.find(c.reported), std::string::npos) << v->what;
    main().Obj3.reset();  // the app ends with one slot set, as it must
  }
}

}  // namespace
}  // namespace escape::testing
