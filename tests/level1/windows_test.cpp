// Level 1's close-up windows: their contents run the step kinds with in_<k> as the step clip.
#include "tests/level1/level1_test.h"

namespace escape::testing {
namespace {

using WindowTest = Level1Test;

TEST_F(WindowTest, Window3TapSetsItsFlagAtOnceThenTakesItem10AndLetsItem11GoOnceBoth12And17AreTaken) {
  give({10, 11});
  openWindow(11);
  const std::string c = content(3);
  play({
      expectLabel(c, "a1"),
      expectHand(c + "/clickmc", 1),
      tap(c + "/clickmc"),
      "expect level HIT_ARR[11] 1",
      "expect input locked",
      untilLabel(c, "a3"),
      "expect input unlocked",
  });
  use(10, c);
  play({untilLabel(c, "a5"), "expect level HIT_ARR[12] 1", tap(c + "/obj17_0"), "wait 600"});
  EXPECT_TRUE(held(11));
  // Closed and opened again: the content comes back to its rest state with item 12 still offered.
  closeWindow();
  openWindow(11);
  play({expectLabel(c, "a5"), expectVisible(c + "/obj17_0", 0), tap(c + "/obj12_0")});
  EXPECT_FALSE(held(11));
  play({"wait 600", expectLabel(at("InWind"), "a3")});
}

TEST_F(WindowTest, Window5TakesItem16BeforeItem17) {
  give({16, 17, 15});
  openWindow(15);
  const std::string c = content(5);
  use(17, c);
  play(expectLabel(c, "a1"));
  use(16, c);
  play({untilLabel(c, "a3"), "expect level HIT_ARR[19] 1"});
  use(17, c);
  play({untilLabel(c, "a5"), "expect level HIT_ARR[20] 1", expectHand(c + "/obj18_0", 1)});
}

TEST_F(WindowTest, Window7ReplaysItsClueAtEveryOpeningAfterItsTapAndKeepsItsClueItem) {
  give({40});
  openWindow(40);
  const std::string c = content(7);
  play({tap(c + "/clickmc"), "expect level HIT_ARR[57] 1", untilLabel(c, "a5", 2000), "expect input unlocked"});
  closeWindow();
  openWindow(40);
  // The opening jumps to the replay label "a3", which plays on; "a4" locks input until the rest.
  play({expectPlaying(c, 1), untilLabel(c, "a4"), "expect input locked", untilLabel(c, "a5"), "expect input unlocked"});
  EXPECT_TRUE(held(40));
}

TEST_F(WindowTest, Window4IsAClueViewThatSetsItsGateOnEveryOpening) {
  give({14});
  openWindow(14);
  play({"expect level HIT_ARR[16] 1", expectLabel(content(4), "a1")});
  level()->HIT_ARR[16] = 0;
  closeWindow();
  openWindow(14);
  play("expect level HIT_ARR[16] 1");
  EXPECT_TRUE(held(14));
}

}  // namespace
}  // namespace escape::testing
