// Level 3's close-up windows with a tap step (4, 5 and 6): the tap's handler only plays the
// content on, and the animation label that it plays from sets the flag at once and holds input
// until the rest state; and window 8, which waits for the item that window 7 gives.
#include "tests/level3/level3_test.h"

namespace escape::testing {
namespace {

struct TapWindow {
  int window, item, flag, reward;  // reward 0: the rest state shows a clue
};
void PrintTo(const TapWindow& w, std::ostream* os) { *os << "window " << w.window; }

class TapWindowTest : public Level3Test, public ::testing::WithParamInterface<TapWindow> {};

TEST_P(TapWindowTest, TheTapSetsItsFlagThroughTheAnimationLabelAndTheWindowCannotBeClosedUntilTheRest) {
  const TapWindow& w = GetParam();
  give({w.item});
  openWindow(w.item);
  play({expectLabel(content(w.window), "a1"), expectHand(content(w.window, "clickmc"), 1), "expect input unlocked"});
  play(tap(content(w.window, "clickmc")));
  play({expectFlag(w.flag, 1), "expect input locked", expectLabel(content(w.window), "a2")});
  play({tapRefused(at("CloseBtn")), "frames 1"});
  play(expectLabel(at("InWind"), "a" + std::to_string(w.window)));
  play(untilLabel(content(w.window), "a3"));
  play("expect input unlocked");
  if (w.reward == 0) {
    // A clue item stays, and its window opens on the clue again.
    closeWindow();
    openWindow(w.item);
    play(expectLabel(content(w.window), "a3"));
    EXPECT_TRUE(held(w.item));
    return;
  }
  play(tap(content(w.window, "obj" + std::to_string(w.reward) + "_0")));
  EXPECT_FALSE(held(w.item)) << "everything the window lists is taken";
  play("wait 600");
  EXPECT_TRUE(held(w.reward));
}

INSTANTIATE_TEST_SUITE_P(Level3, TapWindowTest,
                         ::testing::Values(TapWindow{4, 22, 34, 0}, TapWindow{5, 24, 37, 18}, TapWindow{6, 29, 42, 30}),
                         [](const auto& info) { return "Window" + std::to_string(info.param.window); });

using ClueWindowTest = Level3Test;

TEST_F(ClueWindowTest, Window8BeforeWindow7WaitsForItem31AndShowsItsClueOnlyAfterIt) {
  give({30, 26, 28});
  openWindow(28);
  play({expectLabel(content(8), "a1"), expectHand(content(8, "hitMc"), 1)});
  use(30, content(8));
  play({expectLabel(content(8), "a1"), "expect level HIT_ARR[44] 0"});
  closeWindow();
  openWindow(26);
  use(30, content(7));
  play({untilLabel(content(7), "a3"), tap(content(7, "obj31_0")), "wait 600"});
  EXPECT_FALSE(held(26));
  closeWindow();
  openWindow(28);
  use(31, content(8));
  play(untilLabel(content(8), "a3"));
  play("expect level HIT_ARR[44] 1");
  EXPECT_TRUE(held(28));
}

}  // namespace
}  // namespace escape::testing
