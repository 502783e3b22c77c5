// Level 1's close-up windows: their contents run the step kinds with in_<k> as the step clip.
#include "tests/level1/level1_test.h"

namespace escape::testing {
namespace {

using WindowTest = Level1Test;

TEST_F(WindowTest, Window3TapSetsItsFlagAtOnceThenTakesItem10AndLetsItem11GoOnceBoth12And17AreTaken) {
  give({10, 11});
  openWindow(11);
  const std::string c = content(3);
  play("expect " + c + " label \"a1\"\nexpect " + c + "/clickmc hand 1\ntap " + c +
       "/clickmc\n"
       "expect level HIT_ARR[11] 1\nexpect input locked\nuntil " +
       c + " label \"a3\" within 1000\nexpect input unlocked");
  use(10, c);
  play("until " + c + " label \"a5\" within 1000\nexpect level HIT_ARR[12] 1\ntap " + c + "/obj17_0\nwait 600");
  EXPECT_TRUE(held(11));
  // Closed and opened again: the content comes back to its rest state with item 12 still offered.
  closeWindow();
  openWindow(11);
  play("expect " + c + " label \"a5\"\nexpect " + c + "/obj17_0 visible 0\ntap " + c + "/obj12_0");
  EXPECT_FALSE(held(11));
  play("wait 600\nexpect " + at("InWind") + " label \"a3\"");
}

TEST_F(WindowTest, Window5TakesItem16BeforeItem17) {
  give({16, 17, 15});
  openWindow(15);
  const std::string c = content(5);
  use(17, c);
  play("expect " + c + " label \"a1\"");
  use(16, c);
  play("until " + c + " label \"a3\" within 1000\nexpect level HIT_ARR[19] 1");
  use(17, c);
  play("until " + c + " label \"a5\" within 1000\nexpect level HIT_ARR[20] 1\nexpect " + c + "/obj18_0 hand 1");
}

TEST_F(WindowTest, Window7ReplaysItsClueAtEveryOpeningAfterItsTapAndKeepsItsClueItem) {
  give({40});
  openWindow(40);
  const std::string c = content(7);
  play("tap " + c + "/clickmc\nexpect level HIT_ARR[57] 1\nuntil " + c +
       " label \"a5\" within 2000\nexpect input unlocked");
  closeWindow();
  openWindow(40);
  // The opening jumps to the replay label "a3", which plays on; "a4" locks input until the rest.
  play("expect " + c + " playing 1\nuntil " + c + " label \"a4\" within 1000\nexpect input locked\nuntil " + c +
       " label \"a5\" within 1000\nexpect input unlocked");
  EXPECT_TRUE(held(40));
}

TEST_F(WindowTest, Window4IsAClueViewThatSetsItsGateOnEveryOpening) {
  give({14});
  openWindow(14);
  play("expect level HIT_ARR[16] 1\nexpect " + content(4) + " label \"a1\"");
  level()->HIT_ARR[16] = 0;
  closeWindow();
  openWindow(14);
  play("expect level HIT_ARR[16] 1");
  EXPECT_TRUE(held(14));
}

}  // namespace
}  // namespace escape::testing
